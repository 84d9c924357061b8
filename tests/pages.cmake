# Widget tests of the main window and the gate pages.
foreach(name tst_mainwindow tst_pagelayout tst_circuit tst_truthtable tst_symbolbox tst_look tst_accessibility
             tst_gatetable tst_pushbuttons tst_scales)
    verlanor_qtest(${name})
endforeach()
# The look at the other densities that learners' screens run at, 125, 150
# and 200 %, each on a screen the window fits at that density.
foreach(screen 1920x1080@120 1920x1080@144 2560x1440@192)
    string(REGEX REPLACE ".*@" "" dpi ${screen})
    verlanor_qtest(tst_look@${dpi}dpi RUNS tst_look ENVIRONMENT VERLANOR_TEST_SCREEN=${screen})
endforeach()
# The look in each language the program has a translation in, English
# among them (tests/look-en*/), at each of those densities too.
foreach(ts IN LISTS VERLANOR_TS_FILES)
    string(REGEX REPLACE ".*/verlanor_(.*)\\.ts$" "\\1" language ${ts})
    if(NOT language STREQUAL "fr")
        verlanor_qtest(tst_look@${language} RUNS tst_look ENVIRONMENT LANGUAGE=${language})
        foreach(screen 1920x1080@120 1920x1080@144 2560x1440@192)
            string(REGEX REPLACE ".*@" "" dpi ${screen})
            verlanor_qtest(tst_look@${language}-${dpi}dpi RUNS tst_look
                ENVIRONMENT LANGUAGE=${language} VERLANOR_TEST_SCREEN=${screen})
        endforeach()
    endif()
endforeach()
# The language chosen from the system's, and every text within a translator's reach.
verlanor_qtest(tst_language)
# Every text of every language fits its place, at each density of the look.
verlanor_qtest(tst_textfit)
foreach(screen 1920x1080@120 1920x1080@144 2560x1440@192)
    string(REGEX REPLACE ".*@" "" dpi ${screen})
    verlanor_qtest(tst_textfit@${dpi}dpi RUNS tst_textfit ENVIRONMENT VERLANOR_TEST_SCREEN=${screen})
endforeach()
# The pictures in a window its platform draws at a whole factor, as a
# Wayland output's buffer scale does: Qt's scale factor gives it here.
verlanor_qtest(tst_pixelratio ENVIRONMENT QT_SCALE_FACTOR=2)
# Reading the accessibility events needs the platform's switch that a screen
# reader turns on, which Qt keeps in its platform layer.
target_link_libraries(tst_accessibility PRIVATE Qt6::GuiPrivate)
# Short of memory: the allocation seam, and a child run under prlimit. It
# reads /proc and limits a child with prlimit, which only Linux has.
if(NOT WIN32)
    verlanor_qtest(tst_scarcememory TIMEOUT 120)
endif()
# The long random session: one fixed seed, and a new one every run.
verlanor_qtest(tst_session TIMEOUT 600 ENVIRONMENT VERLANOR_SESSION_SEED=20261218)
verlanor_qtest(tst_session_new_seed RUNS tst_session TIMEOUT 600 ENVIRONMENT VERLANOR_SESSION_SEED=0)
