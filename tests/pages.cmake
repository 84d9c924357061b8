# Widget tests of the main window and the gate pages.
foreach(name tst_mainwindow tst_pagelayout tst_circuit tst_truthtable tst_symbolbox tst_look tst_accessibility)
    verlanor_qtest(${name} ${name}.cpp support/Fixture.h)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endforeach()
# Reading the accessibility events needs the platform's switch that a screen
# reader turns on, which Qt keeps in its platform layer.
target_link_libraries(tst_accessibility PRIVATE Qt6::GuiPrivate)
# Short of memory: the allocation seam, and a child run under prlimit. It
# reads /proc and limits a child with prlimit, which only Linux has.
if(NOT WIN32)
    verlanor_qtest(tst_scarcememory tst_scarcememory.cpp support/Fixture.h)
    target_include_directories(tst_scarcememory PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    set_tests_properties(tst_scarcememory PROPERTIES TIMEOUT 120)
endif()
# The long random session: one fixed seed, and a new one every run.
verlanor_qtest(tst_session tst_session.cpp support/Fixture.h)
target_include_directories(tst_session PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
set_tests_properties(tst_session PROPERTIES TIMEOUT 600
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VERLANOR_SOURCE_DIR=${PROJECT_SOURCE_DIR};VERLANOR_SESSION_SEED=20261218")
add_test(NAME tst_session_new_seed COMMAND tst_session)
set_tests_properties(tst_session_new_seed PROPERTIES TIMEOUT 600
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VERLANOR_SOURCE_DIR=${PROJECT_SOURCE_DIR};VERLANOR_SESSION_SEED=0")
