# The shipped face, and the pixel tests of the pages again under font set-ups
# that a desktop may have (tests/fontconfig/), with the same expectations.
verlanor_qtest(tst_typeface)
target_link_libraries(tst_typeface PRIVATE Fontconfig::Fontconfig)

foreach(setup desktop-settings no-liberation liberation2-only both-liberations)
    foreach(name tst_typeface tst_look tst_pagelayout tst_symbolbox)
        verlanor_qtest(${name}@${setup} RUNS ${name} ENVIRONMENT
            VERLANOR_FONT_SETUP=${setup}
            FONTCONFIG_FILE=${CMAKE_CURRENT_SOURCE_DIR}/fontconfig/${setup}.conf
            XDG_CACHE_HOME=${CMAKE_CURRENT_BINARY_DIR}/cache)
    endforeach()
endforeach()

# With a launcher's startup notification pending, the desktop's font
# configuration is read on the main thread rather than on a worker while the
# application object is made; the face must come out the same.
verlanor_qtest(tst_typeface@desktop-settings-read-on-main-thread RUNS tst_typeface ENVIRONMENT
    VERLANOR_FONT_SETUP=desktop-settings
    FONTCONFIG_FILE=${CMAKE_CURRENT_SOURCE_DIR}/fontconfig/desktop-settings.conf
    XDG_CACHE_HOME=${CMAKE_CURRENT_BINARY_DIR}/cache
    DESKTOP_STARTUP_ID=verlanor-test)
