// Staff list entries, their companion records and the part their lists belong to.
#include <gtest/gtest.h>

#include "framework/data/NKPart.h"
#include "framework/data/NKSystemStaves.h"
#include "tests/unit/data/StaffTestSupport.h"

using namespace stafftest;

namespace {

// kList tags the staff list entries, keyed by list item and slot; kCompanion tags their companion
// records, keyed by list item and staff number.
constexpr uint32_t kList = SimTag("SOIu");
constexpr uint32_t kCompanion = SimTag("dtLP");

} // namespace

TEST(SystemStaff, ListsAreReadFromTheCurrentPart) {
    HostAt h(kHost12);
    WriteStaffList(h.Part(0), StaffSetList(1), {{1, 0}, {2, -288}, {3, -576}});
    WriteStaffList(h.Part(4), StaffSetList(1), {{7, 0}});
    // Part 4 becomes current, so the next load reads part 4's one-entry list rather than part 0's.
    ASSERT_TRUE(h.doc.SetCurrentPart(4));

    NKSystemStaves partList;
    ASSERT_EQ(1, partList.LoadAllForItem(StaffSetList(1)));
    EXPECT_EQ(7, partList.StaffAt(0)->StaffNumber());

    NKPart score(0);
    // Between SwitchTo and SwitchBack, loads and saves go to part 0; the check below shows that
    // part 4 is current again afterwards.
    score.SwitchTo();
    NKSystemStaves scoreList;
    ASSERT_EQ(3, scoreList.LoadAllForItem(StaffSetList(1)));
    EXPECT_EQ(2, scoreList.StaffAt(1)->StaffNumber());
    EXPECT_EQ(-576, scoreList.StaffAt(2)->Distance());
    scoreList.RemoveAt(0);
    ASSERT_TRUE(scoreList.SaveAllForItem(StaffSetList(1)));
    score.SwitchBack();

    EXPECT_EQ(4, h.doc.CurrentPart());
    EXPECT_EQ((std::vector<ListEntry>{{2, -288}, {3, -576}}),
              ReadStaffList(h.Part(0), StaffSetList(1)));
    EXPECT_EQ((std::vector<ListEntry>{{7, 0}}), ReadStaffList(h.Part(4), StaffSetList(1)));
}

TEST(SystemStaff, CompanionValueIsReadForStaffSetListsOnly) {
    HostAt h(kHost12);
    RecordStore& part = h.Part(0);
    WriteStaffList(part, StaffSetList(2), {{4, 0}, {5, -300}, {6, -600}});
    // Companions are keyed by staff number, so staff 4 gets 75 and staff 5 gets -5, while staff 6
    // has none and loads as the default 100.
    part.Put({kCompanion, StaffSetList(2), 4}, StaffPercentRecord(75));
    part.Put({kCompanion, StaffSetList(2), 5}, StaffPercentRecord(-5));
    WriteStaffList(part, 0, {{4, 0}});
    part.Put({kCompanion, 0, 4}, StaffPercentRecord(60));

    NKSystemStaff entry;
    ASSERT_TRUE(entry.Load(StaffSetList(2), 0));
    EXPECT_EQ(75, entry.staffPercent);
    ASSERT_TRUE(entry.Load(StaffSetList(2), 1));
    EXPECT_EQ(-5, entry.staffPercent);
    ASSERT_TRUE(entry.Load(StaffSetList(2), 2));
    EXPECT_EQ(100, entry.staffPercent);

    h.host.Log().Clear();
    // The main list ignores its companion of 60: only one load call is made, the one for the entry
    // itself.
    ASSERT_TRUE(entry.Load(0, 0));
    EXPECT_EQ(100, entry.staffPercent);
    EXPECT_EQ(1u, h.host.Log().CountOf("NX_LoadEData"));

    // A companion the host cannot give does not fail the entry.
    h.host.FailCall({"NX_LoadEData"}, 2);
    ASSERT_TRUE(entry.Load(StaffSetList(2), 0));
    EXPECT_EQ(100, entry.staffPercent);

    // Copies carry the value, except from the main list, whose entries have none.
    ASSERT_TRUE(entry.Load(StaffSetList(2), 0));
    NKSystemStaff copy;
    copy.CopyDataFrom(&entry);
    EXPECT_EQ(75, copy.staffPercent);
    EXPECT_EQ(4, copy.StaffNumber());
    ASSERT_TRUE(entry.Load(0, 0));
    // Even a value set by hand on a main-list entry is not copied; the copy falls back to 100.
    entry.staffPercent = 60;
    copy.CopyDataFrom(&entry);
    EXPECT_EQ(100, copy.staffPercent);
}

