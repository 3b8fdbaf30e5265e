/*
 * Builds the test documents for scenarios: an empty score, the sample score with its data category
 * removed, and a generated score of any size. The generated score puts each staff's record in the
 * document's records and the score and set lists in part 0's records, then adds categories and
 * definitions. RenameSetBehindThePanel later changes a stored set name in place. A definition is
 * three records: raw text, a text block that refers to it by number, and the definition that
 * refers to the block.
 */
#include "simhost/documents/ScenarioScores.h"

#include <vector>

#include "simhost/documents/HostText.h"
#include "simhost/documents/RecordBuilders.h"
#include "simhost/documents/RecordFields.h"
#include "simhost/documents/RecordTag.h"
#include "simhost/documents/SampleScore.h"
#include "simhost/documents/StaffLists.h"

namespace {

constexpr uint16_t kDataCategory = 5;
constexpr uint16_t kOtherCategory = 1;
// A definition's text block number is this base plus its item, so definition item 3 uses block
// 1003 for both its raw text and its text block.
constexpr int16_t kNameTextBase = 1000;
const char* const kNameRecordText = "^font(Times New Roman)^size(12)^efx(0)QM Staff Set Panel Data";

void AddDefinition(SimDocument& document, uint32_t version, int16_t item, uint16_t category,
                   const std::string& text, const std::string& description) {
    RecordStore& records = document.Records();
    auto block = static_cast<int16_t>(kNameTextBase + item);
    records.Put({SimTag("txxp"), block, 0}, EncodeHostText(version, text));
    records.Put({SimTag("SOTX"), block, 0},
                TextBlockRecord(static_cast<uint16_t>(block), TextType('x', 'p')));
    records.Put({SimTag("SODT"), item, 0},
                ExpressionDefRecord(version, static_cast<uint16_t>(block), category, description));
}

} // namespace

SimDocument& AddEmptyScore(SimHost& host) {
    return host.AddDocument("Untitled (empty)");
}

SimDocument& AddSampleWithoutDataCategory(SimHost& host) {
    SimDocument& document = AddSampleScore(host);
    // Only the category record goes, so a later ReadScoreContents finds no category named "QM
    // Plug-in Data" and leaves every set without a name.
    document.Records().Erase({SimTag("SOMC"), static_cast<int16_t>(kSampleDataCategory), 0});
    return document;
}

SimDocument& AddGeneratedScore(SimHost& host, int staves, int definitions) {
    const uint32_t version = host.Version();
    SimDocument& document =
        host.AddDocument("Generated score of " + std::to_string(staves) + " staves");
    RecordStore& records = document.Records();
    std::vector<ListEntry> scoreOrder;
    for (int n = 1; n <= staves; ++n) {
        // Every tenth staff has no name text at all.
        PutStaff(records, version, static_cast<int16_t>(n),
                 n % 10 != 0 ? "Staff " + std::to_string(n) : "");
        // Staves go down the score by kStaffGap each, so staff 3 lies at -576.
        scoreOrder.push_back({static_cast<uint16_t>(n), -kStaffGap * (n - 1)});
    }
    RecordStore& score = document.PartRecords(0);
    WriteStaffList(score, kScoreStaffList, scoreOrder);

    // Each of the eight sets takes the next perSet staves: with 20 staves perSet is 2, set 3 holds
    // staves 5 and 6, and staves 17 to 20 are in no set. Below 8 staves no set list is written.
    const int perSet = staves / 8;
    for (int set = 1; set <= 8 && perSet > 0; ++set) {
        std::vector<ListEntry> list;
        for (int i = 0; i < perSet; ++i)
            list.push_back({static_cast<uint16_t>((set - 1) * perSet + i + 1), -kStaffGap * i});
        WriteStaffList(score, StaffSetList(set), list);
    }

    records.Put({SimTag("SOMC"), static_cast<int16_t>(kOtherCategory), 0},
                CategoryRecord(version, kOtherCategory, "Dynamics"));
    records.Put({SimTag("SOMC"), static_cast<int16_t>(kDataCategory), 0},
                CategoryRecord(version, kDataCategory, "QM Plug-in Data"));
    // Both loops share item, so with two definitions the set names take items 3 to 6.
    int16_t item = 1;
    for (int d = 0; d < definitions; ++d, ++item)
        AddDefinition(document, version, item, kOtherCategory, "mark " + std::to_string(d), "");
    // Only sets 1, 3, 5 and 7 get a stored name; the even sets are left unnamed.
    for (int set = 1; set <= 8 && perSet > 0; set += 2, ++item)
        AddDefinition(document, version, item, kDataCategory, kNameRecordText,
                      "QM Staff Set Panel " + std::to_string(set) + ":Group " +
                          std::to_string(set));
    return document;
}

// Unlike StoredName, this does not check the definition's category, so a matching description in
// any category is renamed. False when no description has the prefix.
bool RenameSetBehindThePanel(SimDocument& document, uint32_t hostVersion, int set,
                             const std::string& name) {
    const std::string prefix = "QM Staff Set Panel " + std::to_string(set) + ":";
    RecordStore& records = document.Records();
    for (const RecordAddress& at : records.AddressesOf(SimTag("SODT"))) {
        Bytes record = *records.Find(at);
        const std::string description = ExpressionDescription(hostVersion, record);
        // The colon in the prefix keeps set 1 from matching a description for a set numbered 10 or
        // above.
        if (description.compare(0, prefix.size(), prefix) != 0)
            continue;
        // The record is rebuilt from its own words at offsets 0, 26 and 10, placed where
        // AddDefinition passes the text block and category, so only the description changes.
        Bytes renamed = ExpressionDefRecord(hostVersion, ReadLittleEndian16(record, 0),
                                            ReadLittleEndian16(record, 26), prefix + name,
                                            ReadLittleEndian16(record, 10));
        records.Put(at, renamed);
        // Only the first matching definition is renamed.
        return true;
    }
    return false;
}
