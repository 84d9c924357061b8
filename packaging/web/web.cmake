# The program built for WebAssembly, to run in a browser page (see
# scripts/package-web.sh). Included before any target is made: what every
# target compiles with; verlanor_web_program() then makes the program itself.

# The program's errors are C++ exceptions, which emscripten leaves out unless
# asked; the catching half is switched on at the link below.
add_compile_options(-fexceptions)
# The host's rcc compresses with zstd, which the browser's Qt cannot read back.
set(CMAKE_AUTORCC_OPTIONS --no-zstd)

function(verlanor_web_program target)
    # What the page's script needs of the module: its file system, to put the
    # picture files in the working folder before main() starts.
    set_target_properties(${target} PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS "FS,addRunDependency,removeRunDependency")
    # Qt's French texts, and a qt.conf that tells Qt where they are: in a
    # browser there is no Qt installation to find them in.
    set(qt_texts ${CMAKE_CURRENT_BINARY_DIR}/web_qt_texts.qrc)
    file(WRITE ${qt_texts} "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n"
        "  <qresource prefix=\"/qt/etc\"><file alias=\"qt.conf\">${PROJECT_SOURCE_DIR}/packaging/web/qt.conf</file></qresource>\n"
        "  <qresource prefix=\"/translations\"><file alias=\"qtbase_fr.qm\">${QT_HOST_PATH}/share/qt6/translations/qtbase_fr.qm</file></qresource>\n"
        "</RCC>\n")
    target_sources(${target} PRIVATE ${qt_texts})
    # Linked after Qt's own flags, which come first on the command line and
    # would otherwise switch exception catching off again and the
    # optimisation down. Asyncify lets a message box's exec() wait for its
    # answer, as on the desktop: the box is modal and the program carries on
    # after it, at the place it stopped. It is given only to the calls that
    # can be on the stack while a box waits (waiting-calls.txt): everywhere
    # else it would only make the module larger (by half) and slower.
    # Waiting unwinds that whole stack into a buffer, which 4 KiB (the
    # default) barely holds. Optimised for size, since every byte is
    # downloaded: emscripten has binaryen optimise the module before it adds
    # asyncify's code, and once more after it here.
    file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/web/waiting-calls.txt waiting_calls REGEX "^[^#]")
    list(JOIN waiting_calls "\n" waiting_calls)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/waiting-calls.txt CONTENT "${waiting_calls}\n" @ONLY)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/web/waiting-calls.txt)
    target_link_libraries(${target} PRIVATE -fexceptions "-sDISABLE_EXCEPTION_CATCHING=0"
        -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 "-sASYNCIFY_ONLY=@${CMAKE_CURRENT_BINARY_DIR}/waiting-calls.txt"
        -sBINARYEN_EXTRA_PASSES=-Oz -Oz)
endfunction()
