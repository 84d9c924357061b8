# Widget tests of the main window and the gate pages.
foreach(name tst_mainwindow tst_pagelayout tst_circuit tst_truthtable tst_symbolbox tst_look)
    verlanor_qtest(${name} ${name}.cpp support/Fixture.h)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endforeach()
