# Widget tests of the main window and the gate pages.
foreach(name tst_mainwindow tst_pagelayout tst_circuit tst_truthtable tst_symbolbox)
    verlanor_qtest(${name} ${name}.cpp support/Fixture.h)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endforeach()
# Short of memory: the allocation seam, and a child run under prlimit.
verlanor_qtest(tst_scarcememory tst_scarcememory.cpp support/Fixture.h)
target_include_directories(tst_scarcememory PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
set_tests_properties(tst_scarcememory PROPERTIES TIMEOUT 120)
