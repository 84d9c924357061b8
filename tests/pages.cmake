# Widget tests of the main window and the gate pages.
foreach(name tst_mainwindow tst_pagelayout tst_circuit tst_truthtable tst_symbolbox tst_look tst_accessibility)
    verlanor_qtest(${name} ${name}.cpp support/Fixture.h)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endforeach()
# Reading the accessibility events needs the platform's switch that a screen
# reader turns on, which Qt keeps in its platform layer.
target_link_libraries(tst_accessibility PRIVATE Qt6::GuiPrivate)
