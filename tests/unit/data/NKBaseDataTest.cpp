// The record base classes as the concrete staff classes use them: loading, saving, enumerating
// and replacing records through the simulated host's record store, and their guards against
// hosts that misbehave or change under them.
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/NKString.h"
#include "framework/data/NKCategoryDefs.h"
#include "framework/data/NKCollectionNoInciOther.h"
#include "framework/data/NKStaff.h"
#include "framework/data/NKSystemStaves.h"
#include "shell/EntryPoints.h"
#include "simhost/documents/SampleScore.h"
#include "tests/support/FreshModule.h"
#include "tests/unit/data/StaffTestSupport.h"

using namespace stafftest;

namespace {

// LoadAll calls CreateElement once per record it finds, and At casts the stored item back to
// NKStaff.
class Staves : public __NKCollectionNoInciOther {
public:
    NKStaff* CreateElement() override { return new NKStaff; }
    NKStaff* At(int32_t i) const { return static_cast<NKStaff*>(GetItemAt(i)); }
};

// The tag under which a part's records hold the staff-set lists, one record per sub-number of a
// list item.
constexpr uint32_t kList = SimTag("SOIu");

// The staff numbers in collection order, so that a whole list can be compared at once.
std::vector<uint16_t> StaffNumbers(const NKSystemStaves& list) {
    std::vector<uint16_t> numbers;
    for (int32_t i = 0; i < list.Count(); ++i)
        numbers.push_back(static_cast<uint16_t>(list.StaffAt(i)->StaffNumber()));
    return numbers;
}

// The sub-numbers the store holds for one item of a tag, in the order ItemRecords lists them.
std::vector<int16_t> SubNumbers(const RecordStore& store, uint32_t tag, int16_t item) {
    std::vector<int16_t> subs;
    for (const auto& record : store.ItemRecords(tag, item))
        subs.push_back(record.first);
    return subs;
}

} // namespace

// Nothing loaded means nothing to save: Save and SaveNew answer false without a single host call,
// and LoadAll on an empty store answers 0.
TEST(RecordBase, ObjectsWithoutDataNeverReachTheHostWithASave) {
    HostAt h(kHost12);
    EXPECT_EQ(0, Staves().LoadAll());
    NKSystemStaves emptyList;
    EXPECT_EQ(0, emptyList.LoadAllForItem(StaffSetList(1)));
    h.host.Log().Clear();

    NKStaff fresh;
    EXPECT_FALSE(fresh.Save());
    EXPECT_FALSE(fresh.SaveNew());
    EXPECT_EQ(0u, h.host.Log().Calls().size());

    // A load that fails after a good one leaves nothing to write back.
    h.PutStaff(4, "Flute");
    NKStaff staff;
    ASSERT_TRUE(staff.Load(4));
    // Fails the next NX_LoadEData, so Reload fails and the object must drop the data it loaded
    // before.
    h.host.FailCall({"NX_LoadEData"}, 1);
    EXPECT_FALSE(staff.Reload());
    h.host.Log().Clear();
    EXPECT_FALSE(staff.Save());
    EXPECT_EQ(0u, h.host.Log().CountOf("NX_SaveEData"));
}

// Staff records at items 2, 5 and 9, each with sub-number 0. Each element keeps its own key, so
// SaveAll writes byte 40 back in place, and the store still holds exactly three records.
TEST(RecordBase, LoadAllGivesEveryElementItsOwnRecordToSaveBackTo) {
    HostAt h(kHost12);
    for (int16_t staff : {2, 5, 9})
        h.PutStaff(staff, "Viola");
    Staves staves;
    ASSERT_EQ(3, staves.LoadAll());
    const int16_t items[] = {2, 5, 9};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i], staves.At(i)->KeyItem());
        EXPECT_EQ(0, staves.At(i)->KeySub());
        staves.At(i)->Data()[40] = static_cast<unsigned char>(0x50 + i);
    }
    ASSERT_TRUE(staves.SaveAll());
    EXPECT_EQ(0x50, h.Records().Find({SimTag("SOIS"), 2, 0})->at(40));
    EXPECT_EQ(0x51, h.Records().Find({SimTag("SOIS"), 5, 0})->at(40));
    EXPECT_EQ(0x52, h.Records().Find({SimTag("SOIS"), 9, 0})->at(40));
    EXPECT_EQ(3u, h.Records().AddressesOf(SimTag("SOIS")).size());

    // SaveAll stops at the first element the host refuses.
    h.host.FailCall({"NX_SaveEData"}, 2);
    staves.At(0)->Data()[40] = 0x60;
    staves.At(2)->Data()[40] = 0x62;
    h.host.Log().Clear();
    EXPECT_FALSE(staves.SaveAll());
    EXPECT_EQ(2u, h.host.Log().CountOf("NX_SaveEData"));
    EXPECT_EQ(0x60, h.Records().Find({SimTag("SOIS"), 2, 0})->at(40));
    EXPECT_EQ(0x52, h.Records().Find({SimTag("SOIS"), 9, 0})->at(40));
}

