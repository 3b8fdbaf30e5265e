/*
 * Runs the real plug-in inside the simulated host for benchmarks. The constructor adds a generated
 * score, loads the module, passes it the host version, calls Init and opens the panel. Whether a
 * panel window then exists is what Ready reports. Each user action feeds input into the real
 * controls and then pumps the desktop's messages, so the plug-in's work is done, and logged,
 * before the caller counts host calls.
 */
#include "tests/bench/PanelBench.h"

#include "resources/StaffSetPanelIds.h"
#include "simhost/desktop/ChooserView.h"
#include "simhost/desktop/HostDesktop.h"
#include "simhost/desktop/PanelView.h"
#include "simhost/desktop/UserInput.h"
#include "simhost/documents/ScenarioScores.h"
#include "simhost/documents/UtfConversion.h"
#include "simhost/hostfunctions/PluginModule.h"
#include "simhost/hostfunctions/SimHost.h"

namespace {

constexpr uint32_t kHostVersion = 0x12050000;

} // namespace

PanelBench::PanelBench(int staves, int definitions)
    : host_(std::make_unique<SimHost>(kHostVersion)), desktop_(std::make_unique<HostDesktop>()),
      plugin_(std::make_unique<PluginModule>(NK_PLUGIN_MODULE_PATH)) {
    document_ = &AddGeneratedScore(*host_, staves, definitions);
    // An unusable module leaves panelOpened_ false, so every benchmark skips.
    if (!plugin_->Usable())
        return;
    host_->SetPluginModule(plugin_->Handle());
    plugin_->Version(kHostVersion);
    uint32_t flags = 0;
    plugin_->Init(&flags);
    Open();
    panelOpened_ = Panel() != nullptr;
}

// Terminate runs only for a loaded module, and messages it posts are pumped before the module is
// released.
PanelBench::~PanelBench() {
    if (plugin_->Usable())
        plugin_->Terminate();
    desktop_->PumpMessages();
    plugin_.reset();
    host_->SetPluginModule(nullptr);
}

HWND PanelBench::Panel() const {
    return OpenPanel();
}

HWND PanelBench::Chooser() const {
    return OpenChooser();
}

void PanelBench::Key(const std::string& name) {
    UserInput::KeyStroke key;
    if (UserInput::ReadKey(name, key))
        UserInput::PressKey(key, [this] { desktop_->PumpMessages(); });
}

void PanelBench::Open() {
    plugin_->Invoke(desktop_->MainWindow());
    desktop_->PumpMessages();
}

void PanelBench::Close() {
    Press("&Close");
}

void PanelBench::Tick() {
    // Sent rather than posted, so the tick runs at once, as the panel's own timer would run it.
    SendMessageW(Panel(), WM_TIMER, NK_PANEL_TIMER, 0);
    desktop_->PumpMessages();
}

void PanelBench::ClickRow(int row) {
    UserInput::ClickRow(PanelList(Panel()), row);
    desktop_->PumpMessages();
}

void PanelBench::Type(const std::string& text) {
    UserInput::TypeText(PanelNameField(Panel()), Utf8ToUtf16(text));
    desktop_->PumpMessages();
}

void PanelBench::Press(const std::string& caption) {
    UserInput::ClickButton(FindButton(Panel(), caption));
    desktop_->PumpMessages();
}

void PanelBench::AnswerYes() {
    desktop_->AnswerNextBoxes({IDYES});
}

size_t PanelBench::UndoSteps() const {
    return document_->UndoHistory().size();
}

void PanelBench::UndoEditsBeyond(size_t historyBefore) {
    // Stops when the history is back to its size or an undo fails, so a step that cannot be undone
    // ends the loop.
    while (UndoSteps() > historyBefore && document_->Undo()) {
    }
}

size_t PanelBench::HostCalls() const {
    return host_->Log().Calls().size();
}

// A load whose third argument is zero is a size query and is not counted, nor is a call logged
// with fewer than three arguments.
size_t PanelBench::LoadsWithBuffer(uint32_t tag) const {
    size_t loads = 0;
    for (const HostCall& call : host_->Log().Calls())
        if (call.function == "NX_LoadEData" && call.arguments.size() >= 3 &&
            static_cast<uint32_t>(call.arguments[0]) == tag && call.arguments[2] != 0)
            ++loads;
    return loads;
}

void PanelBench::ClearLog() {
    host_->Log().Clear();
}
