#pragma once

#include <QString>

namespace vantrelisk {

// Leading and trailing blanks (spaces only) removed, as the runtime's Trim does for std strings;
// QString::trimmed would also remove tabs and line breaks.
QString Trim(const QString& text);

}  // namespace vantrelisk
