/*
 * Builds the container's error texts around Describe, so a binding reads the same in each of them.
 */
#include "engine/di/InjectError.h"

#include "engine/core/Format.h"
#include "engine/di/TypeName.h"

namespace engine::di {

std::string Describe(const std::type_info& contract, std::string_view id) {
    return Format("'{0}' (id \"{1}\")", TypeName(contract), id);
}

InjectError InjectError::NoBinding(const std::type_info& contract, std::string_view id) {
    return InjectError("di: no binding for " + Describe(contract, id));
}

// The why text comes from the binding's source, or is the default of Container::Produce when no
// source was set.
InjectError InjectError::NoSource(const std::type_info& contract, std::string_view id,
                                  std::string_view why) {
    return InjectError(Format("di: no source for {0}: {1}", Describe(contract, id), why));
}

}  // namespace engine::di
