#pragma once
// Small text helpers over UTF-8 strings.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Length of the valid UTF-8 sequence that starts at text[i] (1 to 4), or 0 when
// none does (a stray continuation byte, an overlong form, a surrogate half, a
// code point above U+10FFFF, a sequence cut short).
size_t Utf8SequenceLength(std::string_view text, size_t i);

// Appends a code point (at most U+10FFFF, no surrogate half) in UTF-8.
void AppendUtf8(std::string& out, uint32_t codePoint);

// Length in UTF-16 code units, as the platform counts text: a code point above
// U+FFFF counts 2, any other 1. A byte that does not start a valid sequence
// counts 1 (it would read as one replacement character).
size_t Utf16Length(std::string_view utf8);

// The text in double quotes for a message: quotes and backslashes are escaped,
// and so are control characters (\n, \t, \r, else \xHH; the C1 controls as
// \u00HH) and bytes that are not UTF-8 (\xHH), so a value from outside stays
// on its one line and cannot steer a terminal.
std::string Quote(std::string_view text);

// Every occurrence of `from` replaced by `to`, left to right, without rescanning.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// The two characters backslash and n become a line feed.
std::string ReplaceBackslashN(std::string_view text);
// The six characters backslash, u, 3, 0, 0, 0 become the ideographic space U+3000.
std::string ReplaceBackslashU3000(std::string_view text);

inline bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
inline bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

// A to Z lowered; every other byte (so all non-ASCII text) stays as it is.
std::string ToLowerAscii(std::string_view text);

// The decimal digits 0-9 of a text in order ("CarAE86(Clone)1" -> "861"); "" when none.
std::string DigitsOf(std::string_view text);

}  // namespace engine
