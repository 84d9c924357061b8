# The committed gate-symbol pictures and the program icon, checked pixel by
# pixel. Reads the files from the source tree; needs none of the generators.
add_executable(tst_symbols ${CMAKE_CURRENT_SOURCE_DIR}/tst_symbols.cpp)
target_link_libraries(tst_symbols PRIVATE verlanor_core Qt6::Test)
add_test(NAME tst_symbols COMMAND tst_symbols)
set_tests_properties(tst_symbols PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VERLANOR_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
