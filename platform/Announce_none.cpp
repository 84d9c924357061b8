#include "platform/Announce.h"

namespace plat {

// The status line is what this platform's screen readers hear (AT-SPI, where
// Orca speaks each message shown on it).
void announceNatively(QWidget*, const QString&) {}

} // namespace plat
