#pragma once
// Readable C++ type names for the container's error messages.
#include <string>
#include <typeinfo>

namespace engine::di {

// The demangled name, without "(anonymous namespace)::" noise.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace engine::di
