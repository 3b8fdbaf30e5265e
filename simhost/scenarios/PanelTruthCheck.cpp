/*
 * Checks the plug-in's panel after each scenario line against a model of when the plug-in
 * refreshes its rows. Before records what the stage looked like ahead of the line. After takes the
 * rows the host's records call for, predicts from the rows shown after the previous line what the
 * panel should show now, and reports every difference to out. The members previous_, panelMade_,
 * panelDocument_, panelDocumentKnown_ and ticks_ carry the model from line to line.
 * NoteNewDocuments keeps each document's first snapshot, which UndoAndRedoEverything compares with
 * at the end.
 */
#include "simhost/scenarios/PanelTruthCheck.h"

#include <cstdlib>

#include "simhost/desktop/PanelView.h"
#include "simhost/documents/ScoreContents.h"
#include "simhost/hostfunctions/SimHost.h"

namespace {

// Index of the cell holding a row's stave count; the refresh rules compare only this cell.
constexpr int kStavesColumn = 2;
// The panel looks at which document is current on every fifth tick.
constexpr int kTicksPerDocumentLook = 5;

// The stave count a row stands for: "-" is none.
std::vector<std::string> Counts(const std::vector<std::vector<std::string>>& rows) {
    // A row with fewer than three cells counts as "0", the same as a row that shows "-", so the
    // two compare equal.
    std::vector<std::string> counts;
    for (const auto& row : rows)
        counts.push_back(
            row.size() > kStavesColumn && row[kStavesColumn] != "-" ? row[kStavesColumn] : "0");
    return counts;
}

std::string Table(const std::vector<std::vector<std::string>>& rows) {
    return ListTable(rows, "      ");
}

// An empty line never matches; with second given, the line also needs that second word, so
// ("click", "into") takes both "click into the score" and "click into the panel".
bool Is(const ScenarioLine& line, const char* first, const char* second = nullptr) {
    return !line.words.empty() && line.words[0] == first &&
           (!second || (line.words.size() > 1 && line.words[1] == second));
}

} // namespace

// Taken before the action so that After can tell what the line changed: the panel handle, the
// module, the panel's activation, an open chooser, and the current document's undo step count (0
// without a document).
void PanelTruthCheck::Before(ScenarioStage& stage, const ScenarioLine&) {
    panelBefore_ = stage.Panel();
    pluginBefore_ = stage.Plugin();
    activeBefore_ = panelBefore_ && GetActiveWindow() == panelBefore_;
    chooserBefore_ = stage.Chooser() != nullptr;
    stepsBefore_ = stage.Document() ? stage.Document()->UndoHistory().size() : 0;
}

// Every call counts as one comparison, whether it passes or fails; a failure appends both tables
// to out.
bool PanelTruthCheck::Expect(bool holds, const std::string& what, const Rows& shown,
                             const Rows& held, std::string& out) {
    ++comparisons_;
    if (holds)
        return true;
    out += "  CHECK FAILED: " + what + "\n    the panel shows:\n" + Table(shown) +
           "    expected:\n" + Table(held);
    return false;
}

// Replays the ticks from the rows shown after the previous line. ticks_ carries over between
// lines, so the fifth tick can fall inside any line: with ticks_ at 3 and "tick 2", the first tick
// only checks the counts and the second one looks at the document and resets ticks_ to 0.
PanelTruthCheck::Rows PanelTruthCheck::AfterTicks(int ticks, int16_t current, const Rows& held,
                                                  bool& either) {
    Rows rows = previous_;
    either = false;
    for (int tick = 0; tick < ticks; ++tick) {
        if (++ticks_ >= kTicksPerDocumentLook) {
            ticks_ = 0;
            if (!panelDocumentKnown_) {
                // Only a look while the document is unknown sets either, and only when the rows
                // would change; After then also accepts the unchanged rows.
                either = rows != held; // refreshed, or already made for this document
                rows = held;
                panelDocument_ = current;
                panelDocumentKnown_ = true;
                // A look that refreshes the rows skips the stale-count test for that tick.
                continue;
            }
            if (panelDocument_ != current) {
                rows = held;
                panelDocument_ = current;
                continue;
            }
        }
        // Names are not compared, so a renamed set with unchanged counts keeps its old row.
        if (Counts(rows) != Counts(held)) {
            rows = held;
            panelDocument_ = current;
        }
    }
    return rows;
}

