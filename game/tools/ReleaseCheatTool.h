#pragma once
// The hidden way into one debug run of a release build: a tap pattern on two hidden targets
// opens a code field; the access code arms a flag that the next launch reads, clears, and turns
// into a run with the log and the test controls switched on.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/data/ReleaseCheatState.h"

namespace engine {
class InputField;
}

namespace Vex::UnitTest {

class ReleaseCheatTool : public engine::Component {
public:
    static constexpr size_t kAccessCodeLength = 21;

    engine::Handle<engine::InputField> inputCode;
    std::vector<int> tapSequence;
    int tapIndex = 0;
    bool sequenceDone = false;
    // From the build's configuration; empty (the unlock is off) when none is configured or the
    // configured one is malformed. A secret: compared, never logged or shown.
    std::string accessCode;
    std::unique_ptr<ReleaseCheatState> prefsData;

    ReleaseCheatTool();

    void Awake() override;

    // Bound to the two hidden tap targets, which pass 0 and 1.
    void OnEnabledCheatClick(int button);
    void ShowCodeInput();
    // Bound to the code field's value-changed event: the whole current text after every edit.
    void OnInputCodeChangedValue(const std::string& text);

    // Whether this launch found the flag armed (valid after the tool woke).
    bool debugRun() const { return debugRun_; }

    static bool IsWellFormedAccessCode(std::string_view code);
    // The tool that decided this run; a scene's tap targets and code field reach it through this
    // even when the copy built with that scene stood down.
    static ReleaseCheatTool* Living() { return deciding_.alive() ? deciding_.get() : nullptr; }
    // The configured code when well formed, else "".
    static std::string ConfiguredAccessCode();

private:
    void SetCodeFieldVisible(bool visible);

    bool debugRun_ = false;
    // The tool that decided this run; a copy from a reloaded scene must not decide again.
    static inline engine::Handle<ReleaseCheatTool> deciding_;
};

}  // namespace Vex::UnitTest
