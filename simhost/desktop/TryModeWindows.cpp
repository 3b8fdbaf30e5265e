/*
 * Runs the host for a person to try a plug-in by hand. It builds a host holding the sample score
 * and a generated second score, loads the plug-in, and shows a score window whose message loop
 * runs until the loop ends. If a record path is given, it then writes a description of the open
 * documents there, terminates the plug-in and pumps the remaining messages. It returns 1 when the
 * plug-in cannot be loaded or the record cannot be written, and 0 otherwise.
 */
#include "simhost/desktop/TryMode.h"

#include <cstdio>
#include <fstream>

#include "simhost/desktop/HostDesktop.h"
#include "simhost/desktop/PluginDialogs.h"
#include "simhost/desktop/ScoreReport.h"
#include "simhost/desktop/ScoreWindow.h"
#include "simhost/documents/SampleScore.h"
#include "simhost/documents/ScenarioScores.h"
#include "simhost/hostfunctions/Handshake.h"
#include "simhost/hostfunctions/PluginModule.h"
#include "simhost/hostfunctions/SimHost.h"

namespace {

// The second score: more staves than the sample, all eight sets stored, the odd ones named.
constexpr int kSecondScoreStaves = 24;
constexpr int kSecondScoreDefinitions = 12;

void RunMessageLoop(ScoreWindow& window) {
    MSG message;
    // GetMessageW returns 0 for WM_QUIT and -1 on failure, so the loop ends on either.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // A message taken as a window shortcut or by a plug-in dialog is not translated or
        // dispatched a second time.
        if (window.TranslateShortcut(message) || PluginDialogs::TakeDialogMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace

int RunTryMode(const std::string& pluginPath, const std::string& recordPath) {
    SimHost host;
    AddSampleScore(host);
    AddGeneratedScore(host, kSecondScoreStaves, kSecondScoreDefinitions);
    HostDesktop desktop;
    desktop.LeaveBoxesAndMenusToTheUser();
    PluginModule plugin(pluginPath);
    if (!plugin.Usable()) {
        std::fprintf(stderr, "The plug-in %s could not be loaded.\n", pluginPath.c_str());
        return 1;
    }
    host.SetPluginModule(plugin.Handle());
    // Loading the plug-in as the host does also gives its menu command's text.
    const HandshakeReport handshake = RunHandshake(plugin, host.Version());
    {
        // The window lives in its own block, so it is destroyed before the documents are described
        // and the plug-in is terminated.
        ScoreWindow window(desktop, host, plugin, handshake.wideEntry.menuText);
        RunMessageLoop(window);
    }
    // With no record path, recorded stays true and the run counts as a success.
    bool recorded = true;
    if (!recordPath.empty()) {
        std::ofstream record(recordPath, std::ios::binary | std::ios::trunc);
        record << DescribeOpenDocuments(host);
        // The stream's state after the write shows whether both the open and the write succeeded.
        recorded = static_cast<bool>(record);
        if (!recorded)
            std::fprintf(stderr, "The record could not be written to %s.\n", recordPath.c_str());
    }
    plugin.Terminate();
    // Messages are pumped once more after termination, while the desktop, plug-in and host still
    // exist.
    desktop.PumpMessages();
    return recorded ? 0 : 1;
}