bool PanelTruthCheck::After(ScenarioStage& stage, const ScenarioLine& line, std::string& out) {
    // Snapshots are taken after the line, so a document's first contents are those at the end of
    // the line where it first appears.
    NoteNewDocuments(stage);
    // A module that went or came anew means a new panel object: its first opening sets the
    // remembered document again, and the tick count starts over.
    if (stage.Plugin() != pluginBefore_) { // the module went, or came anew
        panelMade_ = false;
        ticks_ = 0;
    }
    const HWND panel = stage.Panel();
    SimDocument* document = stage.Document();
    // Without a panel or a document nothing is compared, the keyboard check is skipped too, and
    // the next line starts from no rows.
    if (!panel || !document) {
        previous_.clear();
        return true;
    }
    const Rows shown = PanelRows(panel);
    const Rows held = PanelRowsOf(ReadScoreContents(*document, stage.HostVersion()));
    const int16_t current = document->Id();
    bool ok = true;
    if (panel != panelBefore_) {
        ok = Expect(shown == held, "a panel that opens lists the records", shown, held, out);
        // Only the first opening since the module came sets the remembered document; a later
        // reopening keeps what the panel object remembered.
        if (!panelMade_) {
            panelMade_ = true;
            panelDocument_ = current;
            panelDocumentKnown_ = true;
        }
    } else if (Is(line, "tick")) {
        bool either = false;
        // The second word of the "tick" line gives the number of ticks.
        const Rows expected = AfterTicks(std::atoi(line.words[1].c_str()), current, held, either);
        ok = Expect(shown == expected || (either && shown == previous_),
                    "each tick refreshes every row exactly when a count is stale or the panel "
                    "was made for another document",
                    shown, expected, out);
    } else if (Is(line, "click", "into")) {
        // A refresh is expected only when the click flipped whether the panel is active, and it is
        // measured against the rows before the line.
        const bool activationChanged = (GetActiveWindow() == panel) != activeBefore_;
        Rows expected = previous_;
        if (activationChanged && Counts(previous_) != Counts(held)) {
            expected = held;
            panelDocument_ = current;
        }
        ok = Expect(shown == expected,
                    "an activation refreshes every row exactly when a count is stale", shown,
                    expected, out);
    } else if (chooserBefore_ && !stage.Chooser()) {
        // The chooser gives the activation back to the panel; after a change of its own every
        // row is shown anew.
        const bool changed = document->UndoHistory().size() != stepsBefore_;
        Rows expected = previous_;
        if (changed || Counts(previous_) != Counts(held)) {
            expected = held;
            panelDocument_ = current;
        }
        ok = Expect(shown == expected,
                    "a chooser that closes leaves the rows as the records hold them after its "
                    "change, and otherwise as an activation does",
                    shown, expected, out);
    } else if (panelDocument_ != current) {
        panelDocumentKnown_ = false;
    }
    // The next line's model starts from what the panel really showed, not from what was expected,
    // so one failure does not repeat on every later line.
    previous_ = shown;
    // The focus check runs even when the rows failed, so both failures are reported.
    return KeyboardGoesSomewhere(panel, out) && ok;
}

bool PanelTruthCheck::KeyboardGoesSomewhere(HWND panel, std::string& out) const {
    // The focus always lies in the active window or nowhere: an active panel without it
    // swallows every key, and the user must reach for the mouse.
    if (GetActiveWindow() != panel || GetFocus())
        return true;
    out += "  CHECK FAILED: the panel is active and no window has the keyboard focus\n";
    return false;
}

// Ids are tried from 1 upward until the first one without a document; only an id not seen before
// gets a snapshot, so the earliest one is kept.
void PanelTruthCheck::NoteNewDocuments(ScenarioStage& stage) {
    for (int16_t id = 1; SimDocument* document = stage.Host().FindDocument(id); ++id)
        if (!first_.count(id))
            first_.emplace(id, document->Snapshot());
}

bool PanelTruthCheck::UndoAndRedoEverything(ScenarioStage& stage, std::string& out) {
    bool ok = true;
    for (auto& [id, first] : first_) {
        SimDocument& document = *stage.Host().FindDocument(id);
        // Taken before undoing, for the comparison after the redos.
        const SimDocument::Contents last = document.Snapshot();
        // Steps undone during the run and not redone wait beyond the last contents.
        const size_t steps = document.UndoHistory().size();
        // The number of steps is the history size; as many undos are made and then as many redos.
        for (size_t step = 0; step < steps; ++step)
            document.Undo();
        if (document.Snapshot() != first) {
            out += "  CHECK FAILED: undoing every step of document " + std::to_string(id) +
                   " does not give back its first contents\n";
            ok = false;
        }
        for (size_t step = 0; step < steps; ++step)
            document.Redo();
        if (document.Snapshot() != last) {
            out += "  CHECK FAILED: redoing every step of document " + std::to_string(id) +
                   " does not give back its last contents\n";
            ok = false;
        }
    }
    return ok;
}
