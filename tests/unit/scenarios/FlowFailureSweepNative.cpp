// Every host call a user's flow makes, made to fail in turn: opening the panel, a tick, an
// activation, each button with each answer, a double-click, closing, the host unloading the
// plug-in with the panel open, and the staves chooser's opening and OK. Each flow runs once to
// count its calls of every host function; then, for every function and every call index, the same
// flow runs with that call failing, followed by one tick, and the panel closed and opened again.
// After each: the run went on (no crash; the sanitizer build would have stopped at a report), no
// host edit is open, the document is as before the flow, or as the unfailed flow left it, or (a
// failed read may mislead an operation: the host's interface cannot tell it from a shorter list)
// changed by one undoable step that undoing takes back whole; an add or remove that ran and
// failed told the user with a beep or a box (one that stopped before, on a selection or a
// set that a failed read hid, stops silently as it does for an empty one); and the reopened
// panel lists what the host's records hold.
//
// After the tick alone the rows may still mislead: a load that fails cannot be told from a
// record that is not there, so a refresh that met one shows a name or staff as missing, and
// the tick compares only the stave counts. Those points are counted and printed, not failed.
// Native only: the substitute answers the message boxes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "simhost/desktop/HostDesktop.h"
#include "simhost/desktop/PanelView.h"
#include "simhost/documents/ScoreContents.h"
#include "simhost/hostfunctions/SimHost.h"
#include "simhost/scenarios/ScenarioRunner.h"

namespace {

struct Flow {
    const char* name;
    std::vector<std::string> before; // lines that set the flow up
    std::vector<std::string> flow;   // the flow itself, whose calls fail in turn
    bool beepsOnFailure = false;
};

const std::vector<Flow> kFlows = {
    {"opening", {"load score sample"}, {"open panel"}},
    {"tick", {"load score sample", "open panel", "host adds staff \"Harp\""}, {"tick 1"}},
    {"activation",
     {"load score sample", "open panel", "host deletes staff 3"},
     {"click into the score"}},
    {"switch", {"load score sample", "open panel", "click row 1"}, {"press \"&Switch To\""}},
    {"double-click", {"load score sample", "open panel"}, {"double-click row 3"}},
    {"add",
     {"load score sample", "open panel", "select staves 8 to 9", "click row 1"},
     {"press \"&Add Staves\""},
     true},
    {"remove",
     {"load score sample", "open panel", "select staves 2 to 3", "click row 1"},
     {"press \"R&emove Staves\""},
     true},
    {"up", {"load score sample", "open panel", "click row 3"}, {"press \"^\""}},
    {"down", {"load score sample", "open panel", "click row 1"}, {"press \"v\""}},
    {"delete, Yes",
     {"load score sample", "open panel", "click row 1", "answer Yes"},
     {"press \"&Delete Set\""}},
    {"delete, No",
     {"load score sample", "open panel", "click row 1", "answer No"},
     {"press \"&Delete Set\""}},
    {"rename",
     {"load score sample", "open panel", "click row 3", "type \"Strings\""},
     {"press \"&Rename\""}},
    {"create",
     {"load score sample", "open panel", "select staves 8 to 12", "click row 2", "type \"Brass\""},
     {"press \"&Create Set\""}},
    {"replace, Yes",
     {"load score sample", "open panel", "select staves 8 to 12", "click row 1", "answer Yes"},
     {"press \"&Create Set\""}},
    {"replace, No",
     {"load score sample", "open panel", "select staves 8 to 12", "click row 1", "answer No"},
     {"press \"&Create Set\""}},
    {"close", {"load score sample", "open panel"}, {"press \"&Close\""}},
    {"close box", {"load score sample", "open panel"}, {"close panel by caption"}},
    {"unloading", {"load score sample", "open panel", "click row 1"}, {"unload plug-in"}},
    // The row's menu reads what its items may do, then runs the button's path.
    {"menu: add",
     {"load score sample", "open panel", "select staves 8 to 9", "choose \"&Add Staves\""},
     {"right-click row 1"},
     true},
    {"menu: delete, Yes",
     {"load score sample", "open panel", "answer Yes", "choose \"&Delete Set\""},
     {"right-click row 1"}},
    {"menu: create here",
     {"load score sample", "open panel", "select staves 8 to 12", "choose \"Create Set &Here\""},
     {"right-click row 2"}},
    {"menu key: down",
     {"load score sample", "open panel", "click row 1", "choose \"Move Do&wn\""},
     {"key Shift+F10"}},
    // The staves chooser: its opening reads the score; each OK writes in one edit.
    {"chooser: open",
     {"load score sample", "open panel", "choose \"&Choose Staves...\""},
     {"right-click row 3"}},
    {"chooser: new set",
     {"load score sample", "open panel", "click row 5", "key F4", "check staff 1", "check staff 9",
      "check staff 16"},
     {"press OK in the chooser"},
     true},
    {"chooser: changed",
     {"load score sample", "open panel", "click row 1", "key F4", "uncheck staff 2",
      "check staff 12"},
     {"press OK in the chooser"},
     true},
    {"chooser: none, Yes",
     {"load score sample", "open panel", "click row 3", "key F4", "uncheck staff 16",
      "uncheck staff 17", "uncheck staff 18", "uncheck staff 19", "uncheck staff 20", "answer Yes"},
     {"press OK in the chooser"}},
    {"tip of a set", {"load score sample", "open panel"}, {"hover row 1"}},
    {"tip of all", {"load score sample", "open panel"}, {"hover row 0"}},
};

// Notes the stage around the flow's lines: the calls made in it, the document before and
// after it, and the beeps.
class FlowWatch : public StepCheck {
public:
    FlowWatch(size_t first, size_t last) : first_(first), last_(last) {}
    static bool RowsAreTheRecords(ScenarioStage& stage) {
        const HWND panel = stage.Panel();
        return !panel || PanelRows(panel) ==
                             PanelRowsOf(ReadScoreContents(*stage.Document(), stage.HostVersion()));
    }
    void Before(ScenarioStage& stage, const ScenarioLine&) override {
        if (line_ == first_) {
            callsBefore = stage.Host().Log().Calls().size();
            before = stage.Document()->Snapshot();
            stepsBefore = stage.Document()->UndoHistory().size();
            toldBefore = stage.Desktop().Beeps().size() + stage.Desktop().BoxesSeen().size();
        }
    }
    bool After(ScenarioStage& stage, const ScenarioLine&, std::string&) override {
        if (line_ == last_) {
            // A failure the flow did not reach (it took another path) must not land later.
            stage.Host().ClearInjectedFailures();
            const auto& calls = stage.Host().Log().Calls();
            for (size_t i = callsBefore; i < calls.size(); ++i)
                ++callsInFlow[calls[i].function];
            after = stage.Document()->Snapshot();
            told = stage.Desktop().Beeps().size() + stage.Desktop().BoxesSeen().size() > toldBefore;
        }
        if (line_ == last_ + 1)
            currentAfterTick = RowsAreTheRecords(stage);
        ++line_;
        return true;
    }

