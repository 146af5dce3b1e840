#include "game/ui/FreeCharacterPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UnitPopupView.h"

void FreeCharacterPopup::ConfigureScene(const Scene& scene) {
    txtName = engine::Handle<engine::Text>(scene.txtName);
    txtHp = engine::Handle<engine::Text>(scene.txtHp);
    txtAttack = engine::Handle<engine::Text>(scene.txtAttack);
    imgAvt = engine::Handle<engine::Image>(scene.imgAvt);
    dataCharacterHalloween = scene.dataCharacterHalloween;
    dataCharacterOrigin = scene.dataCharacterOrigin;
}

void FreeCharacterPopup::Open(const std::any& data, float duration, engine::Ease ease,
                              std::function<void()> onComplete) {
    themeGame = unit_popup::CurrentTheme();
    const auto& table =
        unit_popup::TableFor(themeGame, dataCharacterHalloween, dataCharacterOrigin);
    const CharacterRange kind = std::any_cast<CharacterRange>(data);
    ShowInforCharacter(kind, table);
    IPopup::Open(data, duration, ease, std::move(onComplete));
}

void FreeCharacterPopup::ShowInforCharacter(CharacterRange kind,
                                            const DataAllCharacterScriptTable& table) {
    const size_t row = kind == CharacterRange::Long ? 8 : 0;
    unit_popup::Fill(unit_popup::Row(table, row), txtName.get(), txtHp.get(), txtAttack.get(),
                     imgAvt.get());
}

void FreeCharacterPopup::OnCloseClick() {
    Close(kDuration, kCloseEase, {});
}
