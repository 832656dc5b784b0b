/*
 * Tests Trim against a table of inputs and expected results.
 */
#include "shared/forms/trim.h"

#include <gtest/gtest.h>

namespace vantrelisk {
namespace {

// Only the space character counts as a blank: a tab, newline or no-break space at either edge is
// kept, and text of spaces alone becomes a null QString.
TEST(Trim, RemovesOnlyBlanksFromAQString) {
    const struct {
        QString text;
        QString trimmed;
    } cases[] = {
        {QStringLiteral("  a b  "), QStringLiteral("a b")},
        {QStringLiteral("a"), QStringLiteral("a")},
        {QStringLiteral("   "), QString()},
        {QString(), QString()},
        {QStringLiteral("\ta\t"), QStringLiteral("\ta\t")},
        {QStringLiteral(" a\n "), QStringLiteral("a\n")},
        {QStringLiteral(" \u00A0 "), QStringLiteral("\u00A0")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Trim(c.text), c.trimmed) << '"' << c.text.toStdString() << '"';
    }
}

}  // namespace
}  // namespace vantrelisk
