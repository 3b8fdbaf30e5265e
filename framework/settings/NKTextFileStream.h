// A text file of lines: read line by line, written as key=value lines.
#pragma once

#include "framework/core/NKStrings.h"
#include "framework/settings/NKFileStream.h"
#include "framework/settings/TextEncoding.h"

class NKSettingsPair;
class NKSettingsPairs;

// Lines end in LF, CR LF or a lone CR, on every platform. A file is read in the encoding its
// byte order mark names, and written in the encoding set for it (TextEncoding.h): without a
// mark in text mode, so that on Windows each LF goes to disk as CR LF, elsewhere as it is.
class NKTextFileStream : public NKFileStream {
public:
    using NKFileStream::NKFileStream;

    // The file must exist. It is read as bytes ("rb"), and ReadLine takes CR LF as one line
    // break, just as text mode would deliver it: the Windows runtime's text mode also ends a
    // file at its first Ctrl-Z byte, and the pairs after it would be lost on the next save.
    // A byte order mark at the start sets Encoding() and is not part of the first line.
    bool OpenRead() override;
    // "w+": the file is created, or emptied, and starts with the mark of Encoding(). UTF-16
    // is written in binary ("w+b") with its CR LF spelled out, as text mode would put a CR
    // before every 0A byte, inside units too.
    bool OpenWrite() override;

    // What OpenRead found, or what the next OpenWrite writes; Bytes until either is said.
    TextEncoding Encoding() const { return encoding; }
    void SetEncoding(TextEncoding newEncoding) { encoding = newEncoding; }

    // The next line as a new string (the caller deletes it), or null at the end of the file
    // and on a closed stream. A line ends at LF, CR LF or CR, which are consumed and not
    // kept; the last line needs no line break. Each byte becomes the unit of its value (in a
    // UTF-16 file each pair of bytes), zero units included, and a line may be as long as
    // memory allows. A UTF-16 file that ends in half a unit counts as a failed read.
    virtual NKString* ReadLine();
    // Every remaining line, with CR and LF trimmed from both ends, as a new collection (the
    // caller deletes it); empty for an empty file, null on a closed stream.
    NKStrings* ReadAllLines();
    // True once reading stopped before the end of the file: the file reported an error, or
    // a line or the collection could not be held in memory. What was read is then not all
    // there is, and must not be written back in the file's place.
    bool HasReadFailed() const { return readFailed; }

    // Writes key, "=", value and a line end for the pair, or for each pair in order: the
    // narrow view of every unit (its byte, or "?" above 0xFF), or in a UTF-16 file the unit
    // itself, zero units included. False on a closed stream, for a null pair or collection,
    // and when not every byte could be written.
    bool WritePair(const NKSettingsPair* pair);
    bool WritePairs(const NKSettingsPairs* pairs);

private:
    // getc that notes a read error.
    int NextByte();
    // The next unit in the file's encoding, or EOF; a unit put back comes first.
    int NextUnit();
    // Writes each unit of text in the file's encoding.
    bool WriteUnits(const NKString& text);
    bool WriteLineEnd();

    TextEncoding encoding = TextEncoding::Bytes;
    // The unit read after a CR that was not LF, for the next line; EOF when none.
    int putBack = EOF;
    bool readFailed = false;
};
