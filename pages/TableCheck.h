#pragma once
// A gate table that does not fit the page built from it is a fault of the
// program, not of the learner's files: the page checks its table before it
// builds anything and stops with one error that names the kind and the
// control, in every build type, instead of building a page with a hole in it.
// It is one of the program's errors, so that the default error handler shows
// it; since the main window cannot be built, the program then ends.

#include "pages/GateTable.h"
#include "picture/Errors.h"

#include <string>

namespace pages {

class TableError : public pic::Exception {
public:
    explicit TableError(const std::string& what) : pic::Exception(QString::fromStdString(what)) {}
};

// Throws TableError when `table` names a label that is not there, or its
// counts of switches, switch pictures, switch states and answers disagree.
void checkTable(const GateTable& table);

} // namespace pages
