# The bitmap reader's tests: the BMP Suite and files made for each case. The
# reader is the picture library's, so that is all they link.
verlanor_qtest(tst_bitmapreader LINK verlanor_picture TIMEOUT 120)
