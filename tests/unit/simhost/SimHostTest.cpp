// The simulated host's own rules, on which every test through it relies: how records are
// created, walked and compared, and what the sample score holds.
#include <gtest/gtest.h>

#include "simhost/documents/RecordTag.h"
#include "simhost/documents/SampleScore.h"
#include "simhost/documents/StaffLists.h"
#include "simhost/documents/StaffNames.h"
#include "simhost/hostfunctions/SimHost.h"

// Item -1 asks the store to pick a number: first 1, then 5 after 4 was put, so it picks one above
// the highest item and does not fill the gap at 2. Inside one item, instance -1 numbers from 0. An
// existing explicit key is refused. The walk starts after the given address and ends at the tag's
// last record.
TEST(SimulatedHost, RecordStoreNumbersNewRecordsAndWalksInKeyOrder) {
    RecordStore store;
    const uint32_t tag = SimTag("SODT");
    EXPECT_EQ((RecordAddress{tag, 1, 0}), *store.Create({tag, -1, -1}, {1}));
    store.Put({tag, 4, 0}, {4});
    EXPECT_EQ((RecordAddress{tag, 5, 0}), *store.Create({tag, -1, -1}, {5}));
    EXPECT_FALSE(store.Create({tag, 4, 0}, {9})) << "an explicit key that exists is refused";

    const uint32_t list = SimTag("SOIu");
    EXPECT_EQ((RecordAddress{list, -36, 0}), *store.Create({list, -36, -1}, {}));
    EXPECT_EQ((RecordAddress{list, -36, 1}), *store.Create({list, -36, -1}, {}));

    std::vector<int16_t> walked;
    for (auto at = store.Next({tag, 0, 0}); at; at = store.Next(*at))
        walked.push_back(at->item);
    EXPECT_EQ((std::vector<int16_t>{1, 4, 5}), walked) << "the walk stays within the tag";

    // A copy compares equal. Changing the bytes of one record in it must make the two stores
    // differ.
    RecordStore copy = store;
    EXPECT_TRUE(copy == store);
    copy.Put({tag, 4, 0}, {44});
    EXPECT_TRUE(copy != store) << "a changed byte makes the stores differ";
}

// The same contents are checked under two host versions. On the sample: part 0's score list has 20
// staves and part 1's has one; the named set holds 7; the unnamed set holds 5, the first at
// distance 0 and the fifth at -1152. Plain text drops caret commands, turns `^^` into one caret,
// turns `^sharp()` into a sharp sign, and drops a command left unclosed.
TEST(SimulatedHost, SampleScoreKeepsStaffListsPerPartAndNumbersSharedNames) {
    for (uint32_t version : {0x10FFFFFFu, 0x12050000u}) {
        SimHost host(version);
        SimDocument& score = AddSampleScore(host);
        EXPECT_EQ(20u, ReadStaffList(score.PartRecords(0), 0).size());
        EXPECT_EQ(1u, ReadStaffList(score.PartRecords(1), 0).size());
        EXPECT_EQ(7u, ReadStaffList(score.PartRecords(0), StaffSetList(kSampleNamedSet)).size());
        auto strings = ReadStaffList(score.PartRecords(0), StaffSetList(kSampleUnnamedSet));
        ASSERT_EQ(5u, strings.size());
        EXPECT_EQ(0, strings[0].distance);
        EXPECT_EQ((ListEntry{18, -4 * 288}), strings[4]);
        EXPECT_EQ("Clarinet in B\u266D 2", *NumberedStaffName(score, version, 5, 5));
        EXPECT_EQ("Oboe", *NumberedStaffName(score, version, 3, 3));
    }
    EXPECT_EQ("A^B \u266Fx", HostPlainText("^fontTxt(Arial)A^^B ^sharp()x^size("));
}