TEST(SystemStaff, SavesWriteOrRemoveTheCompanion) {
    HostAt h(kHost12);
    RecordStore& part = h.Part(0);
    WriteStaffList(part, StaffSetList(3), {{4, 0}, {5, -300}});
    part.Put({kCompanion, StaffSetList(3), 4}, StaffPercentRecord(75));

    NKSystemStaff entry;
    ASSERT_TRUE(entry.Load(StaffSetList(3), 0));
    // Saving the default 100 deletes the companion instead of storing it.
    entry.staffPercent = 100;
    ASSERT_TRUE(entry.Save());
    EXPECT_EQ(nullptr, part.Find({kCompanion, StaffSetList(3), 4}));

    ASSERT_TRUE(entry.Load(StaffSetList(3), 1));
    entry.staffPercent = 75;
    // SaveNew starts set 4's list with this entry at sub 0 and writes its companion under staff 5.
    ASSERT_TRUE(entry.SaveNew(StaffSetList(4)));
    EXPECT_EQ(0, entry.KeySub());
    EXPECT_EQ(StaffPercentRecord(75), *part.Find({kCompanion, StaffSetList(4), 5}));
    EXPECT_EQ((std::vector<ListEntry>{{5, -300}}), ReadStaffList(part, StaffSetList(4)));

    // Only the low 16 bits are stored.
    entry.staffPercent = 0x12345;
    ASSERT_TRUE(entry.Save());
    EXPECT_EQ(0x2345, ReadLittleEndian16(*part.Find({kCompanion, StaffSetList(4), 5}), 0));

    // The entry is written even when its companion is not; the save still fails.
    entry.SetDistance(-1000);
    entry.staffPercent = 50;
    // The second save call, the companion's, fails: the new distance at byte 8 of the entry is
    // kept, the old companion value stays, and Save reports false.
    h.host.FailCall({"NX_SaveEData"}, 2);
    EXPECT_FALSE(entry.Save());
    EXPECT_EQ(-1000, ReadLittleEndian32(*part.Find({kList, StaffSetList(4), 0}), 8));
    EXPECT_EQ(0x2345, ReadLittleEndian16(*part.Find({kCompanion, StaffSetList(4), 5}), 0));

    // A refused entry leaves the companion alone.
    h.host.FailCall({"NX_SaveEData"}, 1);
    EXPECT_FALSE(entry.Save());
    EXPECT_EQ(0x2345, ReadLittleEndian16(*part.Find({kCompanion, StaffSetList(4), 5}), 0));

    // The main list has no companions to remove.
    NKSystemStaff mainEntry;
    // A new entry for staff 4 with distance 0; saving it to list 0 must make no delete call for a
    // companion.
    mainEntry.SetStaffNumber(4);
    h.host.Log().Clear();
    ASSERT_TRUE(mainEntry.SaveNew(0));
    EXPECT_EQ(0u, h.host.Log().CountOf("NX_DeleteEData"));
    EXPECT_EQ((std::vector<ListEntry>{{4, 0}}), ReadStaffList(part, 0));
}

TEST(SystemStaff, ListRoundTripCarriesEntryBytesAndNothingElse) {
    HostAt h(kHost12);
    RecordStore& part = h.Part(0);
    Bytes first = StaffListEntry(2, 0);
    for (size_t i = 12; i < 24; ++i)
        first[i] = static_cast<unsigned char>(0xE0 + i);
    first[3] = 0x44;
    Bytes shortEntry = StaffListEntry(3, -288);
    // An entry cut to 16 bytes, which the saved copy must pad with zeros up to 24.
    shortEntry.resize(16);
    part.Put({kList, StaffSetList(1), 0}, first);
    part.Put({kList, StaffSetList(1), 1}, shortEntry);

    NKSystemStaves list;
    ASSERT_EQ(2, list.LoadAllForItem(StaffSetList(1)));
    ASSERT_TRUE(list.SaveAllForItem(StaffSetList(2)));
    EXPECT_EQ(first, *part.Find({kList, StaffSetList(2), 0}));
    // The short entry must not inherit the bytes the first one left behind.
    Bytes padded = shortEntry;
    padded.resize(24, 0);
    EXPECT_EQ(padded, *part.Find({kList, StaffSetList(2), 1}));
}

TEST(SystemStaves, FindStaffGivesTheFirstEntryForTheStaff) {
    HostAt h(kHost12);
    NKSystemStaves list;
    EXPECT_EQ(nullptr, list.FindStaff(5));
    // Staff 5 appears twice in this list, so the lookup must return its first slot.
    WriteStaffList(h.Part(0), StaffSetList(1), {{5, 0}, {8, -288}, {5, -576}});
    ASSERT_EQ(3, list.LoadAllForItem(StaffSetList(1)));
    EXPECT_EQ(list.StaffAt(0), list.FindStaff(5));
    EXPECT_EQ(list.StaffAt(1), list.FindStaff(8));
    EXPECT_EQ(nullptr, list.FindStaff(9));
    // Neither 9 nor 0 is in the list, so both lookups return null.
    EXPECT_EQ(nullptr, list.FindStaff(0));
}
