// The panel opened and closed, and the module invoked and terminated, many times over, as a
// host does in a session of hours: every cycle must give back what it took.
//
// Each test runs a hundred cycles first, so that whatever is made once per process and grows to
// its working size (the window classes, the containers of the host and of the window system,
// the dynamic loader's tables) has done so before the count is taken; then it counts, runs
// the cycles and counts again. Those containers still take a step now and then, so the heap
// may grow by a few bytes in all; an object kept by every cycle, however small, would make it
// grow by at least its size times the number of cycles.
#include <gtest/gtest.h>

#include <iostream>

#include "shell/EntryPoints.h"
#include "shell/PanelInvocation.h"
#include "simhost/documents/SampleScore.h"
#include "simhost/hostfunctions/PluginModule.h"
#include "tests/support/FreshModule.h"
#include "tests/support/HostDialogFixture.h"
#include "tests/unit/lifecycle/LiveCensus.h"

#ifndef _WIN32
#include "platform/substitute/ModuleRegistry.h"
#endif

namespace {

constexpr int kWarmUpCycles = 100;
// No block the heap hands out is smaller than 8 bytes.
constexpr int64_t kLeastGrowthOfALeak = 8;

struct Census {
    LiveObjects objects;
    int64_t heapBytes;
};

// What the host itself keeps of every call, for its tests: emptied after each cycle, so that
// only what the plug-in keeps is counted.
void ForgetHostRecords(SimHost& host) {
    host.Log().Clear();
#ifndef _WIN32
    substitute::ClearLookupLog();
#endif
}

void Report(const char* what, const Census& before, const Census& after) {
    std::cout << "[ figures  ] " << what << ": objects " << before.objects << " -> "
              << after.objects << "; heap in use " << before.heapBytes << " -> " << after.heapBytes
              << " bytes\n";
}

// What the statically linked runtime leaves behind at each load and unload under Windows,
// rounded up.
constexpr int64_t kWindowsRuntimeBytesPerLoad = 512;
// What the native loader may keep across a dlopen and dlclose, rounded up.
constexpr int64_t kLoaderBytesPerLoad = 32;

void ExpectNoGrowth(const Census& before, const Census& after, int64_t cycles) {
    EXPECT_EQ(before.objects, after.objects);
    if (before.heapBytes >= 0 && after.heapBytes >= 0) {
        EXPECT_LT(after.heapBytes - before.heapBytes, cycles * kLeastGrowthOfALeak / 2)
            << "the heap grew as if each cycle kept something";
    }
}

class InProcessPanelCycles : public HostDialogTest {
protected:
    void SetUp() override {
        FreshModule::Reset();
        HostDialogTest::SetUp();
        VarluneExtensionVersion(host.Version());
    }
    void TearDown() override {
        TerminatePanel();
        HostDialogTest::TearDown();
        FreshModule::Reset();
    }

    Census Count() { return {CountLiveObjects(Panel(), host), HeapBytesInUse()}; }

    // Opens the panel, lets one timer tick and the selection of a row reach it, and closes it
    // the way a user does: by its "&Close" button, or by the caption's close box.
    void OpenAndClose(int cycle) {
        InvokePanel(desktop.MainWindow());
        desktop.PumpMessages();
        HWND dialog = Panel()->dialogHandle;
        ASSERT_NE(nullptr, dialog);
        SendMessageW(dialog, WM_TIMER, NK_PANEL_TIMER, 0);
        // Five rows, so that every count is taken with the same row selected.
        Panel()->setList->SelectRow(cycle % 5);
        if (cycle % 2 == 0)
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(NK_PANEL_CLOSE, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, NK_PANEL_CLOSE)));
        else
            SendMessageW(dialog, WM_CLOSE, 0, 0);
        desktop.PumpMessages();
        ASSERT_FALSE(IsWindow(dialog));
        ASSERT_EQ(nullptr, Panel()->dialogHandle);
        ForgetHostRecords(host);
    }

    void InvokeAndTerminate() {
        InvokePanel(desktop.MainWindow());
        desktop.PumpMessages();
        ASSERT_NE(nullptr, Panel());
        ASSERT_NE(nullptr, Panel()->dialogHandle);
        SendMessageW(Panel()->dialogHandle, WM_TIMER, NK_PANEL_TIMER, 0);
        TerminatePanel();
        desktop.PumpMessages();
        ASSERT_EQ(nullptr, Panel());
        ASSERT_EQ(nullptr, PanelUI());
        ForgetHostRecords(host);
    }

    SimDocument& document = AddSampleScore(host);
};

