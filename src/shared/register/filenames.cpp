/*
 * Implements the register's file name test and its window caption.
 */
#include "shared/register/filenames.h"

namespace vantrelisk {

bool HasRegisterExtension(const QString& path, const QString& extension) {
    // right(3) returns a shorter path whole, so a path such as "ea" is compared in full.
    return path.right(3).toLower() == extension;
}

QString RegisterCaption(const QString& prefix, const QString& path) {
    return prefix + (path.isEmpty() ? QStringLiteral("Untitled") : path);
}

}  // namespace vantrelisk
