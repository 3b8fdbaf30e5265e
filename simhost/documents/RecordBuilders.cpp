/*
 * Builds document records as zero-filled byte buffers sized for a host version, with little-endian
 * words written at fixed offsets, and reads texts back from two of those layouts.
 * ExpressionDefRecord and ExpressionDescription share the offset where the description begins.
 * CategoryRecord and CategoryName share the name offset and a reserved final word. PutStaff links
 * records by using the staff's number as the key item and as the text block number.
 */
#include "simhost/documents/RecordBuilders.h"

#include "simhost/documents/HostText.h"
#include "simhost/documents/HostVersions.h"
#include "simhost/documents/RecordFields.h"
#include "simhost/documents/RecordFormats.h"
#include "simhost/documents/RecordTag.h"

namespace {
// An expression definition has a fixed 34-byte head, with the encoded description appended after
// it.
constexpr size_t kDescriptionOffset = 34;
} // namespace

Bytes StaffRecord(uint32_t hostVersion, uint16_t nameTextBlock) {
    Bytes record(StaffRecordSize(hostVersion), 0);
    // Offset 30 holds the number of the text block that carries the staff's name.
    WriteLittleEndian16(record, 30, nameTextBlock);
    // Layout words of the host's own that a plug-in carries without reading.
    WriteLittleEndian16(record, 94, 0x0101);
    WriteLittleEndian16(record, 98, 0x0005);
    return record;
}

Bytes TextBlockRecord(uint16_t rawTextNumber, uint16_t textType) {
    Bytes record(kTextBlockSize, 0);
    WriteLittleEndian16(record, 0, rawTextNumber);
    WriteLittleEndian16(record, 8, 100);
    WriteLittleEndian16(record, 14, 0x1A08);
    WriteLittleEndian16(record, 24, textType);
    return record;
}

// The name field runs from this offset to the record's last word.
constexpr size_t kCategoryNameOffset = 2;

Bytes CategoryRecord(uint32_t hostVersion, uint16_t id, const std::string& name) {
    Bytes record(CategoryRecordSize(hostVersion), 0);
    WriteLittleEndian16(record, 0, id);
    Bytes text = EncodeHostText(hostVersion, name);
    // The room leaves out the last word, so a longer name is cut off. For example, a 40-byte
    // record keeps at most 36 bytes of text.
    size_t room = record.size() - kCategoryNameOffset - 2;
    for (size_t i = 0; i < text.size() && i < room; ++i)
        record[kCategoryNameOffset + i] = text[i];
    // The final word is written after the name is copied, and the name never reaches it.
    WriteLittleEndian16(record, record.size() - 2, 1);
    return record;
}

Bytes ExpressionDefRecord(uint32_t hostVersion, uint16_t textBlock, uint16_t category,
                          const std::string& description, uint16_t flags) {
    Bytes record(kDescriptionOffset, 0);
    WriteLittleEndian16(record, 0, textBlock);
    WriteLittleEndian16(record, 10, flags);
    WriteLittleEndian16(record, 26, category);
    Bytes text = EncodeHostText(hostVersion, description);
    record.insert(record.end(), text.begin(), text.end());
    // A short or empty description leaves the record at 34 bytes, so it is padded with zeros up to
    // 38 bytes on a Unicode host or 36 otherwise.
    size_t minimum = IsUnicodeHost(hostVersion) ? 38 : 36;
    if (record.size() < minimum)
        record.resize(minimum, 0);
    return record;
}

std::string ExpressionDescription(uint32_t hostVersion, const Bytes& definition) {
    // A definition of exactly 34 bytes is all head and has no description.
    if (definition.size() <= kDescriptionOffset)
        return "";
    return DecodeHostText(hostVersion, definition.data() + kDescriptionOffset,
                          definition.size() - kDescriptionOffset);
}

void PutStaff(RecordStore& records, uint32_t hostVersion, int16_t number, const std::string& name) {
    // The staff number also serves as the number of its text block and raw text.
    const auto block = static_cast<uint16_t>(number);
    // A nameless staff gets only its SOIS record, which still names block 'number'.
    if (!name.empty()) {
        records.Put({SimTag("txbl"), number, 0}, EncodeHostText(hostVersion, name));
        records.Put({SimTag("SOTX"), number, 0}, TextBlockRecord(block, TextType('b', 'l')));
    }
    records.Put({SimTag("SOIS"), number, 0}, StaffRecord(hostVersion, block));
}

std::string CategoryName(uint32_t hostVersion, const Bytes& category) {
    // A 4-byte category gives an empty name; a shorter one has no room for the name field.
    if (category.size() < kCategoryNameOffset + 2)
        return "";
    return DecodeHostText(hostVersion, category.data() + kCategoryNameOffset,
                          category.size() - kCategoryNameOffset - 2);
}

Bytes StaffPercentRecord(int16_t percent) {
    Bytes record(kStaffPercentSize, 0);
    // A negative percent is stored as its two's-complement word.
    WriteLittleEndian16(record, 0, static_cast<uint16_t>(percent));
    return record;
}
