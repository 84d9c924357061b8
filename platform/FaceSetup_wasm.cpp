#include "platform/FaceSetup.h"

namespace plat::face {

// In a browser Qt's font list holds only the faces Qt's browser platform
// brings and those the program registers, and its FreeType engine draws
// them: nothing to start before QApplication exists.
void prepare() {}

} // namespace plat::face
