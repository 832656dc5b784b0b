/*
 * Moves two indexes inward past spaces and copies what lies between, so an empty or all-blank text
 * gives an empty string.
 */
#include "shared/forms/trim.h"

namespace vantrelisk {

QString Trim(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ') ++first;
    while (end > first && text[end - 1] == u' ') --end;
    return text.mid(first, end - first);
}

}  // namespace vantrelisk