    std::map<std::string, int> callsInFlow;
    SimDocument::Contents before, after;
    size_t stepsBefore = 0;
    bool told = false;
    bool currentAfterTick = false;

private:
    size_t first_, last_, line_ = 0;
    size_t callsBefore = 0, toldBefore = 0;
};

std::string Text(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

struct FlowRun {
    bool finished;
    std::string transcript;
};

// Runs the lines, watching lines first to last, and checks what every run must leave. A
// document changed otherwise than expected must have changed by one step that undoing
// takes back whole.
FlowRun RunWatched(const std::vector<std::string>& lines, FlowWatch& watch,
                   const SimDocument::Contents* expected = nullptr) {
    ScenarioRunner runner(NK_PLUGIN_MODULE_PATH, "");
    runner.SkipUnmetNeeds(true);
    runner.SetStepCheck(&watch);
    FlowRun run;
    run.finished = runner.Run(ScenarioOfText(Text(lines)), run.transcript);
    ScenarioStage& stage = runner.Stage();
    EXPECT_EQ(nullptr, stage.Host().EditingDocument()) << "an edit is left open";
    EXPECT_TRUE(FlowWatch::RowsAreTheRecords(stage)) << "the reopened panel lists other rows";
    if (expected && watch.after != watch.before && watch.after != *expected) {
        SimDocument& document = *stage.Document();
        EXPECT_EQ(watch.stepsBefore + 1, document.UndoHistory().size()) << "not one step";
        document.Undo();
        EXPECT_TRUE(document.Snapshot() == watch.before) << "the step is not taken back whole";
    }
    return run;
}

// Every point is tried unless NK_FAILURE_SWEEP_STRIDE asks for every n-th only: under
// valgrind, where the whole sweep takes half an hour, a fixed sample of it.
size_t SampleStride() {
    const char* stride = std::getenv("NK_FAILURE_SWEEP_STRIDE");
    const long n = stride ? std::strtol(stride, nullptr, 10) : 1;
    return n > 1 ? static_cast<size_t>(n) : 1;
}

} // namespace

TEST(FlowFailureSweep, EveryHostCallOfEveryFlowFailsWithoutHarm) {
    size_t allPoints = 0, allMisleading = 0;
    for (const Flow& flow : kFlows) {
        std::vector<std::string> lines = flow.before;
        const size_t first = lines.size();
        lines.insert(lines.end(), flow.flow.begin(), flow.flow.end());
        const size_t last = lines.size() - 1;
        // A chooser that a failure kept open is cancelled, so that the panel can close.
        for (const char* line :
             {"tick 1", "press Cancel in the chooser", "close panel by caption", "open panel"})
            lines.push_back(line);
        FlowWatch unfailed(first, last);
        {
            SCOPED_TRACE(std::string(flow.name) + ", no call failing");
            ASSERT_TRUE(RunWatched(lines, unfailed).finished);
        }
        size_t points = 0, misleading = 0;
        for (const auto& [function, calls] : unfailed.callsInFlow) {
            for (int k = 1; k <= calls; ++k, ++points) {
                if (points % SampleStride() != 0)
                    continue;
                std::vector<std::string> failing = lines;
                failing.insert(failing.begin() + static_cast<std::ptrdiff_t>(first),
                               "fail call " + std::to_string(k) + " of \"" + function + "\"");
                FlowWatch watch(first + 1, last + 1);
                SCOPED_TRACE(std::string(flow.name) + ": call " + std::to_string(k) + " of " +
                             function);
                const FlowRun run = RunWatched(failing, watch, &unfailed.after);
                EXPECT_TRUE(run.finished) << run.transcript;
                const bool unchanged = watch.after == watch.before;
                misleading += watch.currentAfterTick ? 0 : 1;
                const bool ran = watch.callsInFlow["NX_StartVarluneEdit"] +
                                     watch.callsInFlow["NX_StartVarluneEdit_UTF16"] >
                                 0;
                if (flow.beepsOnFailure && ran && unchanged && unfailed.after != unfailed.before) {
                    EXPECT_TRUE(watch.told) << "a failed change was not reported";
                }
            }
        }
        std::printf("%-14s %3zu failure points, %3zu with rows misleading until reopened\n",
                    flow.name, points, misleading);
        allPoints += points;
        allMisleading += misleading;
    }
    std::printf("every flow: %zu failure points, %zu with rows misleading until reopened\n",
                allPoints, allMisleading);
    RecordProperty("failure points", static_cast<int>(allPoints));
}

namespace {

// The tip lines of a transcript.
std::vector<std::string> TipLines(const std::string& transcript) {
    std::vector<std::string> lines;
    size_t at = 0;
    const std::string mark = "  tip: ";
    while ((at = transcript.find("\n" + mark, at)) != std::string::npos) {
        at += 1 + mark.size();
        lines.push_back(transcript.substr(at, transcript.find('\n', at) - at));
    }
    return lines;
}

bool SaysItCouldNotBeRead(const std::vector<std::string>& tip) {
    return tip.size() == 1 && tip[0].find("could not be read.") != std::string::npos;
}

} // namespace

// Every host call a tip makes, made to fail in turn, for each kind of row: the tip is the one
// read without a failure, or says that the set could not be read, or (a staff's or the set's
// name that could not be read shows as the list shows it) names as many staves under the
// same count. Never fewer staves, nor another count.
TEST(FlowFailureSweep, EveryHostCallOfATipFailsIntoTheTipOrSaysItCouldNotBeRead) {
    for (int row : {0, 1, 2, 3}) {
        const std::vector<std::string> lines = {"load score sample", "open panel",
                                                "hover row " + std::to_string(row)};
        FlowWatch unfailed(2, 2);
        const FlowRun clean = RunWatched(lines, unfailed);
        ASSERT_TRUE(clean.finished) << clean.transcript;
        const std::vector<std::string> tip = TipLines(clean.transcript);
        ASSERT_GE(tip.size(), 2u) << clean.transcript;
        size_t points = 0, unreadable = 0, namesLost = 0;
        for (const auto& [function, calls] : unfailed.callsInFlow) {
            for (int k = 1; k <= calls; ++k, ++points) {
                std::vector<std::string> failing = lines;
                failing.insert(failing.begin() + 2,
                               "fail call " + std::to_string(k) + " of \"" + function + "\"");
                FlowWatch watch(3, 3);
                SCOPED_TRACE("row " + std::to_string(row) + ": call " + std::to_string(k) + " of " +
                             function);
                const FlowRun run = RunWatched(failing, watch);
                const std::vector<std::string> failedTip = TipLines(run.transcript);
                if (failedTip == tip)
                    continue;
                if (SaysItCouldNotBeRead(failedTip)) {
                    ++unreadable;
                    continue;
                }
                ++namesLost;
                ASSERT_EQ(tip.size(), failedTip.size()) << run.transcript;
                EXPECT_EQ(tip[1], failedTip[1]) << run.transcript;
            }
        }
        std::printf("tip of row %d: %3zu failure points, %3zu unreadable, %3zu with a name lost\n",
                    row, points, unreadable, namesLost);
        // An empty slot's list has no entry whose load could fail unnoticed.
        if (row != 2) {
            EXPECT_GT(unreadable, 0u) << "no failing call was noticed";
        }
    }
}
