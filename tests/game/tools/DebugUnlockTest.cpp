// The hidden unlock: tap pattern, access code, and the one debug run it buys.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "content/tools/DebugTools.h"
#include "engine/io/MemoryStore.h"
#include "engine/io/SqliteStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/data/ReleaseCheatState.h"
#include "game/tools/DebugMode.h"
#include "game/tools/GlobalCanvas.h"
#include "game/tools/ReleaseCheatTool.h"
#include "tests/support/ToolsWorld.h"

namespace {

using tl::test::ToolsWorld;
using Vex::UnitTest::ReleaseCheatTool;

// The code mixes upper and lower case, which the exact-match test below relies on when it types a
// lower-cased copy. Its 21 characters are checked at build time, so a change of the required
// length stops the build here instead of failing the tests one by one.
constexpr const char* kCode = "Tl7x9Qm2Vb4Kp8Rz3Hn5W";
static_assert(std::char_traits<char>::length(kCode) == ReleaseCheatTool::kAccessCodeLength);

// One launch of the game: a fresh world on the device's store, with the unlock and the overlay
// placed as the first scene places them.
struct Launch {
    // The store comes in from outside because it must outlive the launch. Destroying one Launch
    // and building another on the same store is how these tests restart the game.
    explicit Launch(std::shared_ptr<engine::KeyValueStore> store, const std::string& code = kCode)
        : world(std::move(store), tl::test::SettingsWithCode(code)) {
        // Both objects are built before the first step, so the first frame already sees the unlock
        // and the overlay together.
        engine::GameObject& canvas = world.MakeCanvas();
        tool = &content::tools::BuildReleaseCheatTool(canvas);
        overlay = &content::tools::BuildGlobalCanvas();
        world.Step();
    }

    // Entries use the pattern's own encoding: 0 taps the left target, anything else the right one.
    // The taps go through the world instead of calling the tool.
    void TapPattern(const std::vector<int>& taps) {
        for (int t : taps)
            world.Tap(t == 0 ? content::tools::kCheatTapLeft : content::tools::kCheatTapRight);
    }
    // A tool without a field counts as hidden; the pointer is tested first so that a null one is
    // not followed.
    bool FieldShown() const {
        return tool->inputCode && tool->inputCode->gameObject().activeSelf();
    }
    // False means that at least one button is hidden, not that both are, so the first test checks
    // them singly.
    bool OverlayButtonsShown() const {
        return overlay->testBtn->activeSelf() && overlay->remoteValueBtn->activeSelf();
    }

