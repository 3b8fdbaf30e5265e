// How the text of a preference file is stored, as its first bytes tell. Editors on Windows
// start a file with a byte order mark when they save it as UTF-8 ("UTF-8 with BOM") or as
// UTF-16 ("Unicode"); a file without one is read byte by byte as it always was.
#pragma once

#include <cstddef>

enum class TextEncoding {
    // No mark: one byte a unit, lines ended as the platform's text mode ends them.
    Bytes,
    // EF BB BF, then bytes kept as they are, so that every pair comes back byte for byte.
    Utf8WithMark,
    // FF FE, then two bytes a unit, low byte first; lines end in CR LF as Notepad ends them.
    Utf16LittleEndian,
    // FE FF, then two bytes a unit, high byte first; lines end in CR LF.
    Utf16BigEndian,
};

// The longest mark, in bytes.
constexpr size_t kLongestTextMark = 3;

// The encoding whose mark the count first bytes of a file start with (Bytes when none), and
// the mark's length in markLength (0 for Bytes).
TextEncoding EncodingOfMark(const unsigned char* bytes, size_t count, size_t& markLength);

// The mark a file of this encoding starts with, as a terminated run of markLength bytes
// (empty for Bytes).
const unsigned char* MarkOf(TextEncoding encoding, size_t& markLength);

// Whether a unit takes two bytes, in the file's byte order.
inline bool UsesTwoByteUnits(TextEncoding encoding) {
    return encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian;
}
