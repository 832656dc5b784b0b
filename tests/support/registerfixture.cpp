/*
 * File helpers for register tests: reads a whole file without failing, and replaces a file's bytes
 * or fails the test.
 */
#include "support/registerfixture.h"

#include <QFile>

namespace vantrelisk::test {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // ASSERT_TRUE returns from this void function, so nothing is written when the open fails.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace vantrelisk::test
