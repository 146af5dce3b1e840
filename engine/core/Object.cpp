/*
 * Pairs each new object with its own anchor and unique id.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
std::uint64_t nextId = 1;
}

Object::Object() : anchor_(std::make_shared<detail::Anchor>(detail::Anchor{this})), id_(nextId++) {}

Object::~Object() = default;

}  // namespace engine
