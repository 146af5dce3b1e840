/*
 * Expands numbered placeholders in one pass from left to right, copying whatever is not a valid
 * placeholder. Inserted argument text is not scanned again, so braces inside an argument stay as
 * they are.
 */
#include "engine/core/Format.h"

namespace engine::detail {

std::string FormatArgs(std::string_view fmt, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(fmt.size() + 16);
    for (size_t i = 0; i < fmt.size(); ++i) {
        char c = fmt[i];
        // Escapes are tested before placeholders, so "{{0}}" yields "{0}" and not the first
        // argument.
        if (c == '{' && i + 1 < fmt.size() && fmt[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < fmt.size() && fmt[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = fmt.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view num = fmt.substr(i + 1, close - i - 1);
                size_t index = 0;
                // Six digits at most keep index below 1,000,000, so the sum cannot overflow.
                bool digits = num.size() <= 6;
                for (char d : num) {
                    if (d < '0' || d > '9') {
                        digits = false;
                        break;
                    }
                    index = index * 10 + size_t(d - '0');
                }
                if (digits && index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        // A rejected placeholder loses nothing: its brace is copied here and the rest follows in
        // later turns.
        out += c;
    }
    return out;
}

}  // namespace engine::detail
