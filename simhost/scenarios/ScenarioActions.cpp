/*
 * Builds the table of scenario actions once and answers lookups in it. Each row has a form, the
 * stage it needs, a help text and a lambda that performs the action on the stage. The lambda
 * writes what the user would see to out and returns false only when the line itself fails.
 * FindScenarioAction tries the forms in table order and takes the first match, so a longer form
 * must come before a shorter one that would also match. ScenarioActionWithForm looks a row up by
 * its exact form text, and the help texts are written from the same rows.
 */
#include "simhost/scenarios/ScenarioActions.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "simhost/desktop/ChooserView.h"
#include "simhost/desktop/HostDesktop.h"
#include "simhost/desktop/PanelFacts.h"
#include "simhost/desktop/PanelView.h"
#include "simhost/desktop/ScoreReport.h"
#include "simhost/desktop/UserInput.h"
#include "simhost/documents/HostEdits.h"
#include "simhost/documents/SampleScore.h"
#include "simhost/documents/ScenarioScores.h"
#include "simhost/documents/SimDocument.h"
#include "simhost/documents/UtfConversion.h"
#include "simhost/hostfunctions/PluginModule.h"
#include "simhost/hostfunctions/SimHost.h"

namespace {

using PanelFacts::kOptionsFile;
using PanelFacts::kPreferencesFile;

// What the rows below share. Each row's action is a lambda of PerformAction's shape, its
// parameters written auto& (stage, arguments, out) to keep the rows short.

// The scales a scenario can ask for: those the substitute was measured at under Wine.
constexpr int kDisplayScales[] = {96, 120, 144, 192};

// Writes the new document's id and title, and always succeeds, so a load line cannot fail here.
bool SayLoaded(const SimDocument& document, std::string& out) {
    out += "  document " + std::to_string(document.Id()) + ": " + document.Title() + "\n";
    return true;
}

// A user's click or key that cannot arrive (the window is disabled or hidden) does nothing;
// the transcript says so.
bool SayIfUnreached(bool reached, std::string& out) {
    // Input that could not arrive is noted in the transcript, but the line still succeeds.
    if (!reached)
        out += "  (the panel is disabled or hidden: nothing happens)\n";
    return true;
}

// The host's own commands are greyed out where they cannot act (nothing to undo, no such staff
// or set, a set without a name record to rename): the transcript says so and the scenario goes on.
bool SayIfHostCannot(bool done, std::string& out) {
    // A command the host cannot carry out is noted in the transcript and does not fail the line.
    if (!done)
        out += "  (the host's command is not available: nothing happens)\n";
    return true;
}

// What Notepad puts first in a file saved as "UTF-8 with BOM".
const std::string kUtf8Mark = "\xEF\xBB\xBF";

// Lines end as the host writes them on Windows, whatever the platform. mark comes first.
bool WritePreferenceFile(ScenarioStage& stage, const char* name,
                         const std::vector<std::string>& lines, const std::string& mark = "") {
    // Opened in binary mode so that "\r\n" is written byte for byte; text mode on Windows would
    // turn it into CR CR LF.
    std::ofstream file(stage.PreferenceFile(name), std::ios::binary | std::ios::trunc);
    // An empty mark writes nothing.
    file << mark;
    for (const std::string& line : lines)
        file << line << "\r\n";
    // False when the file could not be opened or a write failed.
    return static_cast<bool>(file);
}

// The file's lines; a UTF-8 mark is named on a line of its own, as the reader cannot see it.
std::string FileContents(const std::string& path, const std::string& indent) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return indent + "(no file)\n";
    std::string out, line;
    std::string head(kUtf8Mark.size(), '\0');
    // Reads the first three bytes to look for the mark.
    if (file.read(&head[0], static_cast<std::streamsize>(head.size())) && head == kUtf8Mark) {
        out += indent + "(UTF-8 byte order mark)\n";
    } else {
        // A file shorter than the mark leaves the stream failed; the state is cleared and the
        // stream goes back to byte 0, so a file holding "ab" still shows its line "ab".
        file.clear();
        file.seekg(0);
    }
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back(); // the same lines whichever line ends the platform writes
        out += indent + line + "\n";
    }
    // A file with no lines and no mark shows as "(empty file)"; a file holding only the mark shows
    // only the mark's line.
    return out.empty() ? indent + "(empty file)\n" : out;
}

