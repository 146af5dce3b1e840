#pragma once
// "{0} {1}" placeholder formatting, the form the game's texts and log lines use.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
template <class T>
std::string ToText(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(v));
    } else {
        std::ostringstream os;
        os << v;
        return os.str();
    }
}
std::string FormatArgs(std::string_view fmt, const std::vector<std::string>& args);
}  // namespace detail

// Replaces {N} with the N-th argument; "{{" and "}}" are literal braces; an index with no
// argument is left as written so a bad format never throws.
template <class... A>
std::string Format(std::string_view fmt, const A&... args) {
    return detail::FormatArgs(fmt, std::vector<std::string>{detail::ToText(args)...});
}

}  // namespace engine
