#pragma once
// The 32 object layers by name (kept in the engine context: each new runtime starts with only
// layer 0, "Default", named), and masks built from those names.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    // An index outside 0..31 is logged and ignored.
    static void SetName(int index, std::string name);
    // -1 for a name no layer has (the empty name included).
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or an index outside 0..31.
    static const std::string& LayerToName(int index);
};

// A set of layers as bits; converts to and from the plain int the queries take.
struct LayerMask {
    static constexpr int Everything = ~0;
    static constexpr int Nothing = 0;

    int value = 0;
    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < Layers::kCount && ((unsigned(value) >> layer) & 1u) != 0;
    }

    // Names no layer has add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static int GetMask(const std::vector<std::string>& names);
};

}  // namespace engine
