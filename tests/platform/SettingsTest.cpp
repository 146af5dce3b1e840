#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "platform/Settings.h"
#include "tests/support/TempDir.h"

using platform::Settings;
using tl::test::TempDir;

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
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
    const char* name_;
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

    ScopedEnv noKey(Settings::kAdSdkKey, nullptr);
    EXPECT_EQ(settings.AdSdkKey(), "from-file");
    EXPECT_EQ(Settings(dir.Path() / "nowhere").AdSdkKey(), "");
}

TEST(PlatformSettings, BadFileIsLoggedWithoutItsSecrets) {
    TempDir dir;
    ScopedEnv noKey(Settings::kAdSdkKey, nullptr);
    struct Case {
        const char* text;
        const char* where;  // what the error names
    };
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
        for (const auto& line : log.Lines())
            EXPECT_EQ(line.text.find("s3cret"), std::string::npos) << line.text;
    }
}
