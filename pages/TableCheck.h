#pragma once
// A gate table that does not fit the page built from it is a fault of the
// program, not of the learner's files: the page checks its table before it
// builds anything and stops with one message that names the kind and the
// control, in every build type, instead of building a page with a hole in it.

#include "pages/GateTable.h"

#include <stdexcept>

namespace pages {

class TableError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Throws TableError when `table` names a label that is not there, or its
// counts of switches, switch pictures, switch states and answers disagree.
void checkTable(const GateTable& table);

} // namespace pages
