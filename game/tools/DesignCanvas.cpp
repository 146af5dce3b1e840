/*
 * Connects the design panel to the match controller: Reset clears the player's team, and Load
 * turns the typed text into a level and passes it on. Text that does not parse changes nothing.
 * Both also do nothing until Inject has supplied the controller.
 */
#include "game/tools/DesignCanvas.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/di/Resolver.h"
#include "engine/ui/InputField.h"
#include "game/data/PersistGameobject.h"
#include "game/gameplay/GamePlayController.h"

void DesignCanvas::ConfigureScene(engine::InputField* levelField) {
    field = engine::Handle<engine::InputField>(levelField);
}

void DesignCanvas::Inject(engine::di::Resolver& resolver) {
    gamePlayController =
        engine::Handle<GamePlayController>(&resolver.Resolve<GamePlayController>());
}

void DesignCanvas::Start() {
    if (auto* persist = Vex::Utils::PersistGameobject::Instance())
        persist->gameObject().SetActive(false);
}

void DesignCanvas::Reset() {
    if (GamePlayController* controller = gamePlayController.get()) controller->ResetPlayerTeam();
}

void DesignCanvas::Load() {
    engine::InputField* input = field.get();
    if (!input) return;
    const std::optional<int> level = ParseLevel(input->text());
    if (!level) return;
    if (GamePlayController* controller = gamePlayController.get())
        controller->LoadEnemyTeam(*level);
}

// Trims white space, takes off one sign, insists on digits, then parses the magnitude and puts the
// sign back. " -12 " gives -12, while "+-5", "4 2" and "3.5" give nothing.
std::optional<int> DesignCanvas::ParseLevel(std::string_view text) {
    // isspace is undefined for negative values other than EOF, hence the cast to unsigned char.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Reached with nothing left for blank text and for a lone sign.
    if (text.empty()) return std::nullopt;
    // from_chars accepts a minus of its own, so without this test "--5" would come out as 5.
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    // Wider than int, so that the 2147483648 of the lowest int can be held before it is negated.
    long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // A number too long even for long long ends here with a range error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}
