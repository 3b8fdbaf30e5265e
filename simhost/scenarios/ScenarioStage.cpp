/*
 * Builds the stage a scenario acts on. Start makes the simulated host and its desktop for the
 * chosen host version, then LoadPlugin loads the module, gives its handle to the host and to the
 * desktop's beep record, and runs Version and Init. UnloadPlugin reverses that: Terminate first,
 * then a message pump, then the module goes; the destructor calls it. Unmet checks an action's
 * need against what the stage holds now. WaitOutListTyping and NoteListTyping share the time of
 * the last typing into the panel's list, read on the desktop's controls clock.
 */
#include "simhost/scenarios/ScenarioStage.h"

#include <cstdio>
#include <vector>

#include "simhost/desktop/ChooserView.h"
#include "simhost/desktop/HostDesktop.h"
#include "simhost/desktop/ScoreReport.h"
#include "simhost/desktop/UserInput.h"
#include "simhost/documents/SimDocument.h"
#include "simhost/hostfunctions/PluginModule.h"
#include "simhost/hostfunctions/SimHost.h"

namespace {

// Beyond the lapse, so that a slow step under Windows cannot land a key just inside it.
constexpr DWORD kListTypingMargin = 150;

} // namespace

ScenarioStage::ScenarioStage(std::string pluginPath, std::string screenshotFolder)
    : pluginPath_(std::move(pluginPath)), screenshotFolder_(std::move(screenshotFolder)) {}

ScenarioStage::~ScenarioStage() {
    UnloadPlugin();
}

bool ScenarioStage::Start(std::string& out) {
    host_ = std::make_unique<SimHost>(hostVersion_);
    desktop_ = std::make_unique<HostDesktop>();
    char banner[80];
    std::snprintf(banner, sizeof banner, "host version 0x%08X, plug-in loaded\n",
                  static_cast<unsigned>(hostVersion_));
    out += banner;
    // The host and desktop are made before the plug-in loads, so Host and Desktop stay usable when
    // this returns false.
    return LoadPlugin(out);
}

SimDocument* ScenarioStage::Document() {
    return host_->CurrentDocument();
}

HWND ScenarioStage::Panel() const {
    return OpenPanel();
}

HWND ScenarioStage::Chooser() const {
    return OpenChooser();
}

std::string ScenarioStage::ViewName() {
    return Document() ? ::ViewName(*Document()) : "all staves";
}

std::string ScenarioStage::PreferenceFile(const char* name) const {
    return (host_->PreferenceFolder() / name).string();
}

bool ScenarioStage::LoadPlugin(std::string& out) {
    plugin_ = std::make_unique<PluginModule>(pluginPath_);
    if (!plugin_->Usable()) {
        out += "  the plug-in could not be loaded from " + pluginPath_ + "\n";
        plugin_.reset();
        return false;
    }
    // The host and the desktop's beep record learn the module's handle before its Version and Init
    // are called.
    host_->SetPluginModule(plugin_->Handle());
    desktop_->RecordBeepsOf(plugin_->Handle());
    desktop_->HoldTime();
    plugin_->Version(hostVersion_);
    uint32_t flags = 0;
    plugin_->Init(&flags);
    return true;
}

void ScenarioStage::UnloadPlugin() {
    if (!plugin_)
        return;
    // Terminate runs while the module is still loaded, and the pump lets queued messages reach it
    // before reset lets the module go.
    plugin_->Terminate();
    if (desktop_)
        desktop_->PumpMessages();
    plugin_.reset();
    if (host_)
        host_->SetPluginModule(nullptr);
}

const char* ScenarioStage::Unmet(StageNeed need) {
    switch (need) {
    case StageNeed::Nothing:
        return nullptr;
    case StageNeed::HostNotStarted:
        // Only Start sets host_, so this need is met only until Start has run.
        return host_ ? "the host has started; only the first lines can set it up" : nullptr;
    case StageNeed::Document:
        return Document() ? nullptr : "no document is open";
    case StageNeed::Panel:
        return Panel() ? nullptr : "the panel is not open";
    case StageNeed::Chooser:
        return Chooser() ? nullptr : "the staves chooser is not open";
    case StageNeed::PluginLoaded:
        return plugin_ ? nullptr : "the plug-in is not loaded";
    case StageNeed::PluginUnloaded:
        return plugin_ ? "the plug-in is loaded already" : nullptr;
    }
    // Reached only for a value outside the enumerators, which counts as no need.
    return nullptr;
}

void ScenarioStage::WaitOutListTyping() {
    desktop_->HoldTime();
    // Before the first NoteListTyping there is nothing to wait out.
    if (!listTyped_)
        return;
    // Unsigned subtraction stays right across the clock's wraparound. With the typing noted at
    // 1000 and the clock at 1100, waited is 100, and the clock is moved on by needed minus 100.
    const DWORD waited = desktop_->ControlsTime() - listTypedAt_;
    const DWORD needed = UserInput::kListTypingLapse + kListTypingMargin;
    if (waited < needed)
        desktop_->PassTime(needed - waited);
}

void ScenarioStage::NoteListTyping() {
    listTyped_ = true;
    // The clock was held by WaitOutListTyping, so the next wait measures from this line's typing.
    listTypedAt_ = desktop_->ControlsTime();
}
