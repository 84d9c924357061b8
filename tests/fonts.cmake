# The shipped face, and the pixel tests of the pages again under font set-ups
# that a desktop may have (tests/fontconfig/), with the same expectations.
verlanor_qtest(tst_typeface tst_typeface.cpp support/Fixture.h)
target_include_directories(tst_typeface PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tst_typeface PRIVATE Fontconfig::Fontconfig)

foreach(setup desktop-settings no-liberation both-liberations)
    foreach(name tst_typeface tst_look tst_pagelayout tst_symbolbox)
        add_test(NAME ${name}@${setup} COMMAND ${name})
        set_tests_properties(${name}@${setup} PROPERTIES ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen;VERLANOR_SOURCE_DIR=${PROJECT_SOURCE_DIR};VERLANOR_FONT_SETUP=${setup};FONTCONFIG_FILE=${CMAKE_CURRENT_SOURCE_DIR}/fontconfig/${setup}.conf;XDG_CACHE_HOME=${CMAKE_CURRENT_BINARY_DIR}/cache")
    endforeach()
endforeach()

# With a launcher's startup notification pending, the desktop's font
# configuration is read on the main thread rather than on a worker while the
# application object is made; the face must come out the same.
add_test(NAME tst_typeface@desktop-settings-read-on-main-thread COMMAND tst_typeface)
set_tests_properties(tst_typeface@desktop-settings-read-on-main-thread PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;VERLANOR_SOURCE_DIR=${PROJECT_SOURCE_DIR};VERLANOR_FONT_SETUP=desktop-settings;FONTCONFIG_FILE=${CMAKE_CURRENT_SOURCE_DIR}/fontconfig/desktop-settings.conf;XDG_CACHE_HOME=${CMAKE_CURRENT_BINARY_DIR}/cache;DESKTOP_STARTUP_ID=verlanor-test")
