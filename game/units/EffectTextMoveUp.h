#pragma once
// A floating text on the effects canvas: it rises and then removes its own object.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class EffectTextMoveUp : public engine::Component {
public:
    // What the template sets.
    void ConfigureTemplate(engine::Text* content, engine::RectTransform* self);

    void PlayEffect(const std::string& text, float moveUp, float duration);

    engine::Text* TxtContent() const { return txtContent.get(); }
    engine::RectTransform* RtfmSelf() const { return _rtfmSelf.get(); }

private:
    void DestroySelf();

    engine::Handle<engine::Text> txtContent;
    engine::Handle<engine::RectTransform> _rtfmSelf;
};