// The file of the picture named in the scenario, in a folder made if need be.
std::string PictureFile(ScenarioStage& stage, const std::string& name) {
    // This overload reports an error through ignored and does not throw.
    std::error_code ignored; // a folder that cannot be made shows as a failed save
    std::filesystem::create_directories(stage.ScreenshotFolder(), ignored);
    // The picture goes to "<folder>/<name>.png".
    return stage.ScreenshotFolder() + "/" + name + ".png";
}

// A tip's lines, which the plug-in parts with CR LF, each on a line of the transcript.
std::string TipLines(const std::string& tip) {
    if (tip.empty())
        return "  (an empty tip: none shows)\n";
    std::string out;
    size_t start = 0;
    for (;;) {
        // On the last line end is npos, and substr takes the rest of the tip: "a\r\nb" gives "tip:
        // a" and "tip: b", and a tip ending in CR LF gives a last, empty "tip: " line.
        const size_t end = tip.find("\r\n", start);
        out += "  tip: " + tip.substr(start, end - start) + "\n";
        if (end == std::string::npos)
            return out;
        start = end + 2;
    }
}

bool ShowPanel(ScenarioStage& stage, PanelPlacement placement, std::string& out) {
    // The score's view is added only when there is a current document.
    out += DescribePanel(stage.Panel(), "  ", placement);
    if (stage.Document())
        out += "  the score shows " + stage.ViewName() + "\n";
    return true;
}

// Whether the key makes a character that a list searches for: a letter or digit without Alt.
bool MakesSearchCharacter(const UserInput::KeyStroke& key) {
    const WORD k = key.virtualKey;
    // The virtual key codes of the digits and the letters are their ASCII codes. Shift does not
    // stop a search character; only Alt does.
    return !key.alt && ((k >= '0' && k <= '9') || (k >= 'A' && k <= 'Z'));
}

// Keys pressed where the focus is, one right after another. A line that types into the list
// first waits out the typing search an earlier line began there
// (ScenarioStage::WaitOutListTyping).
bool PressKeys(ScenarioStage& stage, const ActionArguments& arguments, std::string& out) {
    // Every key is read before any is pressed, so an unreadable key fails the line without
    // pressing anything.
    std::vector<UserInput::KeyStroke> keys(arguments.Texts().size());
    for (size_t i = 0; i < keys.size(); ++i)
        if (!UserInput::ReadKey(arguments.Text(i), keys[i]))
            return false;
    for (size_t i = 0; i < keys.size(); ++i) {
        // GetFocus() is tested first so that no focus and no list, both null, do not count as
        // typing into a list.
        const bool typing =
            MakesSearchCharacter(keys[i]) && GetFocus() &&
            (GetFocus() == PanelList(stage.Panel()) || GetFocus() == ChooserList(stage.Chooser()));
        // Only the first key waits out an earlier search, so the second key of "key 1 then 2" goes
        // on with the same search ("12").
        if (typing && i == 0)
            stage.WaitOutListTyping();
        // Messages are pumped while the key is pressed. A key with no focus to go to is noted, and
        // the next key is still pressed.
        if (!UserInput::PressKey(keys[i], [&stage] { stage.Desktop().PumpMessages(); })) {
            out += "  (no window has the focus: the key goes nowhere)\n";
            continue;
        }
        // Recorded after the press, so that the next line that types into a list knows to wait.
        if (typing)
            stage.NoteListTyping();
    }
    return true;
}

