#pragma once
// What the container throws when a contract cannot be supplied: no binding, a binding whose
// source is missing, or a cycle. Thrown out of Inject, it is logged at the runtime's boundary.
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine::di {

class InjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // di: no binding for 'X' (id "")
    static InjectError NoBinding(const std::type_info& contract, std::string_view id);
    // di: no source for 'X' (id ""): <why>
    static InjectError NoSource(const std::type_info& contract, std::string_view id,
                                std::string_view why);
};

// 'X' (id "..."), the way every message names a binding.
std::string Describe(const std::type_info& contract, std::string_view id);

}  // namespace engine::di
