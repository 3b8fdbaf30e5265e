// One operation, one host edit: the undo block against the simulated host's real edits.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/core/NKString.h"
#include "framework/core/NKUndoBlock.h"
#include "framework/core/NKUndoBlockHandler.h"
#include "shell/EntryPoints.h"
#include "simhost/documents/RecordTag.h"
#include "simhost/hostfunctions/SimHost.h"
#include "tests/support/FreshModule.h"

namespace {

// Writes one record through the host, then answers as told.
class RecordingHandler : public __NKUndoBlockHandler {
public:
    // The flag decides only what Execute answers, so one handler type drives both the path where
    // the block ends the host edit and the path where it cancels it.
    explicit RecordingHandler(bool succeed) : succeed(succeed) {}
    bool Execute() override {
        // Captured inside Execute because the tests check that the block binds itself to the
        // handler only for the run and reports IsInsideExecute only while the handler is running.
        boundDuringExecute = undoBlock;
        insideDuringExecute = undoBlock && undoBlock->IsInsideExecute();
        unsigned char key[8] = {7, 0, 0, 0, 0, 0, 0, 0};
        unsigned char record[12] = {1, 2, 3};
        // One real write under key item 7 gives the tests something to observe: undo must remove
        // record {otDe, 7, 0}, and a cancelled edit must leave the document's snapshot unchanged.
        wrote = NX_SaveEData(SimTag("otDe"), key, record, sizeof record, kApiVersion) != 0;
        ++runs;
        return succeed;
    }
    bool succeed;
    NKUndoBlock* boundDuringExecute = nullptr;
    bool insideDuringExecute = false;
    bool wrote = false;
    int runs = 0;
};

class NKUndoBlockTest : public ::testing::Test {
protected:
    // The old host is released before the new one is made, and the module is told the version,
    // because the version decides which start-edit call the undo block makes.
    void StartHost(uint32_t version) {
        host.reset();
        host = std::make_unique<SimHost>(version);
        document = &host->AddDocument("score");
        VarluneExtensionVersion(version);
    }
    FreshModule fresh;
    std::unique_ptr<SimHost> host;
    SimDocument* document = nullptr;
    NKString undoText{"Staff Set Panel"};
};

} // namespace

// Either null argument is refused before anything happens: the handler never runs and the host log
// stays empty.
TEST_F(NKUndoBlockTest, NullArgumentsDoNothingAtAll) {
    StartHost(0x12050000);
    RecordingHandler handler(true);
    NKUndoBlock block;
    EXPECT_FALSE(block.Run(nullptr, &undoText));
    EXPECT_FALSE(block.Run(&handler, nullptr));
    EXPECT_EQ(0, handler.runs);
    EXPECT_TRUE(host->Log().Calls().empty());
}

// Two versions on either side of 0x11000000: 0x10FFFFFF must use NX_StartVarluneEdit and
// 0x11000000 must use NX_StartVarluneEdit_UTF16. The module is reset each round so that it binds
// to the new host afresh.
TEST_F(NKUndoBlockTest, ASuccessIsOneNamedUndoStepInTheHostsTextWidth) {
    for (uint32_t version : {0x10FFFFFFu, 0x11000000u}) {
        FreshModule::Reset();
        StartHost(version);
        RecordingHandler handler(true);
        NKUndoBlock block;
        EXPECT_TRUE(block.Run(&handler, &undoText));
        EXPECT_EQ(&block, handler.boundDuringExecute);
        EXPECT_TRUE(handler.insideDuringExecute);
        EXPECT_EQ(nullptr, handler.undoBlock) << "bound only during the run";
        EXPECT_FALSE(block.IsInsideExecute());
        const bool wide = version >= 0x11000000;
        EXPECT_EQ(wide ? 0u : 1u, host->Log().CountOf("NX_StartVarluneEdit"));
        EXPECT_EQ(wide ? 1u : 0u, host->Log().CountOf("NX_StartVarluneEdit_UTF16"));
        EXPECT_EQ(1u, host->Log().CountOf("NX_EndVarluneEdit"));
        EXPECT_EQ(0u, host->Log().CountOf("NX_CancelVarluneEdit"));
        EXPECT_EQ(std::vector<std::string>{"Staff Set Panel"}, document->UndoHistory());
        ASSERT_TRUE(document->Undo());
        EXPECT_EQ(nullptr, document->Records().Find({SimTag("otDe"), 7, 0}));
    }
}

// A handler answering false turns the end into NX_CancelVarluneEdit, and the host rolls back the
// write the handler did make.
TEST_F(NKUndoBlockTest, AFailureCancelsTheEditAndTheHostDiscardsItsWrites) {
    StartHost(0x12050000);
    const SimDocument::Contents before = document->Snapshot();
    RecordingHandler handler(false);
    NKUndoBlock block;
    EXPECT_FALSE(block.Run(&handler, &undoText));
    EXPECT_TRUE(handler.wrote);
    EXPECT_EQ(1u, host->Log().CountOf("NX_CancelVarluneEdit"));
    EXPECT_EQ(0u, host->Log().CountOf("NX_EndVarluneEdit"));
    EXPECT_TRUE(document->Snapshot() == before);
    EXPECT_TRUE(document->UndoHistory().empty());
    EXPECT_EQ(0, HostEditNesting());
}

// 600 units cycling a to z; the host's undo history keeps only the first 499.
TEST_F(NKUndoBlockTest, ALongUndoTextIsCutTo499Units) {
    StartHost(0x12050000);
    NKString longText;
    for (int i = 0; i < 600; ++i)
        longText.AppendChar(static_cast<char16_t>(u'a' + i % 26));
    RecordingHandler handler(true);
    NKUndoBlock block;
    block.Run(&handler, &longText);
    ASSERT_EQ(1u, document->UndoHistory().size());
    EXPECT_EQ(std::string(longText.NarrowText()).substr(0, 499), document->UndoHistory()[0]);
}

// FailCall refuses the first NX_StartVarluneEdit_UTF16. The block still runs the handler, leaves
// it unbound and still sends the end, so the host's edit nesting returns to zero.
TEST_F(NKUndoBlockTest, ARefusedStartStillRunsTheOperationAndClosesTheEdit) {
    StartHost(0x12050000);
    host->FailCall({"NX_StartVarluneEdit_UTF16"}, 1);
    RecordingHandler handler(true);
    NKUndoBlock block;
    EXPECT_TRUE(block.Run(&handler, &undoText));
    EXPECT_EQ(1, handler.runs);
    EXPECT_EQ(nullptr, handler.boundDuringExecute) << "unbound when the host refused the edit";
    EXPECT_EQ(1u, host->Log().CountOf("NX_EndVarluneEdit")) << "the end still reaches the host";
    EXPECT_EQ(0, HostEditNesting());
}
