/*
 * Carries a hidden unlock across two launches. In the first, the tap pattern opens the code field
 * and a matching code arms the stored flag; in the next, Awake reads the flag and sets the log and
 * debug run from it. The static handle deciding_ lets one tool decide for the whole run, while
 * later copies hand over their code field and destroy themselves.
 */
#include "game/tools/ReleaseCheatTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/InputField.h"
#include "game/services/Services.h"
#include "game/tools/DebugMode.h"
#include "platform/Settings.h"

namespace Vex::UnitTest {

namespace {

// Compares plain ASCII ranges, so the result does not depend on the locale.
bool IsAsciiLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

ReleaseCheatTool::ReleaseCheatTool()
    : tapSequence{0, 1, 1, 0, 0, 1, 0, 1, 1}, accessCode(ConfiguredAccessCode()) {}

bool ReleaseCheatTool::IsWellFormedAccessCode(std::string_view code) {
    if (code.size() != kAccessCodeLength) return false;
    for (char c : code)
        if (!IsAsciiLetterOrDigit(c)) return false;
    return true;
}

std::string ReleaseCheatTool::ConfiguredAccessCode() {
    auto settings = Services::Settings();
    if (!settings) return {};
    std::string code = settings->DebugAccessCode();
    if (code.empty()) return {};
    // The error names the expected length but not the code, which must stay out of the log.
    if (!IsWellFormedAccessCode(code)) {
        engine::Log::Error(
            "ReleaseCheatTool: the configured access code is not {0} letters and digits; the "
            "debug unlock is off",
            kAccessCodeLength);
        return {};
    }
    return code;
}

void ReleaseCheatTool::Awake() {
    // The copy returns before it creates prefsData or reads the flag, so reloading a scene cannot
    // change the debug decision.
    if (deciding_.alive() && deciding_.get() != this) {
        // A later scene's copy: the first tool keeps deciding, and takes over this scene's field.
        ReleaseCheatTool& living = *deciding_.get();
        living.inputCode = inputCode;
        living.SetCodeFieldVisible(false);
        engine::Destroy(gameObject());
        return;
    }
    deciding_ = engine::Handle<ReleaseCheatTool>(this);
    engine::DontDestroyOnLoad(gameObject());
    prefsData = std::make_unique<ReleaseCheatState>();
    debugRun_ = prefsData->isEnabled();
    // Cleared as soon as it is read, so one unlock gives one debug run.
    if (debugRun_) prefsData->SetEnabled(false);
    engine::Log::SetEnabled(debugRun_);
    SetDebugRun(debugRun_);
    SetCodeFieldVisible(false);
}

void ReleaseCheatTool::OnEnabledCheatClick(int button) {
    if (sequenceDone || tapSequence.empty()) return;
    // The index and pattern are public fields, so an index out of range is reset before it is
    // used.
    if (tapIndex < 0 || size_t(tapIndex) >= tapSequence.size()) tapIndex = 0;
    if (button == tapSequence[size_t(tapIndex)])
        ++tapIndex;
    else
        tapIndex = 0;
    if (size_t(tapIndex) >= tapSequence.size()) {
        // Set before the field opens, because the code check ignores text until the pattern is
        // complete.
        sequenceDone = true;
        ShowCodeInput();
    }
}

void ReleaseCheatTool::ShowCodeInput() {
    SetCodeFieldVisible(true);
    if (auto* field = inputCode.get()) {
        // The code is a secret: what is typed is never shown.
        field->SetMasked(true);
        field->ActivateInputField();
    }
}

void ReleaseCheatTool::OnInputCodeChangedValue(const std::string& text) {
    // Only through the pattern, and never against an unset code (an empty text would match it).
    if (!sequenceDone || accessCode.empty() || !prefsData) return;
    // Runs after every edit, so a partly typed code simply returns here and no confirm step is
    // needed.
    if (text != accessCode) return;
    SetCodeFieldVisible(false);
    // Arms the flag for the next launch; debugRun_ and the log keep their current state in this
    // one.
    prefsData->SetEnabled(true);
}

void ReleaseCheatTool::SetCodeFieldVisible(bool visible) {
    if (auto* field = inputCode.get()) field->gameObject().SetActive(visible);
}

}  // namespace Vex::UnitTest
