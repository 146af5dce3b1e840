/*
 * Shows a string, tweens its rectangle upward from where it stands and destroys the object when
 * the tween completes.
 */
#include "game/units/EffectTextMoveUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

void EffectTextMoveUp::ConfigureTemplate(engine::Text* content, engine::RectTransform* self) {
    txtContent = engine::Handle<engine::Text>(content);
    _rtfmSelf = engine::Handle<engine::RectTransform>(self);
}

void EffectTextMoveUp::PlayEffect(const std::string& text, float moveUp, float duration) {
    if (engine::Text* content = txtContent.get()) content->text = text;
    engine::RectTransform* self = _rtfmSelf.get();
    // With no rectangle there is no tween whose completion could remove the object, so it goes at
    // once.
    if (!self) {
        DestroySelf();
        return;
    }
    // The object may be destroyed before the tween ends, hence a handle instead of a bare this.
    engine::Handle<EffectTextMoveUp> me(this);
    engine::ui::TweenAnchoredPosY(*self, self->anchoredPosition.y + moveUp, duration)
        .OnComplete([me] {
            if (me.alive()) me->DestroySelf();
        });
}

void EffectTextMoveUp::DestroySelf() {
    engine::Destroy(gameObject());
}
