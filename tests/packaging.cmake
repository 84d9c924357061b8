# The installed files and the Debian package (label "packaging"), and the
# package installed for real, which changes the machine (label "system").
# They run once, in the ordinary build: a package of a sanitized build would
# mean nothing.
if(NOT VERLANOR_SANITIZE)
    set(packaging_tests ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
    set(deb_dir ${CMAKE_BINARY_DIR}/packaging-test/deb)
    add_test(NAME packaging_install
        COMMAND bash ${packaging_tests}/check_install.sh ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR} ${VERLANOR_ID} ${PROJECT_VERSION})
    add_test(NAME packaging_deb COMMAND bash ${packaging_tests}/make_deb.sh ${CMAKE_BINARY_DIR} ${deb_dir})
    add_test(NAME packaging_deb_contents
        COMMAND bash ${packaging_tests}/check_deb.sh ${deb_dir} ${PROJECT_SOURCE_DIR} ${VERLANOR_ID} ${PROJECT_VERSION})
    # Installs the package with apt, starts it as the menu does, works it and
    # purges it.
    add_test(NAME packaging_apt_install_purge
        COMMAND bash ${packaging_tests}/install_e2e.sh ${deb_dir} ${PROJECT_SOURCE_DIR} ${VERLANOR_ID})
    set_tests_properties(packaging_install packaging_deb packaging_deb_contents PROPERTIES LABELS packaging)
    set_tests_properties(packaging_apt_install_purge PROPERTIES LABELS system)
    # Both install the build tree, which writes the same generated files.
    set_tests_properties(packaging_install packaging_deb PROPERTIES RESOURCE_LOCK verlanor_install_tree)
    set_tests_properties(packaging_deb PROPERTIES FIXTURES_SETUP verlanor_deb)
    set_tests_properties(packaging_deb_contents PROPERTIES FIXTURES_REQUIRED verlanor_deb TIMEOUT 300)
    # The installed files are the machine's: nothing else runs meanwhile.
    # apt may wait up to 600 s for another apt to finish.
    set_tests_properties(packaging_apt_install_purge PROPERTIES
        FIXTURES_REQUIRED verlanor_deb RUN_SERIAL TRUE SKIP_RETURN_CODE 77 TIMEOUT 900)
endif()
