#pragma once

#include <string>
#include <string_view>

namespace vantrelisk {

// Record bytes are single-byte text in Windows-1252; program text is UTF-8.
// A character the code page cannot hold is written as "?".
std::string ToCodePage(std::string_view utf8);
std::string FromCodePage(std::string_view bytes);

// A fixed field of `width` bytes: the text in the code page, left-aligned, padded with blanks,
// cut at the width.
std::string FixedField(std::string_view utf8, std::size_t width);

// A field read back from record bytes: converted to UTF-8, leading and trailing blanks removed.
std::string ReadField(std::string_view record, std::size_t offset, std::size_t width);

// Leading and trailing blanks (spaces only) removed.
std::string Trim(std::string_view text);

}  // namespace vantrelisk
