/*
 * Checks text formatting, the log switches and the call wrapper that turns exceptions into log
 * lines. The log tests read their results through a LogCapture, which must exist before the lines
 * are written.
 */
#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SafeCall.h"

using engine::Format;

TEST(Format, PlaceholdersTable) {
    struct Case {
        std::string got, want;
    };
    // Doubled braces print one literal brace, a placeholder without a matching argument stays as
    // written, and bools print capitalised.
    std::vector<Case> cases = {
        {Format("lvl_{0}", 12), "lvl_12"},
        {Format("{1}-{0}-{1}", "a", "b"), "b-a-b"},
        {Format("{0}%", 100), "100%"},
        {Format("{{0}} {0}", 7), "{0} 7"},
        {Format("{2} missing", 1), "{2} missing"},
        {Format("{x} {", 1), "{x} {"},
        {Format("{0}", true), "True"},
        {Format("{0}", int64_t(1) << 40), "1099511627776"},
    };
    for (auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Log, SwitchSilencesInfoAndWarningButNotErrors) {
    engine::LogCapture cap;
    engine::Log::SetEnabled(false);
    engine::Log::Info("hidden {0}", 1);
    engine::Log::Warning("hidden");
    engine::Log::Error("shown {0}", 2);
    // The switch is shared by the whole process, so it goes back on here; the line after it proves
    // that logging resumes.
    engine::Log::SetEnabled(true);
    engine::Log::Info("info {0}", 3);
    ASSERT_EQ(cap.Lines().size(), 2u);
    EXPECT_EQ(cap.Lines()[0].text, "shown 2");
    EXPECT_EQ(cap.Lines()[1].text, "info 3");
}

TEST(SafeCall, CatchesAndLogs) {
    engine::LogCapture cap;
    // The given name prefixes the logged message, and the result tells the caller whether the call
    // finished.
    bool ok = engine::SafeCall("Update", [] { throw std::runtime_error("boom"); });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(cap.HasError("Update: boom"));
    EXPECT_TRUE(engine::SafeCall("x", [] {}));
}

TEST(Log, ForcedStaysOnWhenTheGameSwitchesItOff) {
    engine::LogCapture cap;
    engine::Log::SetForced(true);
    engine::Log::SetEnabled(false);
    engine::Log::Info("kept");
    engine::Log::SetForced(false);
    // The same call that had no effect while forced now silences the log.
    engine::Log::SetEnabled(false);
    engine::Log::Info("dropped");
    EXPECT_TRUE(cap.Contains("kept"));
    EXPECT_FALSE(cap.Contains("dropped"));
}
