/*
 * Moves text between UTF-8 and single-byte Windows-1252 record bytes through the codepage.h
 * tables, and builds and reads fixed-width fields on top of that. ToCodePage decodes one UTF-8
 * character at a time and writes exactly one byte for it, so field widths in bytes are widths in
 * characters. FromCodePage maps each byte to its UTF-16 unit and encodes that as UTF-8.
 */
#include "shared/runtime/fixedfield.h"

#include <iterator>

#include "shared/runtime/codepage.h"

namespace vantrelisk {

namespace {

constexpr char kUnmappable = kCodePageUnmappable;

// The table is indexed by UTF-16 unit, so a code point above 0xFFFF has no entry and becomes '?'.
char CodePageByte(char32_t code) {
    return code <= 0xFFFF ? static_cast<char>(kCodePageBytes[code]) : kUnmappable;
}

// The only caller passes kCodePageUnits values, all below 0x10000, so at most three bytes are
// needed.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes the UTF-8 sequence at `i` and moves past it; a byte that does not start a valid
// sequence gives kInvalid and moves one byte, so each bad byte counts as one character.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++i;
        return kInvalid;
    }
    // A cut-off sequence such as "\xE2\x82" at the end gives two invalid characters: one for the
    // lead and one for the orphan continuation byte.
    if (i + length > text.size()) {
        ++i;
        return kInvalid;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return kInvalid;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // The minimum rejects overlong forms, since E0 80 80 decodes to 0, which is below 0x800.
    // Surrogate code points are rejected as well.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++i;
        return kInvalid;
    }
    i += length;
    return code;
}

}  // namespace

std::string ToCodePage(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t code = DecodeUtf8(utf8, i);
        bytes.push_back(code == kInvalid ? kUnmappable : CodePageByte(code));
    }
    return bytes;
}

std::string FromCodePage(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        AppendUtf8(utf8, kCodePageUnits[byte]);
    }
    return utf8;
}

std::string FixedField(std::string_view utf8, std::size_t width) {
    std::string field = ToCodePage(utf8);
    // Cutting after conversion never splits a character, since each takes one byte: "Café" at
    // width 6 becomes four bytes plus two blanks.
    field.resize(width, ' ');
    return field;
}

std::string ReadField(std::string_view record, std::size_t offset, std::size_t width) {
    // substr clamps the width, so a field that runs past the end of a shorter record reads the
    // bytes that are there.
    if (offset >= record.size()) return {};
    return Trim(FromCodePage(record.substr(offset, width)));
}

std::string Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace vantrelisk
