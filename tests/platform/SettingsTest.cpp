/*
 * Checks where Settings takes its values from and what it writes to the log when a value is
 * unusable. Each test writes a settings.json into its own TempDir and fixes the environment with
 * ScopedEnv, so that variables set on the machine can't change the outcome. Values come from the
 * environment first, then the file, then a fallback. LogCapture proves both that an error names
 * the key or file and that it does not quote the value.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/Settings.h"
#include "tests/support/TempDir.h"

using platform::Settings;
using tl::test::TempDir;

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // A null value unsets the variable, while "" sets it to an empty string. Scopes for the same
    // name may nest, since they are undone in reverse order.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before the change below, because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the scope; literals and the Settings
    // constants do.
    const char* name_;
    // Empty when the variable did not exist, in which case the destructor removes it instead of
    // leaving an empty one behind.
    std::optional<std::string> old_;
};

}  // namespace

TEST(PlatformSettings, EnvironmentFirstThenFileThenEmpty) {
    TempDir dir;
    dir.Write("settings.json", R"({"TL_AD_SDK_KEY":"from-file","TL_DEBUG_ACCESS_CODE":"code"})");
    ScopedEnv key(Settings::kAdSdkKey, "from-env");
    ScopedEnv code(Settings::kDebugAccessCode, "");  // empty counts as unset
    ScopedEnv other("TL_TEST_UNSET_SETTING", nullptr);
    Settings settings(dir.Path());
    EXPECT_EQ(settings.AdSdkKey(), "from-env");
    EXPECT_EQ(settings.DebugAccessCode(), "code");
    EXPECT_EQ(settings.Get("TL_TEST_UNSET_SETTING"), "");

    // Same Settings object, new answer: the environment is looked up on each call, not once at
    // construction. At the end of the test this scope restores "from-env" before key restores what
    // was there at the start.
    ScopedEnv noKey(Settings::kAdSdkKey, nullptr);
    EXPECT_EQ(settings.AdSdkKey(), "from-file");
    EXPECT_EQ(Settings(dir.Path() / "nowhere").AdSdkKey(), "");
}

TEST(PlatformSettings, BadFileIsLoggedWithoutItsSecrets) {
    TempDir dir;
    // A key set on the machine would win over the file and hide the failure under test.
    ScopedEnv noKey(Settings::kAdSdkKey, nullptr);
    struct Case {
        const char* text;
        const char* where;  // what the error names
    };
    // The first text breaks off inside a string, so the whole file is unreadable and the error
    // names the file. The second is valid JSON with an array where a string belongs, so the error
    // can name the key.
    const Case cases[] = {
        {R"({"TL_AD_SDK_KEY":"s3cret-value)", "settings.json"},
        {R"({"TL_AD_SDK_KEY":["s3cret-value"]})", "TL_AD_SDK_KEY"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        dir.Write("settings.json", c.text);
        Settings settings(dir.Path());
        EXPECT_EQ(settings.AdSdkKey(), "");
        EXPECT_TRUE(log.HasError(c.where)) << c.text;
        // nlohmann's parse errors quote the text last read, so logging such a message unchanged
        // would reveal the value. Searching for just "s3cret" also catches a shortened quote.
        for (const auto& line : log.Lines())
            EXPECT_EQ(line.text.find("s3cret"), std::string::npos) << line.text;
    }
}

// A configured ad unit id goes into every ad event line: only a plain id is taken, from the
// environment or the file alike; anything else is named by its key and the scene's id kept.
TEST(PlatformSettings, AConfiguredAdUnitIdIsTakenOnlyWhenItIsAPlainId) {
    TempDir dir;
    struct Case {
        const char* name;
        // Only whether it is empty matters; the text itself is never used as a value.
        std::string fromEnv;  // empty: from the file
        std::string value;
        bool taken;
    };
    // Exactly at the limit and accepted; the case with one more character is refused, which pins
    // the boundary.
    const std::string longest(Settings::kMaxAdUnitIdLength, 'a');
    const Case cases[] = {
        {"letters, digits and -_./", "", "ca-app/1234_ab.cd", true},
        {"from the environment", "env", "Rewarded-2", true},
        {"as long as allowed", "", longest, true},
        {"one too long", "", longest + "a", false},
        {"a quote and a brace", "", "x\",\"ad_type\":\"}", false},
        {"a newline", "env", "a\nb", false},
        {"a space", "", "my unit", false},
        {"not ASCII", "", "unit\xc3\xa9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool env = !c.fromEnv.empty();
        nlohmann::json file = nlohmann::json::object();
        // Left out for the environment cases, so a taken value can only have come from the
        // variable.
        if (!env) file[Settings::kAdUnitBanner] = c.value;
        // dump() escapes quotes, so the file stays valid JSON and a refusal is due to the id, not
        // to a parse error.
        dir.Write("settings.json", file.dump());
        ScopedEnv var(Settings::kAdUnitBanner, env ? c.value.c_str() : nullptr);
        engine::LogCapture log;
        const std::string id = Settings(dir.Path()).AdUnitId(Settings::kAdUnitBanner, "scene-id");
        EXPECT_EQ(id, c.taken ? c.value : "scene-id");
        EXPECT_EQ(log.HasError(Settings::kAdUnitBanner), !c.taken);
        // Applies to accepted ids too. Each case needs a non-empty value, since an empty one would
        // be found at position 0 of any line.
        for (const auto& line : log.Lines())
            EXPECT_EQ(line.text.find(c.value), std::string::npos) << line.text;
    }
    ScopedEnv none(Settings::kAdUnitBanner, nullptr);
    dir.Write("settings.json", "{}");
    EXPECT_EQ(Settings(dir.Path()).AdUnitId(Settings::kAdUnitBanner, "scene-id"), "scene-id");
}
