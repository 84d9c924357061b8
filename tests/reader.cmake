# The bitmap reader's tests: the BMP Suite and files made for each case.
add_executable(tst_bitmapreader tst_bitmapreader.cpp)
target_link_libraries(tst_bitmapreader PRIVATE verlanor_core Qt6::Test)
target_compile_options(tst_bitmapreader PRIVATE -Wall -Wextra)
add_test(NAME tst_bitmapreader COMMAND tst_bitmapreader)
set_tests_properties(tst_bitmapreader PROPERTIES
    TIMEOUT 120
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VERLANOR_SOURCE_DIR=${PROJECT_SOURCE_DIR};VERLANOR_SHARED_DIR=${PROJECT_SOURCE_DIR}/../shared")
