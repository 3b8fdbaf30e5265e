/*
 * Reads a text file as units and writes pairs back as units. OpenRead sets the encoding from the
 * byte order mark. Each unit is one byte, or two bytes in UTF-16. ReadLine pulls units through
 * NextUnit and NextByte, and both note read errors in readFailed. A CR not followed by LF leaves
 * the following unit in putBack for the next line. Writes go through WriteUnits and WriteLineEnd
 * and stop at the first failed WriteHostFile.
 */
#include "framework/settings/NKTextFileStream.h"

#include <new>
#include <string>

#include "framework/settings/NKSettingsPair.h"
#include "framework/settings/NKSettingsPairs.h"
#include "framework/settings/TextUnits.h"
#include "platform/HostFiles.h"

namespace {

constexpr int kLineFeed = '\n';
constexpr int kCarriageReturn = '\r';

} // namespace

bool NKTextFileStream::OpenRead() {
    // Reset first, so a reopened stream keeps no encoding or put-back unit from its last use.
    encoding = TextEncoding::Bytes;
    putBack = EOF;
    if (!Open("rb")) {
        return false;
    }
    // A file shorter than the longest mark fills only count bytes, and EncodingOfMark compares
    // only those.
    unsigned char head[kLongestTextMark];
    const size_t count = std::fread(head, 1, sizeof head, file);
    if (std::ferror(file) != 0) {
        readFailed = true;
    }
    size_t markLength = 0;
    encoding = EncodingOfMark(head, count, markLength);
    // Back to the first byte after the mark; a short file cannot lack the bytes it just gave.
    if (std::fseek(file, static_cast<long>(markLength), SEEK_SET) != 0) {
        readFailed = true;
    }
    // The open succeeds even after a read or seek error; callers learn of it through
    // HasReadFailed.
    return true;
}

bool NKTextFileStream::OpenWrite() {
    if (!Open(UsesTwoByteUnits(encoding) ? "w+b" : "w+")) {
        return false;
    }
    size_t markLength = 0;
    const unsigned char* mark = MarkOf(encoding, markLength);
    // For Bytes the mark length is 0 and nothing is written. A failed mark write closes the file
    // so no stream stays open on it.
    if (markLength > 0 && !WriteHostFile(file, mark, markLength)) {
        Close();
        return false;
    }
    return true;
}

int NKTextFileStream::NextByte() {
    const int byte = std::getc(file);
    if (byte == EOF && std::ferror(file) != 0) {
        readFailed = true;
    }
    return byte;
}

int NKTextFileStream::NextUnit() {
    if (putBack != EOF) {
        const int unit = putBack;
        putBack = EOF;
        return unit;
    }
    const int first = NextByte();
    // Without UTF-16, each byte is a unit by itself.
    if (first == EOF || !UsesTwoByteUnits(encoding)) {
        return first;
    }
    const int second = NextByte();
    if (second == EOF) {
        // Half a unit: the file is not what its mark says, and rewriting it would change it.
        readFailed = true;
        return EOF;
    }
    // Bytes 41 00 in a little-endian file give 0x0041. In a big-endian file, 00 41 give the same
    // unit.
    return encoding == TextEncoding::Utf16LittleEndian ? first | second << 8 : first << 8 | second;
}

NKString* NKTextFileStream::ReadLine() {
    if (file == nullptr) {
        return nullptr;
    }
    // Reading one unit ahead separates the end of the file (null) from an empty line. A file
    // holding just LF yields one empty string.
    int unit = NextUnit();
    if (unit == EOF) {
        return nullptr;
    }
    std::u16string units;
    try {
        for (; unit != kLineFeed && unit != kCarriageReturn && unit != EOF; unit = NextUnit()) {
            units += static_cast<char16_t>(unit);
        }
    } catch (const std::bad_alloc&) {
        readFailed = true;
        return nullptr;
    }
    // For "a\r\nb" the LF is consumed, giving "a" then "b". For "a\rb" the 'b' waits in putBack.
    // At end of file, putBack gets EOF, which means none.
    if (unit == kCarriageReturn) {
        const int next = NextUnit();
        if (next != kLineFeed) {
            putBack = next;
        }
    }
    NKString* line = new (std::nothrow) NKString();
    if (line == nullptr || !AssignUnits(*line, units.data(), units.size())) {
        delete line;
        readFailed = true;
        return nullptr;
    }
    return line;
}

NKStrings* NKTextFileStream::ReadAllLines() {
    if (file == nullptr) {
        return nullptr;
    }
    NKStrings* lines = new (std::nothrow) NKStrings();
    if (lines == nullptr) {
        readFailed = true;
        return nullptr;
    }
    // Ends at the end of the file and also at a failed ReadLine; HasReadFailed tells the two
    // apart.
    while (NKString* line = ReadLine()) {
        line->TrimLineBreaks();
        // The lines gathered so far are still returned, with readFailed set.
        if (!lines->Add(line)) {
            readFailed = true;
            break;
        }
    }
    return lines;
}

bool NKTextFileStream::WriteUnits(const NKString& text) {
    if (!UsesTwoByteUnits(encoding)) {
        // The narrow view holds Length() bytes and a terminator even when a unit is zero.
        return WriteHostFile(file, text.NarrowText(), text.Length());
    }
    // A few kilobytes at a time, so that a long value needs no second copy of itself.
    const bool lowFirst = encoding == TextEncoding::Utf16LittleEndian;
    // The buffer holds 2048 units. filled stays even, so a unit's two bytes never straddle a
    // flush.
    unsigned char chunk[4096];
    size_t filled = 0;
    for (uint32_t i = 0; i < text.Length(); ++i) {
        const char16_t unit = text.CharAt(i);
        // Unit 0x1234 goes out as 34 12 in a little-endian file and as 12 34 in a big-endian one.
        chunk[filled + (lowFirst ? 0 : 1)] = static_cast<unsigned char>(unit & 0xFF);
        chunk[filled + (lowFirst ? 1 : 0)] = static_cast<unsigned char>(unit >> 8);
        filled += 2;
        if (filled == sizeof chunk) {
            if (!WriteHostFile(file, chunk, filled)) {
                return false;
            }
            filled = 0;
        }
    }
    return WriteHostFile(file, chunk, filled);
}

bool NKTextFileStream::WriteLineEnd() {
    if (!UsesTwoByteUnits(encoding)) {
        // In text mode this LF reaches disk as CR LF on Windows.
        return WriteHostFile(file, "\n", 1);
    }
    // A UTF-16 file is binary, so CR and LF are written as two units.
    const NKString lineEnd("\r\n");
    return WriteUnits(lineEnd);
}

bool NKTextFileStream::WritePair(const NKSettingsPair* pair) {
    if (file == nullptr || pair == nullptr) {
        return false;
    }
    const NKString equals("=");
    // Stops at the first failed write; part of the line may already be in the file.
    return WriteUnits(pair->key) && WriteUnits(equals) && WriteUnits(pair->value) && WriteLineEnd();
}

bool NKTextFileStream::WritePairs(const NKSettingsPairs* pairs) {
    if (file == nullptr || pairs == nullptr) {
        return false;
    }
    // Pairs before a failing one stay written.
    for (int32_t i = 0; i < pairs->Count(); ++i) {
        if (!WritePair(pairs->ElementAt(i))) {
            return false;
        }
    }
    return true;
}
