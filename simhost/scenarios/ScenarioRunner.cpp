/*
 * Runs a scenario line by line against the stage and appends each line's effects to the
 * transcript. Leading set-up lines run silently before the stage starts. Each later line is
 * echoed, passed to the step check, performed, and followed by a pump of window messages and a
 * report. The report is built from logs the desktop and host keep growing. The runner keeps a
 * count per log, so each box, menu, beep and host call is reported exactly once, after the line
 * that caused it.
 */
#include "simhost/scenarios/ScenarioRunner.h"

#include <cstdio>

#include "simhost/desktop/HostDesktop.h"
#include "simhost/desktop/PanelView.h"
#include "simhost/desktop/ScoreReport.h"
#include "simhost/documents/SimDocument.h"
#include "simhost/documents/UtfConversion.h"
#include "simhost/hostfunctions/SimHost.h"
#include "simhost/scenarios/ScenarioActions.h"

namespace {

// Turns a message box's result into the name of its button; any other value is written as its
// decimal number.
std::string AnswerName(int answer) {
    switch (answer) {
    case IDYES:
        return "Yes";
    case IDNO:
        return "No";
    case IDOK:
        return "OK";
    case IDCANCEL:
        return "Cancel";
    default:
        return std::to_string(answer);
    }
}

} // namespace

ScenarioRunner::ScenarioRunner(std::string pluginPath, std::string screenshotFolder)
    : stage_(std::move(pluginPath), std::move(screenshotFolder)) {}

bool ScenarioRunner::Run(const Scenario& scenario, std::string& out) {
    if (!scenario.error.empty()) {
        out += "the scenario cannot be read: " + scenario.error + "\n";
        return false;
    }
    // Both loops share this index. Only an unbroken run of set-up lines at the top counts as
    // set-up: those lines are neither echoed nor reported. A set-up line that comes later falls to
    // the second loop and runs after the stage has started.
    size_t next = 0;
    for (; next < scenario.lines.size() && IsSetUpLine(scenario.lines[next]); ++next)
        if (!Perform(scenario.lines[next], out))
            return false;
    // Start comes only after every leading set-up line has chosen the host's version and display.
    // A failed start has already written its reason to out, and the run stops.
    if (!stage_.Start(out))
        return false;
    for (; next < scenario.lines.size(); ++next) {
        const ScenarioLine& line = scenario.lines[next];
        out += "\n> " + line.text + "\n";
        if (check_)
            check_->Before(stage_, line);
        if (!Perform(line, out))
            return false;
        // Lets the windows handle what the action posted, so boxes and menus it opened are in this
        // line's report rather than the next.
        stage_.Desktop().PumpMessages();
        ReportStep(out);
        if (check_ && !check_->After(stage_, line, out))
            return false;
    }
    return true;
}

// The host is made with its version and its display, before any other action; so only the
// lines before every other action may choose them. They are not part of the transcript: the
// banner, and what each says, is.
bool ScenarioRunner::IsSetUpLine(const ScenarioLine& line) {
    ActionArguments arguments;
    const ScenarioAction* action = FindScenarioAction(line.words, arguments);
    return action && action->needs == StageNeed::HostNotStarted;
}

bool ScenarioRunner::Perform(const ScenarioLine& line, std::string& out) {
    // Taken before the action runs, so OwnerName can still name a box owned by a chooser that this
    // line closed.
    chooserAtStart_ = stage_.Chooser();
    const std::string where = "  line " + std::to_string(line.number) + ": ";
    ActionArguments arguments;
    const ScenarioAction* action = FindScenarioAction(line.words, arguments);
    if (!action) {
        const std::string firstWord = line.words.empty() ? "" : line.words[0];
        out += where + "\"" + line.text + "\" is not an action; actions have these forms:\n" +
               FormsStartingWith(firstWord, "    ");
        return false;
    }
    if (const char* unmet = stage_.Unmet(action->needs)) {
        // A HostNotStarted need is never skipped, so a misplaced set-up line stops the run even
        // when skipping is on.
        if (skipUnmet_ && action->needs != StageNeed::HostNotStarted) {
            out += "  (not possible now: " + std::string(unmet) + ")\n";
            return true;
        }
        out += where + "cannot do this: " + unmet + "\n";
        return false;
    }
    if (!action->perform(stage_, arguments, out)) {
        out += where + "cannot do this\n";
        return false;
    }
    return true;
}

