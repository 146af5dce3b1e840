/*
 * Keeps the flag and the picture in step by picking one of two sprites each time the flag is
 * written; ConfigureScene draws nothing.
 */
#include "game/ui/SlideBar.h"

#include "engine/ui/Image.h"

void SlideBar::ConfigureScene(engine::SpriteRef on, engine::SpriteRef off, engine::Image* image) {
    sprOn = std::move(on);
    sprOff = std::move(off);
    imgSlideBar = engine::Handle<engine::Image>(image);
}

void SlideBar::IsOn(bool value) {
    _isOn = value;
    RefreshSprite();
}

void SlideBar::RefreshSprite() {
    if (engine::Image* image = imgSlideBar.get()) image->sprite = _isOn ? sprOn : sprOff;
}