// With tagOverride set, LoadAll reads only the SOIx records (items 3 and 4) and ignores the SOIS
// record of item 1. SaveAll writes back under SOIx and creates nothing under SOIS.
TEST(RecordBase, CollectionTagOverrideLoadsAndSavesUnderThatTag) {
    HostAt h(kHost12);
    const uint32_t other = SimTag("SOIx");
    h.PutStaff(1, "Oboe");
    h.Records().Put({other, 3, 0}, StaffRecord(kHost12, 7));
    h.Records().Put({other, 4, 0}, StaffRecord(kHost12, 8));

    Staves staves;
    staves.tagOverride = other;
    ASSERT_EQ(2, staves.LoadAll());
    EXPECT_EQ(3, staves.At(0)->KeyItem());
    EXPECT_EQ(8, staves.At(1)->NameTextBlock());
    staves.At(1)->Data()[50] = 0x77;
    ASSERT_TRUE(staves.SaveAll());
    EXPECT_EQ(0x77, h.Records().Find({other, 4, 0})->at(50));
    EXPECT_EQ(nullptr, h.Records().Find({SimTag("SOIS"), 4, 0}));

    // Lists under an overriding tag live wherever the host keeps that tag: here with the
    // document's records, not the part's.
    h.Records().Put({other, StaffSetList(1), 0}, StaffListEntry(6, 0));
    h.Records().Put({other, StaffSetList(1), 1}, StaffListEntry(8, -288));
    NKSystemStaves list;
    list.tagOverride = other;
    ASSERT_EQ(2, list.LoadAllForItem(StaffSetList(1)));
    EXPECT_EQ((std::vector<uint16_t>{6, 8}), StaffNumbers(list));
    list.RemoveAt(0);
    ASSERT_TRUE(list.SaveAllForItem(StaffSetList(1)));
    EXPECT_EQ((std::vector<int16_t>{0}), SubNumbers(h.Records(), other, StaffSetList(1)));
    EXPECT_EQ(8, ReadLittleEndian16(*h.Records().Find({other, StaffSetList(1), 0}), 0));
    EXPECT_TRUE(h.Part(0).ItemRecords(kList, StaffSetList(1)).empty());
}

// Sub-numbers 0, 1, 2 and 4 are present; the missing 3 ends the read at three entries, so staff 9
// at sub-number 4 is never loaded.
TEST(RecordBase, LoadAllForItemReadsSubNumbersUpToTheFirstGap) {
    HostAt h(kHost12);
    RecordStore& part = h.Part(0);
    part.Put({kList, StaffSetList(1), 0}, StaffListEntry(3, 0));
    part.Put({kList, StaffSetList(1), 1}, StaffListEntry(1, -288));
    part.Put({kList, StaffSetList(1), 2}, StaffListEntry(7, -576));
    part.Put({kList, StaffSetList(1), 4}, StaffListEntry(9, -864));
    part.Put({kList, StaffSetList(2), 0}, StaffListEntry(2, 0));

    NKSystemStaves list;
    ASSERT_EQ(3, list.LoadAllForItem(StaffSetList(1)));
    EXPECT_EQ((std::vector<uint16_t>{3, 1, 7}), StaffNumbers(list));
    // The third entry keeps its distance of -576 and its sub-number 2 as its key.
    EXPECT_EQ(-576, list.StaffAt(2)->Distance());
    EXPECT_EQ(2, list.StaffAt(2)->KeySub());

    // Loading again replaces, never appends.
    ASSERT_EQ(1, list.LoadAllForItem(StaffSetList(2)));
    EXPECT_EQ((std::vector<uint16_t>{2}), StaffNumbers(list));
}