void ScenarioRunner::ReportBoxes(std::string& out) {
    HostDesktop& desktop = stage_.Desktop();
    const std::vector<BoxSeen>& boxes = desktop.BoxesSeen();
    // boxesReported_ is the index of the first box not yet written. The desktop only appends, so
    // earlier boxes are never repeated.
    for (size_t i = boxesReported_; i < boxes.size(); ++i) {
        const BoxSeen& box = boxes[i];
        out += "  message box \"" + Utf16ToUtf8(box.caption) + "\", owned by " +
               OwnerName(box.owner) + ":\n";
        std::string text = Utf16ToUtf8(box.text);
        // Indents every line after the first by four spaces. The search resumes at at+5, past the
        // inserted "\n    ", so the same newline is not found again. For example, "A\nB" becomes
        // "A\n    B", and the next search starts at index 6.
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 5))
            text.replace(at, 1, "\n    ");
        out += "    " + text + "\n    ";
        for (const std::u16string& button : box.buttons)
            out += "[" + Utf16ToUtf8(button) + "] ";
        // The box closes in one of three ways: with no key, by its answer; by a key that closed
        // it; or by a key that did not, followed by the answer.
        if (box.key.empty())
            out += "-> " + AnswerName(box.answer) + "\n";
        else if (box.closedByKey)
            out += "-> key " + box.key + ": " + AnswerName(box.answer) + "\n";
        else
            out += "-> key " + box.key + " does not close the box; then " + AnswerName(box.answer) +
                   "\n";
    }
    boxesReported_ = boxes.size();
}

std::string ScenarioRunner::OwnerName(HWND owner) {
    HostDesktop& desktop = stage_.Desktop();
    // The first match wins. All but the host-window test require a non-null owner. A chooser is
    // recognised whether it was the one open at the line's start or the one open now.
    return owner == desktop.MainWindow()                      ? "the host window"
           : owner && owner == stage_.Panel()                 ? "the panel"
           : owner && owner == PanelNameField(stage_.Panel()) ? "the panel's name field"
           : owner && owner == desktop.ModalDialog()          ? "the host's modal dialog"
           : owner && (owner == chooserAtStart_ || owner == stage_.Chooser()) ? "the chooser"
                                                                              : "no window";
}

// A menu's items a group a line, separators between the groups; then what the host chose.
void ScenarioRunner::ReportMenus(std::string& out) {
    const std::vector<MenuSeen>& menus = stage_.Desktop().MenusSeen();
    for (size_t i = menusReported_; i < menus.size(); ++i) {
        const MenuSeen& menu = menus[i];
        // A keyboard-entered caption menu gets one line, with no items, and always ends in Escape.
        if (menu.captionMenus) {
            out += "  the menus of " + OwnerName(menu.owner) +
                   "'s caption bar, entered from the keyboard -> Escape\n";
            continue;
        }
        out += "  popup menu, owned by " + OwnerName(menu.owner) + ":\n    ";
        const MenuSeen::Item* chosen = nullptr;
        // Reset after each separator, so the first item of a group has no leading space.
        const char* between = "";
        for (const MenuSeen::Item& item : menu.items) {
            if (item.separator) {
                out += "\n    ";
                between = "";
                continue;
            }
            out += between + ("[" + Utf16ToUtf8(item.text) + (item.greyed ? ", greyed]" : "]"));
            between = " ";
            // Matched by text, and only when chosenFound is set. If two items share that text, the
            // later one is taken.
            if (menu.chosenFound && Utf16ToUtf8(item.text) == menu.chosen)
                chosen = &item;
        }
        if (menu.chosen.empty())
            out += "\n    -> Escape\n";
        else if (!chosen)
            out += "\n    -> no item \"" + menu.chosen + "\": Escape\n";
        else if (chosen->greyed)
            out += "\n    -> " + menu.chosen + ", greyed: the menu closes without a command\n";
        else
            out += "\n    -> " + menu.chosen + "\n";
    }
    menusReported_ = menus.size();
}

void ScenarioRunner::ReportStep(std::string& out) {
    // A menu's command comes before the question it asks.
    ReportMenus(out);
    ReportBoxes(out);
    const std::vector<UINT> beeps = stage_.Desktop().Beeps();
    for (size_t i = beepsReported_; i < beeps.size(); ++i) {
        char text[40];
        // 40 bytes covers the prefix, up to eight hex digits of a 32-bit value, the newline and
        // the terminator.
        std::snprintf(text, sizeof text, "  beep 0x%X\n", beeps[i]);
        out += text;
    }
    beepsReported_ = beeps.size();
    const std::vector<HostCall>& calls = stage_.Host().Log().Calls();
    std::vector<std::string> commands;
    bool redrawn = false;
    // Only calls made since the last report are scanned. Each NX_ExecuteMenuItem contributes its
    // first argument, and any NX_RedrawMusic sets the redraw flag once.
    for (size_t i = callsReported_; i < calls.size(); ++i) {
        if (calls[i].function == "NX_ExecuteMenuItem" && !calls[i].arguments.empty())
            commands.push_back(std::to_string(calls[i].arguments[0]));
        redrawn = redrawn || calls[i].function == "NX_RedrawMusic";
    }
    callsReported_ = calls.size();
    SimDocument* document = stage_.Document();
    if (!commands.empty())
        out += "  host commands " + JoinedOrEmpty(commands) + "; the score shows " +
               stage_.ViewName() + "\n";
    if (redrawn)
        out += "  the host redraws the music\n";
    // The history is written only when its joined text differs from the last report. Without a
    // document, it counts as empty.
    std::string undo = document ? JoinedOrEmpty(document->UndoHistory()) : "";
    if (undo != undoReported_ && document)
        out += "  undo history: " + undo + "\n";
    undoReported_ = undo;
}
