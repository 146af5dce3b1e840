/*
 * Keeps layer names in the engine context and turns them into indices and bit masks by linear
 * lookup.
 */
#include "engine/physics/Layers.h"

#include <array>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::array<std::string, Layers::kCount>& Names() {
    return engineContext.layerNames;
}

template <class It>
int MaskOf(It first, It last) {
    int mask = 0;
    for (; first != last; ++first) {
        int layer = Layers::NameToLayer(*first);
        // Layers 0 and 3 give 1 | 8 = 9. Shifting an unsigned 1 lets layer 31 reach the top bit.
        if (layer >= 0) mask |= int(1u << unsigned(layer));
    }
    return mask;
}

}  // namespace

void Layers::SetName(int index, std::string name) {
    if (index < 0 || index >= kCount) {
        Log::Error("Layers::SetName: layer index {0} is outside 0..31", index);
        return;
    }
    Names()[size_t(index)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, which would otherwise match here. For a name used
    // twice, the lowest index wins.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < kCount; ++i)
        if (names[size_t(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int index) {
    static const std::string none;
    if (index < 0 || index >= kCount) return none;
    return Names()[size_t(index)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    return MaskOf(names.begin(), names.end());
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    return MaskOf(names.begin(), names.end());
}

}  // namespace engine