// Set 1 has no sub-number 0, so deleting finds nothing, answers true and makes no NX_DeleteEData
// call at all.
TEST(RecordBase, DeleteAllForItemStartsFromSubNumberZero) {
    HostAt h(kHost12);
    RecordStore& part = h.Part(0);
    part.Put({kList, StaffSetList(1), 1}, StaffListEntry(3, 0));
    part.Put({kList, StaffSetList(1), 2}, StaffListEntry(4, 0));
    NKSystemStaves list;
    EXPECT_TRUE(list.DeleteAllForItem(StaffSetList(1)));
    EXPECT_EQ((std::vector<int16_t>{1, 2}), SubNumbers(part, kList, StaffSetList(1)));
    EXPECT_EQ(0u, h.host.Log().CountOf("NX_DeleteEData"));

    // Sub-numbers 0 to 2 form the list and are deleted; sub-number 5 lies past the gap and
    // survives, and set 1 is untouched.
    WriteStaffList(part, StaffSetList(2), {{1, 0}, {2, -288}, {3, -576}});
    part.Put({kList, StaffSetList(2), 5}, StaffListEntry(8, 0)); // behind a gap: not the list's
    EXPECT_TRUE(list.DeleteAllForItem(StaffSetList(2)));
    EXPECT_EQ((std::vector<int16_t>{5}), SubNumbers(part, kList, StaffSetList(2)));
    EXPECT_EQ((std::vector<int16_t>{1, 2}), SubNumbers(part, kList, StaffSetList(1)));

    // From the top down: a refused delete leaves the lower entries in place.
    WriteStaffList(part, StaffSetList(3), {{1, 0}, {2, -288}, {3, -576}});
    // Deletion runs from sub-number 2 down. The second delete (sub-number 1) is refused, so
    // sub-numbers 0 and 1 remain and the call answers false.
    h.host.FailCall({"NX_DeleteEData"}, 2);
    EXPECT_FALSE(list.DeleteAllForItem(StaffSetList(3)));
    EXPECT_EQ((std::vector<int16_t>{0, 1}), SubNumbers(part, kList, StaffSetList(3)));
}

TEST(RecordBase, SaveAllForItemMakesTheHostListEqualToTheCollection) {
    HostAt h(kHost12);
    RecordStore& part = h.Part(0);
    WriteStaffList(part, StaffSetList(4), {{1, 0}, {2, -288}, {3, -576}, {4, -864}});
    WriteStaffList(part, StaffSetList(5), {{6, 0}});

    NKSystemStaves list;
    ASSERT_EQ(4, list.LoadAllForItem(StaffSetList(4)));
    // RemoveAt(0) leaves staves 2, 3 and 4; RemoveAt(1) then removes staff 3, so staves 2 and 4
    // are saved at sub-numbers 0 and 1 with their distances.
    list.RemoveAt(0);
    list.RemoveAt(1);
    ASSERT_TRUE(list.SaveAllForItem(StaffSetList(4)));
    EXPECT_EQ((std::vector<ListEntry>{{2, -288}, {4, -864}}), ReadStaffList(part, StaffSetList(4)));
    EXPECT_EQ((std::vector<int16_t>{0, 1}), SubNumbers(part, kList, StaffSetList(4)));

    // Saving an empty collection clears set 4 and leaves set 5 alone.
    NKSystemStaves empty;
    EXPECT_TRUE(empty.SaveAllForItem(StaffSetList(4)));
    EXPECT_TRUE(ReadStaffList(part, StaffSetList(4)).empty());
    EXPECT_EQ(1u, ReadStaffList(part, StaffSetList(5)).size());

    // When the old entries cannot be removed, nothing new is written.
    ASSERT_EQ(1, list.LoadAllForItem(StaffSetList(5)));
    // The first delete fails, so the save stops before any NX_CreateEData call.
    h.host.FailCall({"NX_DeleteEData"}, 1);
    h.host.Log().Clear();
    EXPECT_FALSE(list.SaveAllForItem(StaffSetList(5)));
    EXPECT_EQ(0u, h.host.Log().CountOf("NX_CreateEData"));
}

// LoadFirst lands on the record at sub-number 2, but a staff reloads from sub-number 0 of its item
// and so reads name block 50 rather than 52.
TEST(RecordBase, ReloadKeepsTheAddressingOfItsClass) {
    HostAt h(kHost12);
    // The host's enumeration can land on a staff record with a sub-number; a staff record is
    // one per item, so reloading it means sub-number 0.
    h.Records().Put({SimTag("SOIS"), 5, 2}, StaffRecord(kHost12, 52));
    NKStaff staff;
    ASSERT_TRUE(staff.LoadFirst());
    EXPECT_EQ(2, staff.KeySub());
    EXPECT_EQ(52, staff.NameTextBlock());
    h.Records().Put({SimTag("SOIS"), 5, 0}, StaffRecord(kHost12, 50));
    ASSERT_TRUE(staff.Reload());
    EXPECT_EQ(0, staff.KeySub());
    EXPECT_EQ(50, staff.NameTextBlock());

    WriteStaffList(h.Part(0), StaffSetList(1), {{1, 0}, {2, -288}, {3, -576}});
    NKSystemStaff entry;
    ASSERT_TRUE(entry.Load(StaffSetList(1), 2));
    // After the list is rewritten, sub-number 2 holds staff 8. Reload reads the same sub-number,
    // and the dtLP companion keyed by the list item and staff 8 gives staffPercent 80.
    WriteStaffList(h.Part(0), StaffSetList(1), {{1, 0}, {2, -288}, {8, -600}});
    h.Part(0).Put({SimTag("dtLP"), StaffSetList(1), 8}, StaffPercentRecord(80));
    ASSERT_TRUE(entry.Reload());
    EXPECT_EQ(2, entry.KeySub());
    EXPECT_EQ(8, entry.StaffNumber());
    EXPECT_EQ(-600, entry.Distance());
    EXPECT_EQ(80, entry.staffPercent);
}