    // Members are built in this order and destroyed in reverse. The environment guard is therefore
    // in place before the world reads its settings, and until after the world has gone.
    tl::test::AccessCodeEnvGuard env;
    ToolsWorld world;
    ReleaseCheatTool* tool = nullptr;
    Vex::UnitTest::GlobalCanvas* overlay = nullptr;
};

std::shared_ptr<engine::KeyValueStore> NewStore() {
    return std::make_shared<engine::MemoryStore>();
}

// The default of -1 tells a key that was never written from a stored 0 (not armed) or 1 (armed).
int StoredFlag(engine::KeyValueStore& store) {
    return store.Get(ReleaseCheatState::Key(), -1);
}

TEST(DebugUnlockTest, NormalLaunchRunsWithTheLogAndEveryTestControlOff) {
    auto store = NewStore();
    tl::test::LogSwitchGuard guard;
    engine::Log::SetEnabled(true);  // whatever was on before the tool woke
    Launch launch(store);
    EXPECT_FALSE(engine::Log::Enabled());
    EXPECT_FALSE(Vex::UnitTest::TestButtonsShown());
    EXPECT_FALSE(launch.FieldShown());
    EXPECT_FALSE(launch.overlay->testBtn->activeSelf());
    EXPECT_FALSE(launch.overlay->remoteValueBtn->activeSelf());
    EXPECT_EQ(StoredFlag(*store), 0);  // the key is written when missing
    EXPECT_TRUE(launch.tool->gameObject().persistent());
}

TEST(DebugUnlockTest, PatternAndCodeArmExactlyTheNextLaunch) {
    auto store = NewStore();
    {
        // The braces end this launch, world included, before the next one starts on the same
        // store.
        Launch launch(store);
        launch.TapPattern(launch.tool->tapSequence);
        ASSERT_TRUE(launch.FieldShown());
        EXPECT_TRUE(launch.tool->inputCode->isFocused());
        launch.world.Type(kCode);
        EXPECT_FALSE(launch.FieldShown());
        EXPECT_EQ(StoredFlag(*store), 1);
        EXPECT_FALSE(engine::Log::Enabled()) << "armed changes nothing in this run";
        // Further frames show that the overlay does not pick up the new flag later in the same
        // run.
        launch.world.Step(3);
        EXPECT_FALSE(launch.OverlayButtonsShown());
    }
    {
        Launch launch(store);
        EXPECT_TRUE(launch.tool->debugRun());
        EXPECT_TRUE(engine::Log::Enabled());
        EXPECT_TRUE(launch.OverlayButtonsShown());
        EXPECT_EQ(StoredFlag(*store), 0) << "cleared as soon as it is read";
    }
    {
        // The second launch has put the flag back to 0, so this one is an ordinary run again.
        Launch launch(store);
        EXPECT_FALSE(engine::Log::Enabled());
        EXPECT_FALSE(launch.OverlayButtonsShown());
    }
}

TEST(DebugUnlockTest, WorksOnTheDurableStoreAcrossReopenedFiles) {
    tl::test::TempDir dir;
    const auto file = dir.Path() / "prefs.sqlite";
    {
        // The test keeps no pointer to this store, so the second launch has to read the flag from
        // the file and not from memory.
        Launch launch(std::make_shared<engine::SqliteStore>(file));
        launch.TapPattern(launch.tool->tapSequence);
        launch.world.Type(kCode);
    }
    {
        Launch launch(std::make_shared<engine::SqliteStore>(file));
        EXPECT_TRUE(engine::Log::Enabled());
    }
}

struct TapCase {
    const char* name;
    // Built from the pattern, so the cases hold for any nine-entry pattern.
    std::vector<int> (*taps)(const std::vector<int>& pattern);
    // Expected count of taps matched in a row: 0 after a reset, 9 once the pattern is complete.
    int wantIndex;
    bool wantDone;
};

// Swaps 0 and 1, and is meaningful for those two values alone; the test asserts that the pattern
// holds nothing else.
int Other(int button) {
    return 1 - button;
}

// n must not exceed the size of p, or the range runs past its end.
std::vector<int> Prefix(const std::vector<int>& p, size_t n) {
    return {p.begin(), p.begin() + long(n)};
}

// Gives the length of the opening run of equal entries: 0, 0, 1 gives 2. The search starts at 1,
// so a result of 0 means that no entry differs.
size_t FirstDifferentFromFirst(const std::vector<int>& p) {
    for (size_t i = 1; i < p.size(); ++i)
        if (p[i] != p[0]) return i;
    return 0;
}

const TapCase kTapCases[] = {
    {"Complete", [](const std::vector<int>& p) { return p; }, 9, true},
    {"EightOfNine", [](const std::vector<int>& p) { return Prefix(p, 8); }, 8, false},
    {"WrongTapInTheMiddleResets",
     [](const std::vector<int>& p) {
         // Five right taps bring the index to 5; the sixth is the opposite of the entry wanted
         // there and sends it back to 0.
         auto t = Prefix(p, 5);
         t.push_back(Other(p[5]));
         return t;
     },
     0, false},
    {"WrongTapThenTheWholePatternAgain",
     [](const std::vector<int>& p) {
         // The same reset, then nine right taps. They complete the pattern, so a failed attempt
         // leaves nothing behind.
         auto t = Prefix(p, 5);
         t.push_back(Other(p[5]));
         t.insert(t.end(), p.begin(), p.end());
         return t;
     },
     9, true},
    {"WrongTapEqualToTheFirstEntryCountsAsNothing",
     [](const std::vector<int>& p) {
         // For a pattern starting 0, 0, 1 this taps 0, 0, 0. The third tap is wrong, and although
         // it equals the first entry it does not start a new attempt: the index is 0, not 1.
         auto t = Prefix(p, FirstDifferentFromFirst(p));
         t.push_back(p[0]);
         return t;
     },
     0, false},
    {"TapsAfterCompletionAreIgnored",
     [](const std::vector<int>& p) {
         auto t = p;
         t.push_back(Other(p[0]));
         t.push_back(p[0]);
         return t;
     },
     9, true},
};

TEST(DebugUnlockTest, TapPatternCases) {
    auto store = NewStore();
    // The store can be shared by the cases because none of them types the code, so no launch here
    // is armed by the one before.
    for (const TapCase& c : kTapCases) {
        SCOPED_TRACE(c.name);
        Launch launch(store);
        // The helpers depend on these checks: prefixes of 5 and 8 need nine entries, Other needs 0
        // or 1, and the run case needs two different entries.
        ASSERT_EQ(launch.tool->tapSequence.size(), 9u);
        for (int v : launch.tool->tapSequence) ASSERT_TRUE(v == 0 || v == 1);
        ASSERT_NE(FirstDifferentFromFirst(launch.tool->tapSequence), 0u);
        launch.TapPattern(c.taps(launch.tool->tapSequence));
        EXPECT_EQ(launch.tool->tapIndex, c.wantIndex);
        EXPECT_EQ(launch.tool->sequenceDone, c.wantDone);
        EXPECT_EQ(launch.FieldShown(), c.wantDone);
    }
}

TEST(DebugUnlockTest, CodeMustMatchExactlyAndIsAcceptedAtTheEditThatMakesItEqual) {
    auto store = NewStore();
    Launch launch(store);
    launch.TapPattern(launch.tool->tapSequence);

    std::string lower = kCode;
    // The cast is needed because tolower is undefined for negative char values.
    for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    launch.world.Type(lower);
    EXPECT_TRUE(launch.FieldShown());
    EXPECT_EQ(StoredFlag(*store), 0);
    for (size_t i = 0; i < lower.size(); ++i) launch.world.Backspace();
    ASSERT_EQ(launch.tool->inputCode->text(), "");

    // A paste is one edit, so the field goes from empty to 22 characters without passing through
    // the exact code, as typing would.
    launch.world.Paste(std::string(kCode) + "X");
    EXPECT_TRUE(launch.FieldShown()) << "an extra character is not the code";
    EXPECT_EQ(StoredFlag(*store), 0);
    // Removing the X leaves exactly the code, and this edit is the one that arms the flag.
    launch.world.Backspace();
    EXPECT_FALSE(launch.FieldShown());
    EXPECT_EQ(StoredFlag(*store), 1);

    // Still done for the rest of the run: no tap opens the field again.
    launch.TapPattern(launch.tool->tapSequence);
    EXPECT_FALSE(launch.FieldShown());
}

TEST(DebugUnlockTest, TheCodeCountsOnlyAfterThePattern) {
    auto store = NewStore();
    Launch launch(store);
    // The handler is called directly because the field is still hidden and cannot be typed into.
    launch.tool->OnInputCodeChangedValue(kCode);
    EXPECT_EQ(StoredFlag(*store), 0);
}

TEST(DebugUnlockTest, WithoutAWellFormedConfiguredCodeTheUnlockIsOff) {
    // One empty value, one too short, and two that are one character too long.
    for (const char* configured :
         {"", "short1", "Tl7x9Qm2Vb4Kp8Rz3Hn5W!", "Tl7x9Qm2Vb4Kp8Rz3Hn5W9"}) {
        SCOPED_TRACE(configured);
        auto store = NewStore();
        engine::LogCapture log;
        Launch launch(store, configured);
        EXPECT_EQ(launch.tool->accessCode, "");
        launch.TapPattern(launch.tool->tapSequence);
        ASSERT_TRUE(launch.FieldShown());
        // The tool holds an empty code here, so a plain comparison with an empty field would
        // match; the flag must stay 0 all the same.
        launch.tool->OnInputCodeChangedValue("");
        launch.tool->OnInputCodeChangedValue(configured);
        launch.world.Type("Tl7x9Qm2Vb4Kp8Rz3Hn5W");
        EXPECT_EQ(StoredFlag(*store), 0);
        // An unset code is no error; a malformed one is reported.
        EXPECT_EQ(log.HasError("access code"), std::string(configured) != "");
        // Every string contains the empty one, so the check below would fail for the unset case.
        if (*configured) {
            for (const auto& line : log.Lines())
                EXPECT_THAT(line.text, ::testing::Not(::testing::HasSubstr(configured)));
        }
    }
}

TEST(DebugUnlockTest, TheCodeFieldShowsAMaskNotTheTypedText) {
    auto store = NewStore();
    Launch launch(store);
    launch.TapPattern(launch.tool->tapSequence);
    // Twelve characters leave the field open, while the full code would close it before the mask
    // could be read.
    const std::string partial = std::string(kCode).substr(0, 12);
    launch.world.Type(partial);
    engine::InputField& field = *launch.tool->inputCode;
    ASSERT_EQ(field.text(), partial);
    ASSERT_NE(field.textComponent.get(), nullptr);
    EXPECT_EQ(field.textComponent->text, std::string(partial.size(), '*'));
    launch.world.Backspace();
    EXPECT_EQ(field.textComponent->text, std::string(partial.size() - 1, '*'));
}

// Keeps every line reaching the capture, whatever the unlock decides about the log switch.
struct ForcedLog {
    // The scope below is built before this body runs, although it is declared after it.
    ForcedLog() { engine::Log::SetForced(true); }
    engine::Log::Scope restore;  // taken before the switch is forced
};

TEST(DebugUnlockTest, NeverLogsTheCode) {
    auto store = NewStore();
    engine::LogCapture log;
    // An ordinary launch switches the log off, and without forcing it the test could pass because
    // no line arrived.
    ForcedLog forced;
    {
        Launch launch(store);
        launch.TapPattern(launch.tool->tapSequence);
        launch.world.Type(kCode);
    }
    { Launch launch(store); }
    for (const auto& line : log.Lines())
        EXPECT_THAT(line.text, ::testing::Not(::testing::HasSubstr(kCode)));
}

TEST(DebugUnlockTest, ASecondCopyFromAReloadedSceneKeepsTheRunsDecision) {
    auto store = NewStore();
    {
        Launch launch(store);
        launch.TapPattern(launch.tool->tapSequence);
        launch.world.Type(kCode);
    }
    Launch launch(store);
    // The stored flag is already back to 0 here. A second copy that read it again would take this
    // for an ordinary run and switch the log off.
    ASSERT_TRUE(engine::Log::Enabled());
    // The scene that holds the unlock is built again while the first copy persists.
    auto& again = content::tools::BuildReleaseCheatTool(launch.world.MakeCanvas("Canvas 2"));
    EXPECT_TRUE(again.gameObject().IsDestroyed());
    launch.world.Step();
    EXPECT_TRUE(engine::Log::Enabled());
    auto tools = launch.world.runtime().FindObjectsOfType<ReleaseCheatTool>(true);
    EXPECT_EQ(tools.size(), 1u);
}

// The reloaded scene's own field must not stay on screen (it would cover the board), and its tap
// targets still reach the tool that decides the run.
TEST(DebugUnlockTest, AReloadedScenesFieldIsHiddenAndItsTargetsReachTheLivingTool) {
    auto store = NewStore();
    Launch launch(store);
    ReleaseCheatTool* first = launch.tool;
    content::tools::BuildReleaseCheatTool(launch.world.MakeCanvas("Canvas 2"));
    launch.world.Step();
    ASSERT_NE(first->inputCode.get(), nullptr);
    EXPECT_FALSE(first->inputCode->gameObject().activeSelf());
    // The lookup still gives the first tool, although a newer copy was built after it.
    EXPECT_EQ(ReleaseCheatTool::Living(), first);
}

}  // namespace
