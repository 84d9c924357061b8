# The Windows program: a GUI program (no console), with its icon and version
# resource. The host's rcc compresses with zstd, which the cross-built Qt
# cannot read back.
set_target_properties(verlanor PROPERTIES WIN32_EXECUTABLE ON)
configure_file(${CMAKE_CURRENT_LIST_DIR}/verlanor.rc.in ${CMAKE_BINARY_DIR}/verlanor.rc @ONLY)
target_sources(verlanor PRIVATE ${CMAKE_BINARY_DIR}/verlanor.rc)
set_property(TARGET verlanor_platform verlanor_pages PROPERTY AUTORCC_OPTIONS --no-zstd)
