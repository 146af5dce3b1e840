#pragma once
// The on/off switch picture of the settings popup. It has no input of its own: the popup's
// buttons change the saved flag and write IsOn.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
}

class SlideBar : public engine::Component {
public:
    void ConfigureScene(engine::SpriteRef on, engine::SpriteRef off, engine::Image* image);

    bool IsOn() const { return _isOn; }
    void IsOn(bool value);

    engine::Image* ImgSlideBar() const { return imgSlideBar.get(); }

private:
    void RefreshSprite();

    engine::SpriteRef sprOn;
    engine::SpriteRef sprOff;
    engine::Handle<engine::Image> imgSlideBar;
    bool _isOn = false;
};
