#pragma once
// What a screen reader reads of the program in a browser page. Qt paints the
// windows into canvases, which a screen reader cannot read; the page keeps
// plain elements in their place (packaging/web/screen-reader.js) that stand
// for the program's own accessible objects, as Qt's accessibility interfaces
// give them to the desktop's screen readers (Accessibility.cpp): the same
// names, descriptions, values and announcements, in the same tree. The
// program hands the page that tree each time something in it changes, and
// the page hands back what a screen reader does on its elements (a press,
// the focus moved, a text typed), which the program does on its controls.
//
// Built with Qt 6.8 and later; with an older Qt, and in a page without the
// script, nothing is handed over, and the page says it cannot be read.

namespace plat::page {

// Starts handing the program's accessible objects to the page, if the page
// reads them; called once, before any window is built.
void startReading();

} // namespace plat::page