// A click on the check box of the staff's row when the box is not as asked; the transcript
// says when it already was.
bool SetStaffChecked(ScenarioStage& stage, const std::string& staff, bool checked,
                     std::string& out) {
    const HWND list = ChooserList(stage.Chooser());
    const int row = ChooserRowOf(stage.Chooser(), staff);
    // A staff the chooser does not list is noted and does not fail the line.
    if (row < 0) {
        out += "  (the chooser lists no staff " + staff + ": nothing to click)\n";
        return true;
    }
    // A box that already has the asked state is not clicked, because a click would change it back.
    if (IsRowChecked(list, row) == checked) {
        out += std::string("  (already ") + (checked ? "checked" : "unchecked") +
               ": nothing to click)\n";
        return true;
    }
    return SayIfUnreached(UserInput::ClickCheckBox(list, row), out);
}

std::vector<ScenarioAction> MakeScenarioActions() {
    // Held as std::string so the help texts below can be joined with +.
    const std::string prefs = kPreferencesFile, options = kOptionsFile;
    // clang-format off
    return {
        {"host version <hex>", StageNeed::HostNotStarted,
         "only before other lines: the host the plug-in meets",
         [](auto& stage, auto& arguments, auto&) {
             // The version takes effect only because the row requires the host not to have started
             // yet.
             stage.ChooseHostVersion(arguments.Hex(0));
             return true;
         }},
        {"display <number> dpi", StageNeed::HostNotStarted,
         "only before other lines: the display's scale (96, 120, 144, 192)",
         [](auto&, auto& arguments, auto& out) {
             const int asked = arguments.Number(0);
             // Only the scales in kDisplayScales are accepted; any other number fails the line and
             // says so.
             if (std::find(std::begin(kDisplayScales), std::end(kDisplayScales), asked) ==
                 std::end(kDisplayScales)) {
                 out += "  a display runs at 96, 120, 144 or 192 dpi here, not " +
                        std::to_string(asked) + "\n";
                 return false;
             }
             std::string why;
             // The desktop may still refuse the scale; its reason goes to the transcript and the
             // line fails.
             if (!HostDesktop::UseDisplayScale(asked, why)) {
                 out += "  " + why + "\n";
                 return false;
             }
             out += "display at " + std::to_string(asked) + " dpi\n";
             return true;
         }},
        {"load score sample", StageNeed::Nothing,
         "the built-in orchestral score, as a new document",
         [](auto& stage, auto&, auto& out) {
             // Each load adds another document; it does not replace the current one.
             return SayLoaded(AddSampleScore(stage.Host()), out);
         }},
        {"load score empty", StageNeed::Nothing,
         "a new document without a single record",
         [](auto& stage, auto&, auto& out) {
             return SayLoaded(AddEmptyScore(stage.Host()), out);
         }},
        {"load score without data category", StageNeed::Nothing,
         "the sample without the category that keeps set names",
         [](auto& stage, auto&, auto& out) {
             return SayLoaded(AddSampleWithoutDataCategory(stage.Host()), out);
         }},
        {"load score generated <number> staves <number> definitions", StageNeed::Nothing,
         "a score of that size, in eight staff sets",
         [](auto& stage, auto& arguments, auto& out) {
             return SayLoaded(
                 AddGeneratedScore(stage.Host(), arguments.Number(0), arguments.Number(1)), out);
         }},
        {"switch to document <number>", StageNeed::Nothing,
         "that document becomes the current one",
         [](auto& stage, auto& arguments, auto&) {
             // The line fails when the host refuses the switch.
             return stage.Host().SwitchToDocument(arguments.Number(0));
         }},
        {"select staves <number> to <number>", StageNeed::Document,
         "slots of the score's main list",
         [](auto& stage, auto& arguments, auto&) {
             stage.Document()->SelectSlots(arguments.Number(0), arguments.Number(1));
             return true;
         }},
        {"select staff <number>", StageNeed::Document,
         "one slot of the score's main list",
         [](auto& stage, auto& arguments, auto&) {
             // The same number for both ends selects a single slot.
             stage.Document()->SelectSlots(arguments.Number(0), arguments.Number(0));
             return true;
         }},
        {"select nothing", StageNeed::Document,
         "no staff stays selected",
         [](auto& stage, auto&, auto&) {
             stage.Document()->ClearSelection();
             return true;
         }},
        // The command is on the host's menu, which a modal dialog of the host puts out of reach.
        {"open panel", StageNeed::PluginLoaded,
         "picks \"QM Staff Set Panel...\" in the host's menu",
         [](auto& stage, auto&, auto& out) {
             // While the host's main window is disabled, for example under a modal dialog of the
             // host, the menu cannot be picked; this is noted and does not fail the line.
             if (!IsWindowEnabled(stage.Desktop().MainWindow())) {
                 out += "  (the host's window is disabled: its menu cannot be reached)\n";
                 return true;
             }
             // The plug-in's command is invoked with the host's main window.
             stage.Plugin()->Invoke(stage.Desktop().MainWindow());
             return true;
         }},
        {"click row <number>", StageNeed::Panel,
         "rows 0 (All Staves) to 8",
         [](auto& stage, auto& arguments, auto& out) {
             return SayIfUnreached(
                 UserInput::ClickRow(PanelList(stage.Panel()), arguments.Number(0)), out);
         }},
        {"double-click row <number>", StageNeed::Panel,
         "two clicks on the row, the second a double click",
         [](auto& stage, auto& arguments, auto& out) {
             return SayIfUnreached(
                 UserInput::DoubleClickRow(PanelList(stage.Panel()), arguments.Number(0)), out);
         }},
        {"right-click row <number>", StageNeed::Panel,
         "the right button on the row: the menu it opens takes what \"choose\" queued",
         [](auto& stage, auto& arguments, auto& out) {
             return SayIfUnreached(
                 UserInput::RightClickRow(PanelList(stage.Panel()), arguments.Number(0)), out);
         }},
        {"choose <text>", StageNeed::Nothing,
         "the next popup menu, when it comes, gets that item: choose \"&Rename\"",
         [](auto& stage, auto& arguments, auto&) {
             // Queues only the item's text; the next popup menu, whenever it opens, gets it.
             stage.Desktop().ChooseInNextMenu(arguments.Text(0));
             return true;
         }},
        {"hover row <number>", StageNeed::Panel,
         "the mouse rests on the row: its tip, line by line",
         [](auto& stage, auto& arguments, auto& out) {
             std::u16string tip;
             // When no tip comes this is noted; otherwise the UTF-16 tip is converted to UTF-8 and
             // written line by line.
             if (!UserInput::HoverRow(PanelList(stage.Panel()), arguments.Number(0), tip)) {
                 out += "  (no tip comes)\n";
                 return true;
             }
             out += TipLines(Utf16ToUtf8(tip));
             return true;
         }},
        {"type <text>", StageNeed::Panel,
         "replaces the name field's text, as typing over it does",
         [](auto& stage, auto& arguments, auto& out) {
             // The scenario's UTF-8 text is converted to UTF-16 for the edit field.
             return SayIfUnreached(UserInput::TypeText(PanelNameField(stage.Panel()),
                                                       Utf8ToUtf16(arguments.Text(0))),
                                   out);
         }},
        {"press <text>", StageNeed::Panel,
         "the button with that caption: press \"&Create Set\"",
         [](auto& stage, auto& arguments, auto& out) {
             HWND button = FindButton(stage.Panel(), arguments.Text(0));
             // A caption that names no button fails the line; a button that is only disabled is
             // noted instead.
             if (!button)
                 return false;
             if (!IsWindowEnabled(button)) {
                 out += "  (the button is disabled: the click does nothing)\n";
                 return true;
             }
             return SayIfUnreached(UserInput::ClickButton(button), out);
         }},
        {"check staff <text>", StageNeed::Chooser,
         "in the staves chooser, a click on the staff's box unless it is checked: by score "
         "position (3) or name (\"Horn in F 2\")",
         [](auto& stage, auto& arguments, auto& out) {
             return SetStaffChecked(stage, arguments.Text(0), true, out);
         }},
        {"uncheck staff <text>", StageNeed::Chooser,
         "the same, unless the staff's box is unchecked",
         [](auto& stage, auto& arguments, auto& out) {
             return SetStaffChecked(stage, arguments.Text(0), false, out);
         }},
        {"click staff <text>", StageNeed::Chooser,
         "a click on the staff's name in the staves chooser",
         [](auto& stage, auto& arguments, auto& out) {
             const int row = ChooserRowOf(stage.Chooser(), arguments.Text(0));
             if (row < 0) {
                 out += "  (the chooser lists no staff " + arguments.Text(0) + ")\n";
                 return true;
             }
             const HWND list = ChooserList(stage.Chooser());
             // Scrolls the row fully into view (lParam FALSE accepts no partly visible row) before
             // the click lands on it.
             SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
             return SayIfUnreached(UserInput::ClickRow(list, row), out);
         }},
        {"press <text> in the chooser", StageNeed::Chooser,
         "the staves chooser's button with that caption: OK or Cancel",
         [](auto& stage, auto& arguments, auto& out) {
             const HWND button = ChooserButton(stage.Chooser(), arguments.Text(0));
             // A caption the chooser has no button for fails the line.
             return button && SayIfUnreached(UserInput::ClickButton(button), out);
         }},
        {"show chooser", StageNeed::Chooser,
         "the staves chooser: its caption, each staff with its box and sets, the focused row",
         [](auto& stage, auto&, auto& out) {
             out += DescribeChooser(stage.Chooser(), "  ");
             return true;
         }},
        {"show chooser layout", StageNeed::Chooser,
         "where the chooser stands, its size, its columns and the rows it shows at once",
         [](auto& stage, auto&, auto& out) {
             out += DescribeChooserLayout(stage.Chooser(), "  ");
             return true;
         }},
        {"screenshot chooser <text>", StageNeed::Chooser,
         "saves the chooser's picture as <text>.png (under Windows only)",
         [](auto& stage, auto& arguments, auto&) {
             const std::string path = PictureFile(stage, arguments.Text(0));
             // When the picture is not saved nothing is printed, and the line succeeds either way.
             if (stage.Desktop().SaveScreenshot(stage.Chooser(), path))
                 std::fprintf(stderr, "screenshot saved: %s\n", path.c_str());
             return true;
         }},
        {"answer Yes", StageNeed::Nothing,
         "the next message box, when it comes, is answered Yes",
         [](auto& stage, auto&, auto&) {
             // A list of one answer, for the next box only.
             stage.Desktop().AnswerNextBoxes({IDYES});
             return true;
         }},
        {"answer No", StageNeed::Nothing,
         "the next message box, when it comes, is answered No",
         [](auto& stage, auto&, auto&) {
             stage.Desktop().AnswerNextBoxes({IDNO});
             return true;
         }},
        {"key <key>", StageNeed::Nothing,
         "a key pressed and released where the focus is: key Shift+Tab",
         [](auto& stage, auto& arguments, auto& out) { return PressKeys(stage, arguments, out); }},
        // Typed into the list on two lines, 1 and 2 choose set 1, then set 2; on one line
        // they search for a row starting "12".
        {"key <key> then <key>", StageNeed::Nothing,
         "two keys, the second right after the first: key 1 then 2",
         [](auto& stage, auto& arguments, auto& out) { return PressKeys(stage, arguments, out); }},
        {"answer by key <key>", StageNeed::Nothing,
         "the next message box, when it comes, gets that key",
         [](auto& stage, auto& arguments, auto&) {
             UserInput::KeyStroke key;
             if (!UserInput::ReadKey(arguments.Text(0), key))
                 return false;
             // The key was read first so that a key name that cannot be read fails the line; the
             // box gets both the name and the stroke.
             stage.Desktop().AnswerNextBoxByKey(arguments.Text(0), key);
             return true;
         }},
        {"tick <number>", StageNeed::Panel,
         "the panel's timer fires that many times",
         [](auto& stage, auto& arguments, auto&) {
             // A tick may close the panel; the ticks after that have no timer to fire.
             for (int tick = 0; tick < arguments.Number(0) && stage.Panel(); ++tick) {
                 // The timer message is sent directly with the panel's timer id, and the pumping
                 // after each tick handles whatever that tick posted before the next tick comes.
                 SendMessageW(stage.Panel(), WM_TIMER, NK_PANEL_TIMER, 0);
                 stage.Desktop().PumpMessages();
             }
             return true;
         }},
        {"click into the score", StageNeed::Nothing,
         "the host's window becomes active",
         [](auto& stage, auto&, auto& out) {
             return SayIfUnreached(UserInput::Activate(stage.Desktop().MainWindow()), out);
         }},
        {"click into the panel", StageNeed::Panel,
         "the panel becomes active",
         [](auto& stage, auto&, auto& out) {
             return SayIfUnreached(UserInput::Activate(stage.Panel()), out);
         }},
        {"host modal dialog up", StageNeed::Nothing,
         "the host puts up a modal dialog of its own",
         [](auto& stage, auto&, auto&) {
             stage.Desktop().PutUpModalDialog();
             return true;
         }},
        {"host modal dialog down", StageNeed::Nothing,
         "the host takes its modal dialog down",
         [](auto& stage, auto&, auto&) {
             stage.Desktop().TakeDownModalDialog();
             return true;
         }},
        {"move panel to <number>, <number>", StageNeed::Panel,
         "the panel's top left corner goes there on the screen",
         [](auto& stage, auto& arguments, auto&) {
             // Only the position changes: the size, the Z order and the activation stay as they
             // were.
             SetWindowPos(stage.Panel(), nullptr, arguments.Number(0), arguments.Number(1), 0, 0,
                          SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
             return true;
         }},
        {"close panel by caption", StageNeed::Panel,
         "the close box in the panel's caption",
         [](auto& stage, auto&, auto& out) {
             return SayIfUnreached(UserInput::CloseByCaption(stage.Panel()), out);
         }},
        // Before the plain forms, which would take "with UTF-8 mark" for lines.
        {"write options with UTF-8 mark <text>...", StageNeed::Nothing,
         "replaces " + options + " with EF BB BF and these lines",
         [](auto& stage, auto& arguments, auto&) {
             // The rows with the mark come first because the plain forms would otherwise match
             // these lines too, taking "with", "UTF-8" and "mark" as lines of the file.
             return WritePreferenceFile(stage, kOptionsFile, arguments.Texts(), kUtf8Mark);
         }},
        {"write prefs with UTF-8 mark <text>...", StageNeed::Nothing,
         "replaces " + prefs + " with EF BB BF and these lines",
         [](auto& stage, auto& arguments, auto&) {
             return WritePreferenceFile(stage, kPreferencesFile, arguments.Texts(), kUtf8Mark);
         }},
        {"write options <text>...", StageNeed::Nothing,
         "replaces " + options + " with these lines",
         [](auto& stage, auto& arguments, auto&) {
             return WritePreferenceFile(stage, kOptionsFile, arguments.Texts());
         }},
        {"write prefs <text>...", StageNeed::Nothing,
         "replaces " + prefs + " with these lines",
         [](auto& stage, auto& arguments, auto&) {
             return WritePreferenceFile(stage, kPreferencesFile, arguments.Texts());
         }},
        {"unload plug-in", StageNeed::PluginLoaded,
         "the host quits: terminate, then unload the module",
         [](auto& stage, auto&, auto&) {
             // Follows the host quitting: the plug-in is terminated, then the module is unloaded.
             stage.UnloadPlugin();
             return true;
         }},
        {"load plug-in", StageNeed::PluginUnloaded,
         "the host starts again and loads the module",
         [](auto& stage, auto&, auto& out) { return stage.LoadPlugin(out); }},
        {"undo", StageNeed::Document,
         "the host undoes its last undo step",
         [](auto& stage, auto&, auto& out) {
             // Undo returns false when there is nothing to undo; the line notes this and goes on.
             return SayIfHostCannot(stage.Document()->Undo(), out);
         }},
        {"redo", StageNeed::Document,
         "the host redoes the undo step undone last",
         [](auto& stage, auto&, auto& out) {
             return SayIfHostCannot(stage.Document()->Redo(), out);
         }},
        {"fail call <number> of <text>", StageNeed::Nothing,
         "the n-th call from now of that host function (an NX_ name) fails",
         [](auto& stage, auto& arguments, auto&) {
             // A list of the one named function, and the count of calls from now.
             stage.Host().FailCall({arguments.Text(0)}, arguments.Number(0));
             return true;
         }},
        {"rename set <number> outside the panel to <text>", StageNeed::Document,
         "another program renames the set",
         [](auto& stage, auto& arguments, auto&) {
             // Unlike the host's own commands below, a rename that cannot be done fails the line.
             return RenameSetBehindThePanel(*stage.Document(), stage.HostVersion(),
                                            arguments.Number(0), arguments.Text(0));
         }},
        {"host adds staff <text>", StageNeed::Document,
         "the host's own command adds a staff of that name at the bottom of the score",
         [](auto& stage, auto& arguments, auto& out) {
             return SayIfHostCannot(
                 AddStaffToScore(*stage.Document(), stage.HostVersion(), arguments.Text(0)), out);
         }},
        {"host deletes staff <number>", StageNeed::Document,
         "the host's own command deletes the staff at that score position, from every set too",
         [](auto& stage, auto& arguments, auto& out) {
             return SayIfHostCannot(DeleteStaffFromScore(*stage.Document(), arguments.Number(0)),
                                    out);
         }},
        {"host sets set <number> to staves <number> to <number>", StageNeed::Document,
         "the host's own command makes the set those score positions",
         [](auto& stage, auto& arguments, auto& out) {
             return SayIfHostCannot(SetStaffSetStaves(*stage.Document(), arguments.Number(0),
                                                      arguments.Number(1), arguments.Number(2)),
                                    out);
         }},
        {"host renames set <number> to <text>", StageNeed::Document,
         "the host's own command renames the set, where it has a name record",
         [](auto& stage, auto& arguments, auto& out) {
             return SayIfHostCannot(RenameStaffSet(*stage.Document(), stage.HostVersion(),
                                                   arguments.Number(0), arguments.Text(0)),
                                    out);
         }},
        {"show", StageNeed::Nothing,
         "the panel as the user sees it but for its place and size, and what the score shows",
         [](auto& stage, auto&, auto& out) {
             // PanelPlacement::LeftOut keeps the panel's place and size out of the transcript;
             // "show with placement" includes them.
             return ShowPanel(stage, PanelPlacement::LeftOut, out);
         }},
        {"show with placement", StageNeed::Nothing,
         "the same, with where the panel stands on the screen and its size",
         [](auto& stage, auto&, auto& out) {
             return ShowPanel(stage, PanelPlacement::Shown, out);
         }},
        {"show score", StageNeed::Document,
         "what the host's records hold: the rows they call for and each set's staves",
         [](auto& stage, auto&, auto& out) {
             out += DescribeScoreRecords(*stage.Document(), stage.HostVersion(), "  ");
             return true;
         }},
        {"show columns", StageNeed::Panel,
         "the list's column titles and widths, and the list's width",
         [](auto& stage, auto&, auto& out) {
             out += DescribeColumns(stage.Panel(), "  ");
             return true;
         }},
        {"show focus", StageNeed::Nothing,
         "which control has the keyboard focus, and the default button",
         [](auto& stage, auto&, auto& out) {
             out += DescribeFocus(stage.Panel(), stage.Desktop().MainWindow(), "  ");
             return true;
         }},
        {"show name field", StageNeed::Panel,
         "the name field's text, and what of it is selected or where its caret stands",
         [](auto& stage, auto&, auto& out) {
             out += DescribeNameField(stage.Panel(), "  ");
             return true;
         }},
        {"show prefs", StageNeed::Nothing,
         "the two preference files",
         [](auto& stage, auto&, auto& out) {
             // The preferences file first, then the options file, each with its lines indented by
             // four blanks.
             for (const char* name : {kPreferencesFile, kOptionsFile})
                 out += "  " + std::string(name) + ":\n" +
                        FileContents(stage.PreferenceFile(name), "    ");
             return true;
         }},
        {"screenshot <text>", StageNeed::Panel,
         "saves the panel's picture as <text>.png (under Windows only)",
         [](auto& stage, auto& arguments, auto&) {
             // Said on the error stream only: a transcript must not depend on the platform.
             const std::string path = PictureFile(stage, arguments.Text(0));
             // Reported on the error stream only, as "screenshot chooser" does, so that a
             // transcript reads the same on every platform.
             if (stage.Desktop().SaveScreenshot(stage.Panel(), path))
                 std::fprintf(stderr, "screenshot saved: %s\n", path.c_str());
             return true;
         }},
        {"screenshot next menu <text>", StageNeed::Nothing,
         "saves the next popup menu's picture, with its window, as <text>.png (Windows only)",
         [](auto& stage, auto& arguments, auto&) {
             // Only arms the photograph; it is taken when the next menu opens.
             stage.Desktop().PhotographNextMenu(PictureFile(stage, arguments.Text(0)));
             return true;
         }},
        {"screenshot next message box <text>", StageNeed::Nothing,
         "saves the next clicked box's picture as <text>.png (under Windows only)",
         [](auto& stage, auto& arguments, auto&) {
             stage.Desktop().PhotographNextBox(PictureFile(stage, arguments.Text(0)));
             return true;
         }},
    };
    // clang-format on
}

// Most forms fit before this column; a longer one pushes its help to the right.
constexpr size_t kHelpColumn = 36;

std::string HelpLine(const std::string& form, const std::string& help, const std::string& indent) {
    // Pads the form out to kHelpColumn, with never fewer than two blanks: a 10-character form gets
    // 26 blanks, a 34-character one 2, and a 35-character one 2 as well (35 + 2 > 36).
    const size_t blanks = form.size() + 2 > kHelpColumn ? 2 : kHelpColumn - form.size();
    return indent + form + std::string(blanks, ' ') + help + "\n";
}

} // namespace

