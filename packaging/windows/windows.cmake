# The Windows program: a GUI program (no console), with its icon, its
# application manifest and its version resource. The host's rcc compresses
# with zstd, which the cross-built Qt cannot read back.
set_target_properties(verlanor PROPERTIES WIN32_EXECUTABLE ON)
configure_file(${CMAKE_CURRENT_LIST_DIR}/verlanor.exe.manifest.in ${CMAKE_BINARY_DIR}/verlanor.exe.manifest @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/verlanor.rc.in ${CMAKE_BINARY_DIR}/verlanor.rc @ONLY)
target_sources(verlanor PRIVATE ${CMAKE_BINARY_DIR}/verlanor.rc)
# windres does not see what the resource file names, so a changed manifest
# or icon rebuilds it only through this.
set_property(SOURCE ${CMAKE_BINARY_DIR}/verlanor.rc APPEND PROPERTY OBJECT_DEPENDS
    ${CMAKE_BINARY_DIR}/verlanor.exe.manifest ${PROJECT_SOURCE_DIR}/pictures/verlanor.ico)
set_property(TARGET verlanor_platform verlanor_pages PROPERTY AUTORCC_OPTIONS --no-zstd)
