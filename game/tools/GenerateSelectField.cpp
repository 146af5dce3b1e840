/*
 * Shows one palette entry with its picture and caption and reports when it is picked. A press runs
 * Select, which lights the select box and passes this field to the callback; Deselect only hides
 * the box.
 */
#include "game/tools/GenerateSelectField.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vex::Level::Generator {

// Type 0 reads as "Near" and any other value as "Far": level 3, type 0 gives "Lvl 3 - Near".
std::string GenerateSelectField::InfoText(int level, int type) {
    return engine::Format("Lvl {0} - {1}", level, type == 0 ? "Near" : "Far");
}

void GenerateSelectField::Init(const GenerateModel& info, engine::SpriteRef avatar,
                               Callback callback) {
    if (auto* button = btnSelect.get()) {
        // Drops the listener of an earlier Init, so a field set up again reports only to the
        // newest callback.
        button->RemoveAllListeners();
        engine::Handle<GenerateSelectField> self(this);
        button->AddListener(
            [self, callback = std::move(callback)] {
                if (auto* field = self.get()) field->Select(callback);
            },
            *this);
    }
    model = info;
    // A null avatar leaves the picture already on the image.
    if (avatar)
        if (auto* image = imgAvatar.get()) image->sprite = avatar;
    avatarSprite = std::move(avatar);
    if (auto* text = txtInfo.get()) text->text = InfoText(model.level, model.type);
}

void GenerateSelectField::Select(const Callback& callback) {
    // Lit before the callback runs, so a callback that deselects this field has the last word.
    if (auto* box = gobjSelectBox.get()) box->SetActive(true);
    if (callback) callback(*this);
}

void GenerateSelectField::Deselect() {
    if (auto* box = gobjSelectBox.get()) box->SetActive(false);
}

}  // namespace Vex::Level::Generator
