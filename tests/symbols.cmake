# The committed gate-symbol pictures and the program icon, checked pixel by
# pixel. Reads the files from the source tree; needs none of the generators.
verlanor_qtest(tst_symbols)
