# The shipped face, and the pixel tests of the pages again under font set-ups
# that a desktop may have (tests/fontconfig/), with the same expectations.
verlanor_qtest(tst_typeface tst_typeface.cpp support/Fixture.h)
target_include_directories(tst_typeface PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tst_typeface PRIVATE Fontconfig::Fontconfig)

foreach(setup desktop-settings no-liberation both-liberations)
    foreach(name tst_typeface tst_look tst_pagelayout tst_symbolbox)
        add_test(NAME ${name}@${setup} COMMAND ${name})
        set_tests_properties(${name}@${setup} PROPERTIES ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen;VERLANOR_SOURCE_DIR=${PROJECT_SOURCE_DIR};VERLANOR_SHARED_DIR=${PROJECT_SOURCE_DIR}/../shared;VERLANOR_FONT_SETUP=${setup};FONTCONFIG_FILE=${CMAKE_CURRENT_SOURCE_DIR}/fontconfig/${setup}.conf;XDG_CACHE_HOME=${CMAKE_CURRENT_BINARY_DIR}/cache")
    endforeach()
endforeach()
