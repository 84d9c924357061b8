# The committed contact and lamp pictures. Reads them straight from the
# source tree, so it needs none of the generators.
verlanor_qtest(tst_pictures)
# Pictures at a display's ratio: the picture library alone, with the gate
# tables' recipes of the symbols.
verlanor_qtest(tst_scaledpictures LINK verlanor_picture verlanor_gates)
# The one rule every place and length is scaled by.
verlanor_qtest(tst_ratio LINK verlanor_picture)
