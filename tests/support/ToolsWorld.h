#pragma once
// The service world with the UI installed on a 540×960 screen, for the developer tools: taps on
// named UI objects, typing into the focused field, and the log switch and the access-code
// environment variable restored afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "platform/Settings.h"
#include "tests/support/ServiceWorld.h"
#include "tests/support/TempDir.h"

namespace tl::test {

// Keeps TL_DEBUG_ACCESS_CODE out of the environment, so only the settings file counts.
class AccessCodeEnvGuard {
public:
    AccessCodeEnvGuard() {
        if (const char* v = std::getenv(platform::Settings::kDebugAccessCode)) saved_ = v;
        ::unsetenv(platform::Settings::kDebugAccessCode);
    }
    ~AccessCodeEnvGuard() {
        if (saved_) ::setenv(platform::Settings::kDebugAccessCode, saved_->c_str(), 1);
    }

private:
    std::optional<std::string> saved_;
};

// Restores the engine's log switch, which the unlock sets when it wakes.
using LogSwitchGuard = engine::Log::Scope;

// Settings whose settings.json holds the access code ("" writes no file).
inline std::shared_ptr<const platform::Settings> SettingsWithCode(const std::string& code) {
    tl::test::TempDir dir;
    if (!code.empty())
        dir.Write(
            platform::Settings::kFileName,
            std::string("{\"") + platform::Settings::kDebugAccessCode + "\":\"" + code + "\"}");
    return std::make_shared<const platform::Settings>(dir.Path());
}

class ToolsWorld : public ServiceWorld {
public:
    explicit ToolsWorld(
        std::shared_ptr<engine::KeyValueStore> store = std::make_shared<engine::MemoryStore>(),
        std::shared_ptr<const platform::Settings> settings = nullptr)
        : ServiceWorld(std::move(store), std::move(settings)) {
        engine::ui::Install(runtime());
    }

    engine::GameObject& MakeCanvas(const std::string& name = "Canvas") {
        engine::GameObject& go = engine::ui::CreateElement(name);
        go.AddComponent<engine::Canvas>();
        return go;
    }

    // A press and a release on the middle of the object's rectangle.
    void Tap(const engine::GameObject& go) { Click(go); }
    void Tap(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        Tap(*go);
    }
    // One edit per character, as a keyboard delivers them.
    void Type(const std::string& text) {
        for (char c : text) {
            engine::EventSystem::FeedText(std::string(1, c));
            Step();
        }
    }
    // The whole text in one edit.
    void Paste(const std::string& text) {
        engine::EventSystem::FeedText(text);
        Step();
    }
    void Backspace() {
        engine::EventSystem::FeedKey(engine::EventSystem::Key::Backspace);
        Step();
    }
};

}  // namespace tl::test
