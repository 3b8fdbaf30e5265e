// Dialog templates read from the compiled resource file beside a module, and what happens
// when there is none to read.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/substitute/DialogTemplate.h"
#include "platform/substitute/ModuleRegistry.h"
#include "resources/StaffSetPanelIds.h"
#include "tests/support/DialogProbe.h"

namespace {

// Swaps the module path's last extension for ".res": "out/panel.so" becomes "out/panel.res".
std::string PanelResourceFile() {
    const std::string module = NK_PLUGIN_MODULE_PATH;
    return module.substr(0, module.rfind('.')) + ".res";
}

// A file that cannot be opened gives an empty vector, since the stream iterator starts at its end.
std::vector<uint8_t> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST(DialogTemplate, ThePanelTemplateIsReadFromTheResourceFileBesideTheModule) {
    const std::vector<uint8_t> bytes = Bytes(PanelResourceFile());
    substitute::DialogTemplate dialog;
    ASSERT_TRUE(substitute::ParseDialogResource(bytes, NK_PANEL_TEMPLATE, dialog));
    // Style, size, title and font are compared as the resource holds them, before any window is
    // made.
    EXPECT_EQ(0x90C800C8u, dialog.style);
    EXPECT_EQ(340, dialog.cx);
    EXPECT_EQ(u"QM Staff Set Panel", dialog.title);
    EXPECT_EQ(8, dialog.pointSize);
    EXPECT_EQ(u"MS Sans Serif", dialog.faceName);
    ASSERT_EQ(11u, dialog.items.size());
    // The class name stays in the upper case the resource compiler wrote; matching it to the list
    // view class is left to the window system.
    EXPECT_EQ(u"SYSLISTVIEW32", dialog.items[0].className) << "as the resource compiler wrote it";
    EXPECT_EQ(0x5081000Du, dialog.items[0].style);
    EXPECT_EQ(u"&Create Set", dialog.items[10].text);
    EXPECT_EQ(104, dialog.items[10].id);
    EXPECT_EQ(150, dialog.items[10].y);
}

TEST(DialogTemplate, TheChoosersTemplateFollowsThePanelsInTheSameFile) {
    const std::vector<uint8_t> bytes = Bytes(PanelResourceFile());
    substitute::DialogTemplate dialog;
    // Both templates are found in one buffer by id alone, so the chooser's follows the panel's
    // without a separate file.
    ASSERT_TRUE(substitute::ParseDialogResource(bytes, NK_CHOOSER_TEMPLATE, dialog));
    ASSERT_EQ(3u, dialog.items.size());
    EXPECT_EQ(NK_CHOOSER_STAFF_LIST, dialog.items[0].id);
    EXPECT_EQ(u"OK", dialog.items[1].text);
    EXPECT_EQ(u"Cancel", dialog.items[2].text);
}

TEST(DialogTemplate, AnotherIdOrCutBytesGiveNoTemplate) {
    std::vector<uint8_t> bytes = Bytes(PanelResourceFile());
    substitute::DialogTemplate dialog;
    // An id the file does not hold gives false rather than another template.
    EXPECT_FALSE(substitute::ParseDialogResource(bytes, 20130, dialog));
    // The chooser's template is the file's last resource, padded to a whole DWORD.
    for (size_t cut : {bytes.size() - 8, bytes.size() / 2, size_t{40}, size_t{3}}) {
        // Padding is at most three bytes, so cutting eight always cuts into the chooser's own
        // data; 40 and 3 bytes leave too little even for the headers.
        const std::vector<uint8_t> shortened(bytes.begin(), bytes.begin() + cut);
        EXPECT_FALSE(substitute::ParseDialogResource(shortened, NK_CHOOSER_TEMPLATE, dialog))
            << cut;
    }
}

TEST(DialogTemplate, AModuleWithoutAResourceFileOrATemplateMakesNoDialog) {
    const HMODULE panel = LoadLibraryA(NK_PLUGIN_MODULE_PATH);
    ASSERT_NE(nullptr, panel);
    // Loading the module works; the failure comes from the id that no template has.
    EXPECT_EQ(nullptr, CreateDialogParamW(panel, MAKEINTRESOURCEW(20130), nullptr,
                                          probe::ProbeDialogProc, 0));
    EXPECT_EQ(nullptr,
              CreateDialogParamW(panel, probe::W(u"PANEL"), nullptr, probe::ProbeDialogProc, 0))
        << "templates are found by number";
    FreeLibrary(panel);

    // The window system's own library has no .res of its own.
    const HMODULE plain = LoadLibraryA(NK_WINDOW_SYSTEM_PATH);
    ASSERT_NE(nullptr, plain);
    // The same template id the panel module answers gives nothing here, because no resource file
    // sits beside this library.
    EXPECT_EQ(nullptr, CreateDialogParamW(plain, MAKEINTRESOURCEW(NK_PANEL_TEMPLATE), nullptr,
                                          probe::ProbeDialogProc, 0));
    FreeLibrary(plain);
    // Registered with no bytes, the module has a handle but no resources; unregistering afterwards
    // keeps the name from reaching later tests.
    substitute::RegisterModule("VARLUNE.EXE", {});
    EXPECT_EQ(nullptr, CreateDialogParamW(GetModuleHandleA("VARLUNE.EXE"),
                                          MAKEINTRESOURCEW(NK_PANEL_TEMPLATE), nullptr,
                                          probe::ProbeDialogProc, 0))
        << "a module registered by name has no file";
    substitute::UnregisterModule("VARLUNE.EXE");
}
