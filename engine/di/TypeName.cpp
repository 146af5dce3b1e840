/*
 * Demangles a type's name through the C++ ABI and strips the anonymous-namespace markers, keeping
 * the raw name if demangling fails.
 */
#include "engine/di/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine::di {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> raw(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && raw) ? std::string(raw.get()) : std::string(type.name());
    constexpr std::string_view kAnon = "(anonymous namespace)::";
    for (auto pos = name.find(kAnon); pos != std::string::npos; pos = name.find(kAnon, pos))
        name.erase(pos, kAnon.size());
    return name;
}

}  // namespace engine::di
