/*
 * Turns text into Json and back, and words the errors for the record reader and writer in the
 * header. Parse catches the library's exceptions and returns false with a reason, while Dump
 * rethrows a type_error as JsonError. Fail and ThrowAt share Message, so read and write errors
 * name a member the same way.
 */
#include "engine/json/Json.h"

#include <charconv>

namespace engine::json::detail {

std::string ToString(const Path& path) {
    std::vector<const Path*> chain;
    // Nodes are collected leaf first, without the parentless root, then walked in reverse: grid,
    // 2, row becomes "grid[2].row".
    for (const Path* p = &path; p && p->parent; p = p->parent) chain.push_back(p);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Path& p = **it;
        if (p.name) {
            if (!out.empty()) out += '.';
            out += p.name;
        } else {
            out += '[';
            out += std::to_string(p.index);
            out += ']';
        }
    }
    return out;
}

namespace {
std::string Message(const Path& path, std::string_view what) {
    std::string where = ToString(path);
    if (where.empty()) return std::string(what);
    where += ": ";
    where += what;
    return where;
}
}  // namespace

bool Fail(std::string& error, const Path& path, std::string_view what) {
    error = Message(path, what);
    return false;
}

void ThrowAt(const Path& path, std::string_view what) {
    throw JsonError(Message(path, what));
}

bool Parse(std::string_view text, Json& out, std::string& error) {
    try {
        // Assigned only once the whole text has parsed, so out keeps its old value on a syntax
        // error.
        out = Json::parse(text);
        return true;
    } catch (const Json::exception& e) {
        // Keep the position and reason, drop the library's exception id. Besides syntax errors
        // the parser also rejects numbers that overflow a double.
        std::string_view reason = e.what();
        if (auto at = reason.find("] "); at != std::string_view::npos) reason.remove_prefix(at + 2);
        constexpr std::string_view kSyntax = "parse error";
        error = "malformed JSON";
        if (reason.starts_with(kSyntax))
            error += reason.substr(kSyntax.size());
        else
            (error += ": ") += reason;
        return false;
    }
}

std::string Dump(const Json& json) {
    try {
        return json.dump();
    } catch (const Json::type_error& e) {
        // The only way dump fails: a string that is not valid UTF-8.
        std::string_view reason = e.what();
        if (auto at = reason.find("] "); at != std::string_view::npos) reason.remove_prefix(at + 2);
        throw JsonError("cannot write a string: " + std::string(reason));
    }
}

double WidenFloat(float f) {
    char buf[32];
    auto written = std::to_chars(buf, buf + sizeof buf, f);
    double d = static_cast<double>(f);
    // 0.1f cast straight to double is about 0.10000000149; going through its shortest text "0.1"
    // gives the double 0.1. The plain cast stands if the text step fails.
    if (written.ec == std::errc()) std::from_chars(buf, written.ptr, d);
    return d;
}

}  // namespace engine::json::detail