TEST_F(InProcessPanelCycles, AThousandOpeningsAndClosingsLeaveNothingBehind) {
    for (int cycle = 0; cycle < kWarmUpCycles; ++cycle)
        ASSERT_NO_FATAL_FAILURE(OpenAndClose(cycle));
    const Census before = Count();
    for (int cycle = 0; cycle < 1000; ++cycle)
        ASSERT_NO_FATAL_FAILURE(OpenAndClose(cycle));
    const Census after = Count();
    Report("1000 open/close cycles", before, after);
    EXPECT_EQ(kStaffSetRows, after.objects.listRows) << "the closed panel keeps one set of rows";
    ExpectNoGrowth(before, after, 1000);
}

TEST_F(InProcessPanelCycles, AHundredInvocationsAndTerminationsLeaveNothingBehind) {
    for (int cycle = 0; cycle < kWarmUpCycles; ++cycle)
        ASSERT_NO_FATAL_FAILURE(InvokeAndTerminate());
    const Census before = Count();
    for (int cycle = 0; cycle < 100; ++cycle)
        ASSERT_NO_FATAL_FAILURE(InvokeAndTerminate());
    const Census after = Count();
    Report("100 invoke/terminate cycles", before, after);
    EXPECT_EQ(0u, after.objects.dialogsOpen);
    ExpectNoGrowth(before, after, 100);
}

// The module loaded from its file each time, as the host loads it at start-up and unloads it
// at exit: nothing of one load may survive into the process after the unload. The module's
// own objects cannot be counted from outside; the window system, the host and the heap can.
class ModuleLoadCycles : public ::testing::Test {
protected:
    Census Count() { return {CountLiveObjects(nullptr, host), HeapBytesInUse()}; }

    void LoadInvokeTerminateUnload() {
        {
            PluginModule module(NK_PLUGIN_MODULE_PATH);
            ASSERT_TRUE(module.Usable());
            host.SetPluginModule(module.Handle());
            uint32_t flags = 0;
            module.Version(host.Version());
            module.Init(&flags);
            module.Invoke(desktop.MainWindow());
            desktop.PumpMessages();
            const std::vector<HWND> open = PluginDialogs::Open();
            ASSERT_EQ(1u, open.size());
            SendMessageW(open[0], WM_TIMER, NK_PANEL_TIMER, 0);
            module.Terminate();
            desktop.PumpMessages();
            ASSERT_TRUE(PluginDialogs::Open().empty());
            host.SetPluginModule(nullptr);
        }
        ForgetHostRecords(host);
    }

    SimHost host;
    SimDocument& document = AddSampleScore(host);
    HostDesktop desktop;
};

TEST_F(ModuleLoadCycles, AHundredLoadsInvocationsTerminationsAndUnloadsLeaveNothingBehind) {
    for (int cycle = 0; cycle < kWarmUpCycles; ++cycle)
        ASSERT_NO_FATAL_FAILURE(LoadInvokeTerminateUnload());
    const Census before = Count();
    for (int cycle = 0; cycle < 100; ++cycle)
        ASSERT_NO_FATAL_FAILURE(LoadInvokeTerminateUnload());
    const Census after = Count();
    Report("100 load/invoke/terminate/unload cycles", before, after);
#ifdef _WIN32
    // The DLL carries its own C++ runtime: the exception pool each load allocates (19 KB) is
    // given back at unloading. What stays is about 350 bytes a load, which a bare LoadLibrary
    // and FreeLibrary of the DLL leaves too, before any code of the plug-in runs, and a system
    // DLL does not: the runtime linked in, not the panel, whose own cycles the native build
    // measures byte for byte. Anything the size of the pool, or of a panel, still fails here.
    EXPECT_EQ(before.objects, after.objects);
    EXPECT_LT(after.heapBytes - before.heapBytes, 100 * kWindowsRuntimeBytesPerLoad);
#else
    // The system's loader keeps a few bytes of its own bookkeeping now and then across
    // dlopen and dlclose (seen: 0 to 9 bytes a cycle); a leaked object of the panel's would
    // be more than this a load.
    EXPECT_EQ(before.objects, after.objects);
    EXPECT_LT(after.heapBytes - before.heapBytes, 100 * kLoaderBytesPerLoad);
#endif
}

} // namespace
