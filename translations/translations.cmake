# The program's translations: one Qt Linguist file a language beside
# French, the language the texts are written in, verlanor_<language>.ts
# (verlanor_en.ts ...). lrelease, from Debian's Qt tools (qt6-l10n-tools),
# builds each into a .qm file that goes into the program as a Qt resource,
# under :/translations, on every platform; plat::useLanguage loads it.
# verlanor_fr.ts holds French's own plural forms alone ("%n réponses justes"
# has a singular too). The target `lupdate` writes the files again from the
# sources: new texts come in unfinished, texts gone leave.

# The host's tools, in a cross build too.
find_program(VERLANOR_LRELEASE lrelease
    HINTS ${QT_HOST_PATH}/${QT6_HOST_INFO_BINDIR} ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin
    NO_CMAKE_FIND_ROOT_PATH)
find_program(VERLANOR_LUPDATE lupdate
    HINTS ${QT_HOST_PATH}/${QT6_HOST_INFO_BINDIR} ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin
    NO_CMAKE_FIND_ROOT_PATH)
if(NOT VERLANOR_LRELEASE OR NOT VERLANOR_LUPDATE)
    message(FATAL_ERROR "lrelease and lupdate, which build the translations, are not installed "
            "(Debian package qt6-l10n-tools)")
endif()

set(VERLANOR_TRANSLATIONS_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB VERLANOR_TS_FILES CONFIGURE_DEPENDS ${VERLANOR_TRANSLATIONS_DIR}/verlanor_*.ts)

# Builds every translation into `target`'s resources.
function(verlanor_translations target)
    set(qm_files)
    foreach(ts IN LISTS VERLANOR_TS_FILES)
        get_filename_component(name ${ts} NAME_WE)
        set(qm ${CMAKE_CURRENT_BINARY_DIR}/translations/${name}.qm)
        # lrelease makes no folder, and Makefile generators (the fuzzers'
        # build) do not make an output's folder as Ninja does.
        add_custom_command(OUTPUT ${qm}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/translations
            COMMAND ${VERLANOR_LRELEASE} -silent ${ts} -qm ${qm}
            DEPENDS ${ts} VERBATIM)
        list(APPEND qm_files ${qm})
    endforeach()
    # Stored as they are, so that a translation is read in place at start
    # rather than inflated first.
    qt_add_resources(${target} verlanor_translations
        PREFIX /translations BASE ${CMAKE_CURRENT_BINARY_DIR}/translations
        OPTIONS --no-compress
        FILES ${qm_files})
endfunction()

# How lupdate reads the sources, from the project's root (where the sources'
# includes start, so that it knows each class a tr() belongs to): without
# line numbers, which would change the files at every edit.
set(VERLANOR_LUPDATE_OPTIONS -silent -I . -locations none -no-obsolete -source-language fr app pages platform picture)
set(ts_others ${VERLANOR_TS_FILES})
list(FILTER ts_others EXCLUDE REGEX "/verlanor_fr\\.ts$")
set(update_others)
if(ts_others)
    set(update_others COMMAND ${VERLANOR_LUPDATE} ${VERLANOR_LUPDATE_OPTIONS} -ts ${ts_others})
endif()
add_custom_target(lupdate
    COMMAND ${VERLANOR_LUPDATE} ${VERLANOR_LUPDATE_OPTIONS} -pluralonly -ts ${VERLANOR_TRANSLATIONS_DIR}/verlanor_fr.ts
    ${update_others}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Writing translations/*.ts again from the sources"
    VERBATIM)
