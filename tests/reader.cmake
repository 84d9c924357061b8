# The bitmap reader's tests: files made for each case, and the BMP Suite
# (tst_bmpsuite, skipped where the suite is missing; see tst_bitmapreader.cpp).
# The reader is the picture library's, so that is all they link.
verlanor_qtest(tst_bitmapreader LINK verlanor_picture TIMEOUT 120)
target_compile_definitions(tst_bitmapreader PRIVATE
    VERLANOR_DEFAULT_BMPSUITE_DIR="${PROJECT_SOURCE_DIR}/../shared/bmpsuite")
verlanor_qtest(tst_bmpsuite RUNS tst_bitmapreader ARGS bmpsuite TIMEOUT 120)
set_tests_properties(tst_bmpsuite PROPERTIES SKIP_RETURN_CODE 77)
