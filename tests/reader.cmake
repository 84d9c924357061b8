# The bitmap reader's tests: files made for each case, and the BMP Suite
# (tst_bmpsuite, skipped where the suite is missing; see tst_bitmapreader.cpp).
add_executable(tst_bitmapreader tst_bitmapreader.cpp)
target_link_libraries(tst_bitmapreader PRIVATE verlanor_core Qt6::Test)
target_compile_options(tst_bitmapreader PRIVATE -Wall -Wextra)
target_compile_definitions(tst_bitmapreader PRIVATE
    VERLANOR_DEFAULT_BMPSUITE_DIR="${PROJECT_SOURCE_DIR}/../shared/bmpsuite")
add_test(NAME tst_bitmapreader COMMAND tst_bitmapreader)
add_test(NAME tst_bmpsuite COMMAND tst_bitmapreader bmpsuite)
set_tests_properties(tst_bitmapreader tst_bmpsuite PROPERTIES
    TIMEOUT 120
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VERLANOR_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
set_tests_properties(tst_bmpsuite PROPERTIES SKIP_RETURN_CODE 77)
