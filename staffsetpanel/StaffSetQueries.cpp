/*
 * Reads staff lists entry by entry, keying NKSystemStaff records by item and sub index until a
 * load fails. It also builds the texts the panel shows for sets and staves. Set existence and
 * names are read with the score current through ScorePartCurrent, while the list readers use
 * whatever part the caller made current.
 */
#include "staffsetpanel/StaffSetQueries.h"

#include <climits>
#include <memory>

#include "framework/core/NKString.h"
#include "framework/data/NKStaff.h"
#include "framework/data/NKSystemStaff.h"
#include "staffsetpanel/ScorePartCurrent.h"
#include "staffsetpanel/StaffSetNameStore.h"
#include "staffsetpanel/StaffSetSlots.h"

bool SetExists(int32_t set) {
    ScorePartCurrent score;
    NKSystemStaff first;
    // A set counts as stored when the first entry of its list loads, so a slot with an empty list
    // has no set.
    return first.Load(StaffSetItem(set), 0);
}

StaffListEnds ReadStaffListEnds(int16_t item) {
    StaffListEnds ends;
    // sub stops at SHRT_MAX, the largest key the int16_t cast holds, so the loop ends even if
    // every load succeeds.
    for (int32_t sub = 0; sub <= SHRT_MAX; ++sub) {
        NKSystemStaff entry; // fresh each time: a short record leaves no bytes of the last one
        entry.SetKey(item, static_cast<int16_t>(sub));
        if (!entry.LoadCurrent())
            break;
        if (ends.count == 0)
            ends.first = entry.StaffNumber();
        ends.last = entry.StaffNumber();
        ++ends.count;
    }
    return ends;
}

namespace {

bool LoadEntry(int16_t item, int32_t sub, NKSystemStaff* entry) {
    entry->SetKey(item, static_cast<int16_t>(sub));
    return entry->LoadCurrent();
}

} // namespace

bool ReadWholeStaffList(int16_t item, std::vector<int16_t>* staves) {
    staves->clear();
    for (int32_t sub = 0; sub <= SHRT_MAX; ++sub) {
        NKSystemStaff entry;
        if (!LoadEntry(item, sub, &entry)) {
            NKSystemStaff again;
            return !LoadEntry(item, sub, &again);
        }
        staves->push_back(entry.StaffNumber());
    }
    // Reached only when all SHRT_MAX + 1 entries loaded.
    return true;
}

void SetNameText(NKString* target, int32_t set, NameShownIn where) {
    SetNameText(target, set, SetExists(set), where);
}

void SetNameText(NKString* target, int32_t set, bool setExists, NameShownIn where) {
    const bool inList = where == NameShownIn::kList;
    if (!setExists) {
        target->AssignNarrow(inList ? kNoSetText : "");
        return;
    }
    NKString name;
    // name starts empty, so a set without a name record keeps it empty and falls to the unnamed
    // text.
    GetSetName(&name, set);
    if (name.Length() > 0)
        target->Assign(&name);
    else
        target->AssignNarrow(inList ? kUnnamedSetText : "");
}

void StaffDisplayText(NKString* target, int16_t staff) {
    NKStaff record;
    std::unique_ptr<NKString> name;
    if (record.Load(staff))
        name.reset(record.CreateDisplayName());
    if (name && name->Length() > 0) {
        target->Assign(name.get());
        return;
    }
    // Example: staff 12 with no loadable record, or with an empty display name, shows "Staff #12".
    target->AssignNarrow("Staff #");
    target->AppendNumber(staff);
}