TEST(SimulatedHost, ShortRecordsReadAsZeroFilledNeverEndingTheHost) {
    // A damaged list entry of 9 bytes: the staff is there, the distance's last 3 bytes are not.
    RecordStore part;
    // A record shorter than an entry reads as if padded with zeros rather than failing. The empty
    // second record reads as staff 0 at distance 0.
    part.Put({SimTag("SOIu"), 0, 0}, {7, 0, 0, 0, 0, 0, 0, 0, 0x10});
    part.Put({SimTag("SOIu"), 0, 1}, {});
    EXPECT_EQ((std::vector<ListEntry>{{7, 0x10}, {0, 0}}), ReadStaffList(part, 0));
}

// An edit is cancelled after erasing one record and adding another. The cancel must restore the
// snapshot exactly and leave no undo step. An ended edit adds one step named by the start's text.
// Undo and redo must each land on the exact snapshot, and a second redo must fail.
TEST(SimulatedHost, EditsCancelExactlyAndUndoAsOneNamedStep) {
    SimHost host(0x12050000);
    SimDocument& score = AddSampleScore(host);
    const SimDocument::Contents original = score.Snapshot();

    ASSERT_TRUE(score.StartEdit("Staff Set Panel"));
    EXPECT_FALSE(score.StartEdit("nested")) << "one edit at a time";
    score.PartRecords(0).Erase({SimTag("SOIu"), StaffSetList(kSampleNamedSet), 0});
    score.Records().Put({SimTag("SODT"), 9, 0}, {1, 2, 3});
    ASSERT_TRUE(score.CancelEdit());
    EXPECT_TRUE(score.Snapshot() == original);
    EXPECT_TRUE(score.UndoHistory().empty());

    ASSERT_TRUE(score.StartEdit("Staff Set Panel"));
    score.PartRecords(0).Erase({SimTag("SOIu"), StaffSetList(kSampleNamedSet), 0});
    ASSERT_TRUE(score.EndEdit());
    const SimDocument::Contents changed = score.Snapshot();
    EXPECT_EQ(std::vector<std::string>{"Staff Set Panel"}, score.UndoHistory());
    ASSERT_TRUE(score.Undo());
    EXPECT_TRUE(score.Snapshot() == original);
    ASSERT_TRUE(score.Redo());
    EXPECT_TRUE(score.Snapshot() == changed);
    EXPECT_FALSE(score.Redo());
}

// The host answers slot questions from an index of the list: every change of the list,
// also one taken back by undo, must show in the next answer.
TEST(SimulatedHost, SlotAnswersFollowEveryChangeOfTheList) {
    // Slots count from 1, and the first listing of a staff wins. A staff not in the list, a slot
    // past the end (4 of 3), and another list all answer 0. After the edit and again after undo,
    // the answers must follow the list. After the move, the emptied source answers 0 and the moved
    // store still answers 1.
    SimHost host;
    SimDocument& score = host.AddDocument("Slots");
    RecordStore& part = score.PartRecords(0);
    WriteStaffList(part, 0, {{7, 0}, {8, -288}, {7, -576}});
    StaffSlots& slots = host.Slots();
    EXPECT_EQ(1, slots.SlotOf(part, 0, 7)) << "a staff listed twice is in its first slot";
    EXPECT_EQ(8, slots.StaffIn(part, 0, 2));
    EXPECT_EQ(0, slots.StaffIn(part, 0, 4));
    EXPECT_EQ(0, slots.SlotOf(part, 0, 9));
    EXPECT_EQ(0, slots.SlotOf(part, 1, 7)) << "another list";

    ASSERT_TRUE(score.StartEdit("Reorder"));
    WriteStaffList(part, 0, {{9, 0}, {8, -288}});
    ASSERT_TRUE(score.EndEdit());
    EXPECT_EQ(1, slots.SlotOf(part, 0, 9));
    EXPECT_EQ(0, slots.SlotOf(part, 0, 7));
    ASSERT_TRUE(score.Undo());
    EXPECT_EQ(1, slots.SlotOf(score.PartRecords(0), 0, 7));
    EXPECT_EQ(0, slots.SlotOf(score.PartRecords(0), 0, 9));

    RecordStore moved = std::move(score.PartRecords(0));
    EXPECT_EQ(0, slots.SlotOf(score.PartRecords(0), 0, 7)) << "the store moved from is empty";
    EXPECT_EQ(1, slots.SlotOf(moved, 0, 7));
}
