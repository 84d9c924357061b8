# Drives the built program in a private Xvfb server with the mouse and keys.
# The script unsets QT_QPA_PLATFORM itself: the program must run on xcb here.
add_test(NAME e2e_xvfb
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_e2e.sh $<TARGET_FILE:verlanor> ${PROJECT_SOURCE_DIR})
set_tests_properties(e2e_xvfb PROPERTIES TIMEOUT 120)
# The program on X servers of other densities (Xft.dpi): the whole window on
# the screen, its 1-px wires round(ratio) px. At 150 % on a 1080-line screen
# it stands at its place; at 200 % it is built smaller to fit.
add_test(NAME e2e_scales
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_scales.sh $<TARGET_FILE:verlanor> ${PROJECT_SOURCE_DIR}
        1920x1080@144 1920x1080@192 2560x1440@120)
set_tests_properties(e2e_scales PROPERTIES TIMEOUT 120)
# The same under a window manager, whose title bar the window learns only
# once it is shown: the frame too lies on the screen.
add_test(NAME e2e_scales@openbox
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_scales.sh --window-manager openbox
        $<TARGET_FILE:verlanor> ${PROJECT_SOURCE_DIR} 1920x1080@144 1920x1080@192)
set_tests_properties(e2e_scales@openbox PROPERTIES TIMEOUT 120)
# Reads the built program over a private AT-SPI accessibility bus, as a
# screen reader does, while working it with the mouse in a private Xvfb; and
# again at 150 %, where every click goes where the bus says the control is.
add_test(NAME e2e_atspi
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_atspi.sh $<TARGET_FILE:verlanor> ${PROJECT_SOURCE_DIR})
set_tests_properties(e2e_atspi PROPERTIES TIMEOUT 120)
add_test(NAME e2e_atspi@144dpi
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_atspi.sh $<TARGET_FILE:verlanor> ${PROJECT_SOURCE_DIR})
set_tests_properties(e2e_atspi@144dpi PROPERTIES TIMEOUT 120 ENVIRONMENT VERLANOR_E2E_SCREEN=1920x1080@144)
# Works every page with the keyboard under the real Orca, in a private Xvfb,
# D-Bus session and PID namespace, listening to what Orca speaks.
add_test(NAME e2e_orca
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_orca.sh $<TARGET_FILE:verlanor> ${PROJECT_SOURCE_DIR})
set_tests_properties(e2e_orca PROPERTIES TIMEOUT 240)
# Both once more in English: the program, and Orca with espeak-ng's English voice.
add_test(NAME e2e_atspi@en
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_atspi.sh $<TARGET_FILE:verlanor> ${PROJECT_SOURCE_DIR})
set_tests_properties(e2e_atspi@en PROPERTIES TIMEOUT 120 ENVIRONMENT VERLANOR_E2E_LANGUAGE=en)
add_test(NAME e2e_orca@en
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_orca.sh $<TARGET_FILE:verlanor> ${PROJECT_SOURCE_DIR})
set_tests_properties(e2e_orca@en PROPERTIES TIMEOUT 240 ENVIRONMENT VERLANOR_E2E_LANGUAGE=en)
set_tests_properties(e2e_xvfb e2e_scales e2e_scales@openbox e2e_atspi e2e_atspi@144dpi e2e_orca e2e_atspi@en e2e_orca@en
    PROPERTIES LABELS e2e)
# Under the sanitizers, the real program's leak reports name the frames that
# tests/lsan.supp names: Qt's libraries, built without frame pointers, end
# the fast unwinder's stacks one frame into Qt, so the program takes the slow
# unwinder here (too slow for the whole suite, whose tests do not need it).
if(VERLANOR_SANITIZE)
    set_tests_properties(e2e_xvfb e2e_scales e2e_atspi e2e_atspi@144dpi e2e_orca e2e_atspi@en e2e_orca@en PROPERTIES
        ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::fast_unwind_on_malloc=0")
endif()