const std::vector<ScenarioAction>& ScenarioActions() {
    // Built on the first call only (a function-local static); every later call returns the same
    // vector, so pointers to its rows stay valid for the rest of the program.
    static const std::vector<ScenarioAction> actions = MakeScenarioActions();
    return actions;
}

const ScenarioAction* FindScenarioAction(const std::vector<std::string>& words,
                                         ActionArguments& arguments) {
    // The first row in table order wins. Match leaves arguments unchanged when a form fails, so
    // earlier failed tries leave nothing behind.
    for (const ScenarioAction& action : ScenarioActions())
        if (action.form.Match(words, arguments))
            return &action;
    return nullptr;
}

const ScenarioAction* ScenarioActionWithForm(const std::string& form) {
    // The form text must match exactly.
    for (const ScenarioAction& action : ScenarioActions())
        if (action.form.Text() == form)
            return &action;
    return nullptr;
}

std::string FormsStartingWith(const std::string& firstWord, const std::string& indent) {
    const std::vector<ScenarioAction>& actions = ScenarioActions();
    // When no form starts with the word, every form is listed instead of none.
    const bool anyStarts = std::any_of(actions.begin(), actions.end(), [&](const auto& action) {
        return action.form.FirstWord() == firstWord;
    });
    std::string forms;
    for (const ScenarioAction& action : actions)
        if (!anyStarts || action.form.FirstWord() == firstWord)
            forms += HelpLine(action.form.Text(), action.help, indent);
    return forms;
}

std::string ScenarioActionHelp() {
    std::string help =
        "A scenario names one action a line, in one of these forms. Blank lines and\n"
        "lines that start with # are skipped.\n\n";
    for (const ScenarioAction& action : ScenarioActions())
        help += HelpLine(action.form.Text(), action.help, "  ");
    help += "\nIn a form:\n";
    // After the forms, one help line for each kind of placeholder.
    for (const ActionForm::PlaceholderMeaning& kind : ActionForm::PlaceholderMeanings())
        help += HelpLine(kind.placeholder, kind.meaning, "  ");
    return help;
}
