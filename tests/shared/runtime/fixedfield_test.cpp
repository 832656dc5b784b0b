/*
 * Tests the conversion between UTF-8 text and a one-byte code page, and the fixed-width fields
 * built on it. FixedField converts text and then pads or cuts it to a byte width. ReadField slices
 * a field out of such a record and hands it back as trimmed UTF-8. Trim strips spaces. One test
 * builds a record with FixedField and reads it back with ReadField, and another requires every
 * byte from 0 to 255 to survive a round trip through FromCodePage and ToCodePage.
 */
#include "shared/runtime/fixedfield.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrelisk {
namespace {

// Each pair must convert in both directions. In the last group, the bytes 0x81, 0x8D, 0x8F, 0x90
// and 0x9D read as the UTF-8 control characters of the same number and write back to those same
// bytes.
TEST(CodePage, RoundTripsEveryCharacterItHolds) {
    const struct {
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {"Lease 42", "Lease 42"},
        {"\u00e9", "\xE9"},
        {"Caf\u00e9 \u00fc\u00df\u00ff", "Caf\xE9 \xFC\xDF\xFF"},
        {"\u00a0\u00a3\u00bf", "\xA0\xA3\xBF"},
        {"\u20ac", "\x80"},
        {"\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152\u017d",
         "\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"},
        {"\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122\u0161\u203a\u0153\u017e\u0178",
         "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F"},
        {"\u0081\u008d\u008f\u0090\u009d", "\x81\x8D\x8F\x90\x9D"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToCodePage(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(FromCodePage(c.bytes), c.utf8) << c.utf8;
    }
}

// This covers all 256 byte values, including 0, through one-character strings, so FromCodePage
// must neither drop nor merge any byte.
TEST(CodePage, EveryByteReadsBackAsItself) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string bytes(1, static_cast<char>(byte));
        EXPECT_EQ(ToCodePage(FromCodePage(bytes)), bytes) << byte;
    }
}

TEST(CodePage, WritesWhatItCannotHoldAsQuestionMarks) {
    const struct {
        const char* what;
        std::string utf8;
        const char* bytes;
    } cases[] = {
        {"letter outside the code page", "\u0100", "?"},
        {"three-byte character", "a\u4e2db", "a?b"},
        {"four-byte character", "\U0001F600!", "?!"},
        {"control that 0x80 does not stand for", "\u0080", "?"},
        {"byte that is not UTF-8", std::string("a\xFF") + "b", "a?b"},
        {"cut-off sequence", "\xC3", "?"},
        {"cut-off sequence before more text", std::string("\xE2\x82") + "A", "??A"},
        {"overlong encoding", "\xC0\xAF", "??"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"stray continuation byte", "\x80", "?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToCodePage(c.utf8), c.bytes) << c.what;
    }
}

TEST(FixedField, PadsOrCutsToTheWidthInCodePageBytes) {
    const struct {
        const char* utf8;
        std::size_t width;
        std::string field;
    } cases[] = {
        {"No", 3, "No "},          {"\u00e9", 2, "\xE9 "}, {"L7", 15, "L7             "},
        {"exactly", 7, "exactly"}, {"too long", 3, "too"}, {"\u00e9t\u00e9", 2, "\xE9t"},
        {"\u20ac5", 1, "\x80"},    {"", 4, "    "},        {"abc", 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FixedField(c.utf8, c.width), c.field) << c.utf8 << " in " << c.width;
    }
}

// Offsets are zero-based byte positions in the record. A width running past the end reads what
// remains, and an offset past the end gives empty text rather than an error. The " x" field shows
// that leading spaces are trimmed as well as the padding.
TEST(ReadField, TakesTheFieldBackAsTrimmedUtf8) {
    const std::string record =
        FixedField("L7", 15) + FixedField("Caf\u00e9 \u20ac", 10) + FixedField(" x", 4);
    EXPECT_EQ(ReadField(record, 0, 15), "L7");
    EXPECT_EQ(ReadField(record, 15, 10), "Caf\u00e9 \u20ac");
    EXPECT_EQ(ReadField(record, 25, 4), "x");
    EXPECT_EQ(ReadField(record, 25, 100), "x");
    EXPECT_EQ(ReadField(record, 100, 4), "");
}

// Only the plain space counts. Tabs survive, and the 0xA0 byte between spaces is kept.
TEST(Trim, RemovesOnlySpaces) {
    const struct {
        const char* text;
        const char* trimmed;
    } cases[] = {
        {"  a b  ", "a b"}, {"a", "a"}, {"   ", ""}, {"", ""}, {"\ta\t", "\ta\t"}, {" \xA0 ", "\xA0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Trim(c.text), c.trimmed) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace vantrelisk