// The host reports loads longer than the real layout. The staff record is padded to 200 bytes, yet
// both saves write only the first 136 bytes, whether the data was loaded or copied with
// CopyDataFrom.
TEST(RecordBase, AHostThatOverReportsCannotMakeASaveReachPastTheRecord) {
    HostAt h(kHost12);
    h.host.SetOverReportingLoads(true);
    Bytes longStaff = StaffRecord(kHost12, 9);
    longStaff.resize(200, 0xCD);
    h.Records().Put({SimTag("SOIS"), 3, 0}, longStaff);
    Bytes longEntry = StaffListEntry(3, -288);
    longEntry.resize(40, 0xCD);
    h.Part(0).Put({kList, StaffSetList(1), 0}, longEntry);
    Bytes longCompanion = StaffPercentRecord(90);
    longCompanion.resize(32, 0xCD);
    h.Part(0).Put({SimTag("dtLP"), StaffSetList(1), 3}, longCompanion);

    NKStaff staff;
    ASSERT_TRUE(staff.Load(3));
    ASSERT_TRUE(staff.SaveAs(4));
    NKStaff copy;
    copy.CopyDataFrom(&staff);
    ASSERT_TRUE(copy.SaveAs(5));
    for (int16_t item : {4, 5}) {
        const Bytes* saved = h.Records().Find({SimTag("SOIS"), item, 0});
        ASSERT_NE(nullptr, saved);
        EXPECT_EQ(Bytes(longStaff.begin(), longStaff.begin() + 136), *saved);
    }

    NKSystemStaves list;
    ASSERT_EQ(1, list.LoadAllForItem(StaffSetList(1)));
    EXPECT_EQ(90, list.StaffAt(0)->staffPercent);
    // The list entry is saved as 24 bytes, and its companion equals the unpadded
    // StaffPercentRecord(90).
    ASSERT_TRUE(list.SaveAllForItem(StaffSetList(2)));
    EXPECT_EQ(24u, h.Part(0).Find({kList, StaffSetList(2), 0})->size());
    EXPECT_EQ(StaffPercentRecord(90), *h.Part(0).Find({SimTag("dtLP"), StaffSetList(2), 3}));
}

// NX_NextEData is scripted to answer 1 while the key stays where it is. The category walk must
// stop after category 1 instead of looping, and LoadFirst for a staff must fail.
TEST(RecordGuards, AHostThatDoesNotMoveTheKeyEndsTheEnumeration) {
    FreshModule fresh;
    SimHost host(0x12050000);
    AddSampleScore(host);
    // Answers success without moving the key forward.
    host.ScriptResult("NX_NextEData", 1);
    NKCategoryDefs categories;
    EXPECT_EQ(1, categories.LoadAll()) << "category 1, then the walk stops";
    NKStaff staff;
    EXPECT_FALSE(staff.LoadFirst());
}

// The staff is first loaded under the 0x10FFFFFF host's 114-byte layout. After a new host and a
// module reset, loading it again must use the 136-byte layout and still build the right display
// name.
TEST(RecordGuards, AStaffLoadedAgainAfterTheHostVersionChangedUsesTheNewLayout) {
    FreshModule fresh;
    auto host = std::make_unique<SimHost>(0x10FFFFFF);
    AddSampleScore(*host);
    VarluneExtensionVersion(0x10FFFFFF);
    NKStaff staff;
    ASSERT_TRUE(staff.Load(4)); // 114 bytes
    host.reset();
    host = std::make_unique<SimHost>(0x12050000);
    FreshModule::Reset(); // a new host process: the plug-in binds to it afresh
    AddSampleScore(*host);
    VarluneExtensionVersion(0x12050000);
    ASSERT_TRUE(staff.Load(4)); // 136 bytes, into the 136-byte area (ASan watches)
    std::unique_ptr<NKString> name(staff.CreateDisplayName());
    EXPECT_EQ(u"Clarinet in B\u266D 1", std::u16string(name->WideText()));
}
