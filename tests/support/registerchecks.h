#pragma once

#include <QString>

namespace vantrelisk {
class RegisterWindow;
}

namespace vantrelisk::test {

class ScriptedDesktop;

// `path` holds a register file of `entries` entries whose first cell is `firstCell`, and may only be
// read. File Open shows its entries; Save, Save As onto it with Yes and the closing save are each
// refused with a critical box naming the file, the file stays byte-identical and DataChanged stays
// True. Ends with the window closed.
void ExpectReadOnlyRegisterKept(RegisterWindow& window, ScriptedDesktop& desktop, const QString& path,
                                int entries, const QString& firstCell);

}  // namespace vantrelisk::test
