#pragma once
// A unit with set stats that records the hits it receives, for the rules that only read a unit.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/units/CharacterBase.h"

namespace tl::test {

class FakeUnit : public CharacterBase {
public:
    static FakeUnit& Make(CharacterRange range, int level, float damage, float defense = 1.0f,
                          float hp = 100.0f) {
        auto& unit = engine::GameObject::Create("FakeUnit").AddComponent<FakeUnit>();
        unit.ConfigureTemplate(range, {level, hp, damage, defense}, nullptr, nullptr);
        return unit;
    }

    void SetState(CharacterState s) { state = s; }
    void SetTeamOnly(Team t) { team = t; }

    // Wants nothing from a scene's container.
    void Inject(engine::di::Resolver&) override {}

    void Attack(CharacterBase* t) override {
        SetTarget(t);
        if (journal) journal->push_back(this);
    }
    void MoveByUpdate(glm::vec3, float) override {}
    void ReceiveDamage(float damage) override { received.push_back(damage); }
    void MakeOutline(bool) override {}
    void DropCharacter(Block&) override {}

    std::vector<float> received;
    std::vector<const FakeUnit*>* journal = nullptr;

protected:
    void InitStats() override {}
};

}  // namespace tl::test
