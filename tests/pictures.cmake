# The committed contact and lamp pictures. Reads them straight from the
# source tree, so it needs none of the generators.
add_executable(tst_pictures ${CMAKE_CURRENT_SOURCE_DIR}/tst_pictures.cpp)
target_link_libraries(tst_pictures PRIVATE verlanor_core Qt6::Test)
add_test(NAME tst_pictures COMMAND tst_pictures)
set_tests_properties(tst_pictures PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VERLANOR_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
