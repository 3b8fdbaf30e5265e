// The staves chooser through the simulated host, on the sample score: what OK writes into the
// host's records, in how many undo steps, and what undoing gives back; and the order a set's
// staves are written in.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "simhost/documents/RecordTag.h"
#include "simhost/documents/SimDocument.h"
#include "simhost/documents/StaffLists.h"
#include "simhost/scenarios/ScenarioRunner.h"
#include "staffsetpanel/StaffChoice.h"

namespace {

// The document after every line of a run.
class DocumentAfterEachLine : public StepCheck {
public:
    void Before(ScenarioStage&, const ScenarioLine&) override {}
    bool After(ScenarioStage& stage, const ScenarioLine&, std::string&) override {
        contents.push_back(stage.Document() ? stage.Document()->Snapshot()
                                            : SimDocument::Contents{});
        steps.push_back(stage.Document() ? stage.Document()->UndoHistory().size() : 0);
        return true;
    }
    std::vector<SimDocument::Contents> contents;
    std::vector<size_t> steps;
};

std::vector<uint16_t> StavesOfSet(const SimDocument::Contents& contents, int set) {
    std::vector<uint16_t> staves;
    const auto score = contents.parts.find(0);
    if (score != contents.parts.end())
        for (const ListEntry& entry : ReadStaffList(score->second, StaffSetList(set)))
            staves.push_back(entry.staff);
    return staves;
}

// Runs the lines on a new stage; the check holds the document after each of them.
void RunLines(const std::string& lines, DocumentAfterEachLine& check) {
    ScenarioRunner runner(NK_PLUGIN_MODULE_PATH, "");
    runner.SetStepCheck(&check);
    std::string transcript;
    ASSERT_TRUE(runner.Run(ScenarioOfText(lines), transcript)) << transcript;
}

} // namespace

TEST(StaffChooser, ScatteredStavesBecomeASetInScoreOrderInOneStepThatUndoTakesBackWhole) {
    DocumentAfterEachLine check;
    RunLines("load score sample\nopen panel\nclick row 5\nkey F4\n"
             "check staff \"Violin I\"\ncheck staff \"Horn in F 2\"\ncheck staff Piccolo\n"
             "press OK in the chooser\nundo\n",
             check);
    ASSERT_EQ(9u, check.contents.size());
    const SimDocument::Contents& before = check.contents[6];
    const SimDocument::Contents& after = check.contents[7];
    // Score positions 1, 9 and 16 of the sample: Piccolo, Horn in F 2, Violin I.
    const std::vector<uint16_t> score = StavesOfSet(before, 0);
    ASSERT_EQ(20u, score.size());
    EXPECT_EQ((std::vector<uint16_t>{score[0], score[8], score[15]}), StavesOfSet(after, 5));
    EXPECT_EQ(check.steps[6] + 1, check.steps[7]);
    EXPECT_TRUE(check.contents[8] == before) << "undo gives the document back byte for byte";
}

TEST(StaffChooser, AStaffTheHostDeletesWhileTheChooserIsOpenIsNotWritten) {
    DocumentAfterEachLine check;
    RunLines("load score sample\nopen panel\nclick row 5\nkey F4\ncheck staff 1\n"
             "check staff 9\ncheck staff 16\nhost deletes staff 9\npress OK in the chooser\n",
             check);
    ASSERT_EQ(9u, check.contents.size());
    const std::vector<uint16_t> score = StavesOfSet(check.contents[6], 0);
    ASSERT_EQ(20u, score.size());
    EXPECT_EQ((std::vector<uint16_t>{score[0], score[15]}), StavesOfSet(check.contents[8], 5));
}

namespace {

// Before the line with that index, another program stores set 1 with its staves the other
// way round.
class SetReversedBehindThePanel : public DocumentAfterEachLine {
public:
    explicit SetReversedBehindThePanel(size_t line) : line_(line) {}
    void Before(ScenarioStage& stage, const ScenarioLine&) override {
        if (seen_++ != line_)
            return;
        RecordStore& score = stage.Document()->PartRecords(0);
        std::vector<ListEntry> list = ReadStaffList(score, StaffSetList(1));
        std::reverse(list.begin(), list.end());
        WriteStaffList(score, StaffSetList(1), list);
    }

private:
    size_t line_, seen_ = 0;
};

} // namespace

TEST(StaffChooser, OkOnASetStoredOutOfScoreOrderWithItsOwnStavesChangesNothing) {
    SetReversedBehindThePanel check(2);
    RunLines("load score sample\nopen panel\nclick row 1\nkey F4\npress OK in the chooser\n",
             check);
    ASSERT_EQ(5u, check.contents.size());
    EXPECT_EQ(check.steps[3], check.steps[4]) << "no undo step";
    EXPECT_TRUE(check.contents[3] == check.contents[4]);
}

namespace {

// Before the line with that index, the engraver has spaced set 1's second staff apart and
// made it smaller: its entry's distance and its size record ('dtLP', 80 %).
class SetSpacedAndSized : public DocumentAfterEachLine {
public:
    explicit SetSpacedAndSized(size_t line) : line_(line) {}
    void Before(ScenarioStage& stage, const ScenarioLine&) override {
        if (seen_++ != line_)
            return;
        RecordStore& score = stage.Document()->PartRecords(0);
        std::vector<ListEntry> list = ReadStaffList(score, StaffSetList(1));
        list[1].distance = kSpacedDistance;
        WriteStaffList(score, StaffSetList(1), list);
        sized = static_cast<int16_t>(list[1].staff);
        score.Put(SizeAddress(sized), Bytes{80, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    }
    static RecordAddress SizeAddress(int16_t staff) {
        return {SimTag("dtLP"), StaffSetList(1), staff};
    }
    static constexpr int32_t kSpacedDistance = -1000;
    int16_t sized = 0;

private:
    size_t line_, seen_ = 0;
};

} // namespace

TEST(StaffChooser, StavesThatStayInTheSetKeepTheirSpacingAndSize) {
    SetSpacedAndSized check(2);
    RunLines("load score sample\nopen panel\nclick row 1\nkey F4\ncheck staff 8\n"
             "press OK in the chooser\n",
             check);
    ASSERT_EQ(6u, check.contents.size());
    const RecordStore& score = check.contents[5].parts.at(0);
    const std::vector<ListEntry> list = ReadStaffList(score, StaffSetList(1));
    ASSERT_EQ(8u, list.size()) << "the horn was added";
    EXPECT_EQ(check.sized, list[1].staff);
    EXPECT_EQ(SetSpacedAndSized::kSpacedDistance, list[1].distance);
    const Bytes* size = score.Find(SetSpacedAndSized::SizeAddress(check.sized));
    ASSERT_NE(nullptr, size) << "the staff's size in the set is kept";
    EXPECT_EQ(80, (*size)[0]);
}

TEST(StaffChooser, CheckedStavesAreWrittenInTheScoresOrderOnceEachAndOnlyWhileItHoldsThem) {
    const std::vector<int16_t> score = {4, 2, 9, 7};
    EXPECT_EQ((std::vector<int16_t>{4, 9, 7}), InScoreOrder(score, {7, 9, 4, 9}));
    EXPECT_EQ((std::vector<int16_t>{2}), InScoreOrder(score, {12, 2}));
    EXPECT_TRUE(InScoreOrder(score, {}).empty());
}
