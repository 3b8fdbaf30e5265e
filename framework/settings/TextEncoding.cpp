/*
 * Maps encodings to their byte order marks through one table, kMarks, which both functions search
 * in order. EncodingOfMark matches a file's first bytes against each mark that fits in count.
 * MarkOf returns the table's bytes for an encoding, or kNoMark for Bytes, which has no entry.
 */
#include "framework/settings/TextEncoding.h"

#include <cstring>

namespace {

struct Mark {
    TextEncoding encoding;
    const unsigned char* bytes;
    size_t length;
};

// Each array ends in a 0 past its mark, so MarkOf returns a terminated run.
constexpr unsigned char kUtf8Mark[] = {0xEF, 0xBB, 0xBF, 0};
constexpr unsigned char kUtf16LittleEndianMark[] = {0xFF, 0xFE, 0};
constexpr unsigned char kUtf16BigEndianMark[] = {0xFE, 0xFF, 0};
constexpr unsigned char kNoMark[] = {0};

constexpr Mark kMarks[] = {
    {TextEncoding::Utf8WithMark, kUtf8Mark, 3},
    {TextEncoding::Utf16LittleEndian, kUtf16LittleEndianMark, 2},
    {TextEncoding::Utf16BigEndian, kUtf16BigEndianMark, 2},
};

} // namespace

TextEncoding EncodingOfMark(const unsigned char* bytes, size_t count, size_t& markLength) {
    for (const Mark& mark : kMarks) {
        // The count check keeps memcmp within the bytes read: a two-byte file FF FE is matched
        // only by a two-byte mark.
        if (count >= mark.length && std::memcmp(bytes, mark.bytes, mark.length) == 0) {
            markLength = mark.length;
            return mark.encoding;
        }
    }
    markLength = 0;
    return TextEncoding::Bytes;
}

const unsigned char* MarkOf(TextEncoding encoding, size_t& markLength) {
    for (const Mark& mark : kMarks) {
        if (mark.encoding == encoding) {
            markLength = mark.length;
            return mark.bytes;
        }
    }
    markLength = 0;
    return kNoMark;
}
