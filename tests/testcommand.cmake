# The test command's own stages, on a tiny project of their own
# (tests/testcommand/): a step that fails ends its stage, and the counts.
# It builds nothing of this tree, so it runs in the ordinary build alone.
if(NOT VERLANOR_SANITIZE)
    add_test(NAME testcommand_stages
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/testcommand/stages_test.sh ${PROJECT_SOURCE_DIR}
            ${CMAKE_CURRENT_BINARY_DIR}/testcommand)
    set_tests_properties(testcommand_stages PROPERTIES LABELS testcommand TIMEOUT 120)
endif()
