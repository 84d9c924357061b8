# The translations (translations/*.ts) hold the sources' texts as they are
# now, each translated, with its placeholders.
add_test(NAME translations
    COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/check_translations.py ${VERLANOR_LUPDATE} ${PROJECT_SOURCE_DIR}
        ${VERLANOR_LUPDATE_OPTIONS})
set_tests_properties(translations PROPERTIES LABELS packaging)
