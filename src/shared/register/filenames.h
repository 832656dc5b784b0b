#pragma once

#include <QString>

namespace vantrelisk {

// The File Open and Save As test: the path's last three characters, in lower case, are
// `extension` ("lea"); any name that merely ends in those letters passes.
bool HasRegisterExtension(const QString& path, const QString& extension);

// The main window's caption: `prefix` followed by the current file's path, or by "Untitled"
// while the register has no file.
QString RegisterCaption(const QString& prefix, const QString& path);

}  // namespace vantrelisk
