/*
 * Binds ICharacterAnimation to a CharacterAnimation added to the unit's animation object, with
 * InstallOnRoot finding the installer on the container's root.
 */
#include "game/gameplay/CharacterInstaller.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "game/units/CharacterAnimation.h"

void CharacterInstaller::InstallBindings(engine::di::Container& container) {
    engine::GameObject* anim = gobjAnim.get();
    // Without an animation object this installer adds no binding of its own.
    if (!anim) return;
    container.Bind<ICharacterAnimation>().To<CharacterAnimation>().AddedTo(*anim).PerResolve();
}

void CharacterInstaller::InstallOnRoot(engine::di::Container& container) {
    engine::GameObject* root = container.root();
    if (!root) return;
    if (auto* installer = root->GetComponent<CharacterInstaller>())
        installer->InstallBindings(container);
}
