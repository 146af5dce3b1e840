#pragma once
// The one-shot debug-mode flag: armed by the access code, read and cleared by the next launch.
#include <string>

class ReleaseCheatState {
public:
    ReleaseCheatState() { EnsureKey(); }

    bool isEnabled() const { return isEnabled_; }
    void SetEnabled(bool value);

    static const std::string& Key() { return kKey; }

private:
    void EnsureKey();
    void Load();

    static const std::string kKey;
    bool isEnabled_ = false;
};
