# The committed gate-symbol pictures and the program icon, checked pixel by
# pixel. Reads the files from the source tree; needs nothing of the program.
add_executable(tst_symbols ${CMAKE_CURRENT_SOURCE_DIR}/tst_symbols.cpp)
target_link_libraries(tst_symbols PRIVATE Qt6::Gui Qt6::Test)
add_test(NAME tst_symbols COMMAND tst_symbols)
set_tests_properties(tst_symbols PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VERLANOR_SOURCE_DIR=${PROJECT_SOURCE_DIR};VERLANOR_SHARED_DIR=${PROJECT_SOURCE_DIR}/../shared")
