# Tests of what only the Windows build has, run under Wine.

# The UI Automation notifications, on Qt's Windows platform, whose windows
# Wine shows in an X server of the test's own, in a Wine prefix of its own
# (made at its first run) whose processes end with that server.
add_executable(tst_uianotifications tst_uianotifications.cpp)
target_link_libraries(tst_uianotifications PRIVATE verlanor_app Qt6::Test Qt6::GuiPrivate)
target_include_directories(tst_uianotifications PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_options(tst_uianotifications PRIVATE -Wall -Wextra)
add_test(NAME tst_uianotifications
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/in-xvfb.sh ${CMAKE_CROSSCOMPILING_EMULATOR}
        $<TARGET_FILE:tst_uianotifications>)
set_tests_properties(tst_uianotifications PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=windows;VERLANOR_SOURCE_DIR=${PROJECT_SOURCE_DIR};VERLANOR_WINEPREFIX=${CMAKE_BINARY_DIR}/wine-display"
    TIMEOUT 300 LABELS e2e)

# What Windows reads of the programs themselves, read back from the files:
# the icon's sizes and depth, the application manifest, the version
# information of the program, the installer and its uninstaller, and the
# MSI's package information. The installer and the MSI are made after this
# tree by scripts/package-windows.sh, beside it.
add_test(NAME windows_resources
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/check_resources.sh $<TARGET_FILE:verlanor>
        ${CMAKE_BINARY_DIR}/.. ${PROJECT_VERSION})
set_tests_properties(windows_resources PROPERTIES LABELS packaging)

# A UI Automation client, as a screen reader reads the program; the
# end-to-end test under Wine runs it (tests/windows/uia_wine.sh).
add_executable(uia_client windows/uia_client.cpp windows/UiaNodes.h)
target_compile_options(uia_client PRIVATE -Wall -Wextra -municode)
target_link_options(uia_client PRIVATE -municode)
target_link_libraries(uia_client PRIVATE ole32 oleaut32)
