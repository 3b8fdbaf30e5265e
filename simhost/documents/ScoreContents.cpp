/*
 * Reads what a staff-set panel shows from a document: how many staves the score lists, each set's
 * staff names and each set's stored name. It then lays these out as panel rows. ReadScoreContents
 * takes the lists from part 0's records and names each staff through StaffText. It finds the data
 * category by its name, and each set's name from that category's definitions.
 */
#include "simhost/documents/ScoreContents.h"

#include "simhost/documents/HostVersions.h"
#include "simhost/documents/RecordBuilders.h"
#include "simhost/documents/RecordFields.h"
#include "simhost/documents/RecordTag.h"
#include "simhost/documents/StaffLists.h"
#include "simhost/documents/StaffNames.h"

namespace {

// Where a staff record holds the number of its name's text block; IndexOfNames reads the same
// place.
constexpr size_t kNameTextBlockOffset = 30;

// Each search resumes after the inserted text, so a replacement that contains from is not replaced
// again.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// On a Unicode host the name may gain a rank when several staves share it, as NumberedStaffName
// does. Otherwise flat and sharp signs become "b" and "#". A missing record, a missing text or an
// empty name gives "Staff #n", for example "Staff #10".
std::string StaffText(const SimDocument& document, uint32_t hostVersion, uint16_t staff) {
    const auto item = static_cast<int16_t>(staff);
    const Bytes* record = document.Records().Find({SimTag("SOIS"), item, 0});
    std::optional<std::string> name;
    if (record) {
        const auto block = static_cast<int16_t>(ReadLittleEndian16(*record, kNameTextBlockOffset));
        if (IsUnicodeHost(hostVersion)) {
            name = NumberedStaffName(document, hostVersion, block, item);
        } else if (auto text = TextBlockText(document, hostVersion, block)) {
            name = Replaced(Replaced(HostPlainText(*text), "\u266D", "b"), "\u266F", "#");
        }
    }
    return name && !name->empty() ? *name : "Staff #" + std::to_string(staff);
}

// The category's id, or nothing when no category has that name.
std::optional<uint16_t> CategoryNamed(const SimDocument& document, uint32_t hostVersion,
                                      const std::string& wanted) {
    // The first category in address order with that name wins; its id is read from offset 0.
    for (const RecordAddress& at : document.Records().AddressesOf(SimTag("SOMC")))
        if (CategoryName(hostVersion, *document.Records().Find(at)) == wanted)
            return ReadLittleEndian16(*document.Records().Find(at), 0);
    return std::nullopt;
}

// The first definition of that category whose description starts with the prefix gives the rest of
// its description, which may be empty.
std::optional<std::string> StoredName(const SimDocument& document, uint32_t hostVersion,
                                      uint16_t category, int set) {
    const std::string prefix = "QM Staff Set Panel " + std::to_string(set) + ":";
    for (const RecordAddress& at : document.Records().AddressesOf(SimTag("SODT"))) {
        const Bytes& record = *document.Records().Find(at);
        if (ReadLittleEndian16(record, 26) != category)
            continue;
        const std::string description = ExpressionDescription(hostVersion, record);
        if (description.compare(0, prefix.size(), prefix) == 0)
            return description.substr(prefix.size());
    }
    return std::nullopt;
}

} // namespace

// Without part 0's records the contents come back as default-constructed.
ScoreContents ReadScoreContents(const SimDocument& document, uint32_t hostVersion) {
    ScoreContents contents;
    const RecordStore* score = document.FindPartRecords(0);
    if (!score)
        return contents;
    contents.staves = ReadStaffList(*score, kScoreStaffList).size();
    // The category is found by name rather than by a fixed id, so a document that lacks it reads
    // with no set names.
    const auto category = CategoryNamed(document, hostVersion, "QM Plug-in Data");
    for (int set = 1; set <= 8; ++set) {
        StaffSetContents& contentsOfSet = contents.sets[static_cast<size_t>(set - 1)];
        for (const ListEntry& entry : ReadStaffList(*score, StaffSetList(set)))
            contentsOfSet.staves.push_back(StaffText(document, hostVersion, entry.staff));
        // Without the category, every set's name stays unset.
        if (category)
            contentsOfSet.name = StoredName(document, hostVersion, *category, set);
    }
    return contents;
}

std::vector<std::string> ScoreStaffNames(const SimDocument& document, uint32_t hostVersion) {
    std::vector<std::string> names;
    if (const RecordStore* score = document.FindPartRecords(0))
        for (const ListEntry& entry : ReadStaffList(*score, kScoreStaffList))
            names.push_back(StaffText(document, hostVersion, entry.staff));
    return names;
}

// The first row stands for the whole score. A set without staves shows dashes even when it has a
// name, and an empty or missing name shows "(No Name)". For example, a set in slot 3 with staves
// "Staff 5" and "Staff 6" named "Group 3" gives {"3", "Group 3", "2", "Staff 5", "Staff 6"}.
std::vector<std::vector<std::string>> PanelRowsOf(const ScoreContents& contents) {
    std::vector<std::vector<std::string>> rows{
        {"-", "All Staves", std::to_string(contents.staves), "", ""}};
    for (size_t slot = 0; slot < contents.sets.size(); ++slot) {
        const StaffSetContents& set = contents.sets[slot];
        const std::string number = std::to_string(slot + 1);
        if (set.staves.empty()) {
            rows.push_back({number, "-", "-", "-", "-"});
            continue;
        }
        const std::string name = set.name && !set.name->empty() ? *set.name : "(No Name)";
        rows.push_back({number, name, std::to_string(set.staves.size()), set.staves.front(),
                        set.staves.back()});
    }
    return rows;
}
