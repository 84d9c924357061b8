# The committed contact and lamp pictures. Reads them straight from the
# source tree, so it needs none of the generators.
verlanor_qtest(tst_pictures)
