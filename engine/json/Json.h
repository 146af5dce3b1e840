#pragma once
// The record serializer: records (see Record.h) to and from compact JSON.
//
// Writing: members named like the fields, in declaration order, enums as their underlying
// number, vectors as arrays, an empty optional as null. Floats are written in their shortest
// form ("0.1", not the float's exact double). NaN and infinity cannot be written: JsonError.
//
// Reading fills a record made by its default constructor. A missing member keeps the
// constructor's value; unknown members are ignored. Integers are read as integers (int64 and
// uint64 exact) and must fit the field; a float field takes integers too, an integer field
// takes no fraction and no exponent form. null is accepted only by std::optional fields.
// Errors name the member path: "cells[3].level: expected integer".
//
// Supported field types: bool, the integer types (int8_t ... uint64_t), float, double, enums
// with a fixed underlying type, std::string, std::vector<T>, std::optional<T>, nested records.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/Record.h"

namespace engine::json {

using Json = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
struct Result {
    std::optional<T> value;
    std::string error;  // empty on success

    explicit operator bool() const { return value.has_value(); }
};

template <class T>
concept Record = requires {
    TlRecordMembers(detail::Tag<T>{});
};

namespace detail {

// Recursive records could otherwise nest as deep as the text does and exhaust the stack.
inline constexpr int kMaxDepth = 256;

// Where a value sits in the document; lives on the stack of the walk, so the happy path never
// builds a string.
struct Path {
    const Path* parent = nullptr;
    const char* name = nullptr;  // null for an array element (and the root)
    size_t index = 0;
    int depth = 0;

    Path Member(const char* n) const { return {this, n, 0, depth + 1}; }
    Path Element(size_t i) const { return {this, nullptr, i, depth + 1}; }
};

std::string ToString(const Path& path);
// Sets error to "<path>: <what>" and returns false.
bool Fail(std::string& error, const Path& path, std::string_view what);
[[noreturn]] void ThrowAt(const Path& path, std::string_view what);
bool Parse(std::string_view text, Json& out, std::string& error);
std::string Dump(const Json& json);
// The double whose shortest form equals the float's shortest form.
double WidenFloat(float f);

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
constexpr bool kIsCharType =
    std::is_same_v<T, char> || std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> ||
    std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;

// Without a fixed underlying type an enum may only hold the values of its enumerators' bit
// range, so casting an arbitrary number read from a file to it would be undefined.
template <class E>
concept FixedEnum = std::is_enum_v<E> && requires {
    E{std::underlying_type_t<E>{}};
};

template <class V>
constexpr void CheckSupported() {
    static_assert(!kIsCharType<V>, "JSON records: use int8_t/uint8_t or std::string, not char");
    static_assert(
        !std::is_enum_v<V> || FixedEnum<V>,
        "JSON records: give the enum a fixed underlying type (enum class, or enum E : int)");
}

// ---- writing ----

template <class V>
Json Write(const V& v, const Path& path) {
    CheckSupported<V>();
    if (path.depth > kMaxDepth) ThrowAt(path, "nesting too deep");
    // The bool and string branches read alike but each compiles for its own type only.
    if constexpr (std::is_same_v<V, bool>) {  // NOLINT(bugprone-branch-clone)
        return Json(v);
    } else if constexpr (std::is_enum_v<V>) {
        return Write(static_cast<std::underlying_type_t<V>>(v), path);
    } else if constexpr (std::is_integral_v<V>) {
        if constexpr (std::is_signed_v<V>)
            return Json(static_cast<std::int64_t>(v));
        else
            return Json(static_cast<std::uint64_t>(v));
    } else if constexpr (std::is_floating_point_v<V>) {
        if (!std::isfinite(v)) ThrowAt(path, "cannot write a non-finite number");
        if constexpr (std::is_same_v<V, float>)
            return Json(WidenFloat(v));
        else
            return Json(static_cast<double>(v));
    } else if constexpr (std::is_same_v<V, std::string>) {
        return Json(v);
    } else if constexpr (IsVector<V>::value) {
        Json out = Json::array();
        auto& arr = out.template get_ref<Json::array_t&>();
        arr.reserve(v.size());
        size_t i = 0;
        for (const auto& e : v) {
            arr.push_back(Write(static_cast<const typename V::value_type&>(e), path.Element(i)));
            ++i;
        }
        return out;
    } else if constexpr (IsOptional<V>::value) {
        return v ? Write(*v, path) : Json(nullptr);
    } else if constexpr (Record<V>) {
        Json out = Json::object();
        // Field names are unique, so append without the map's duplicate search.
        auto& members =
            static_cast<Json::object_t::Container&>(out.template get_ref<Json::object_t&>());
        std::apply(
            [&](const auto&... f) {
                members.reserve(sizeof...(f));
                (members.emplace_back(f.name, Write(v.*f.ptr, path.Member(f.name))), ...);
            },
            TlRecordMembers(Tag<V>{}));
        return out;
    } else {
        static_assert(sizeof(V) == 0, "JSON records: unsupported field type");
    }
}

// ---- reading ----

template <class I>
bool ReadInteger(const Json& j, I& out, const Path& path, std::string& error) {
    // Unsigned first: nlohmann also reports an unsigned number as an integer.
    if (auto* u = j.get_ptr<const Json::number_unsigned_t*>()) {
        if (!std::in_range<I>(*u)) return Fail(error, path, "integer out of range");
        out = static_cast<I>(*u);
        return true;
    }
    if (auto* s = j.get_ptr<const Json::number_integer_t*>()) {
        if (!std::in_range<I>(*s)) return Fail(error, path, "integer out of range");
        out = static_cast<I>(*s);
        return true;
    }
    // The parser turns integers beyond 64 bits into floats.
    if (auto* f = j.get_ptr<const Json::number_float_t*>();
        f && std::trunc(*f) == *f && std::fabs(*f) >= 0x1p63) {
        return Fail(error, path, "integer out of range");
    }
    return Fail(error, path, "expected integer");
}

// The smallest magnitude that no longer rounds to a finite F: the largest F plus half its last
// step. The shortest text of FLT_MAX reads back as a double slightly above FLT_MAX.
template <class F>
constexpr double RoundsToInfinity() {
    if constexpr (std::is_same_v<F, float>)
        return 0x1.ffffffp127;
    else
        return std::numeric_limits<double>::infinity();
}

template <class F>
bool ReadFloat(const Json& j, F& out, const Path& path, std::string& error) {
    double d = 0;
    if (auto* f = j.get_ptr<const Json::number_float_t*>())
        d = *f;
    else if (auto* u = j.get_ptr<const Json::number_unsigned_t*>())
        d = static_cast<double>(*u);
    else if (auto* s = j.get_ptr<const Json::number_integer_t*>())
        d = static_cast<double>(*s);
    else
        return Fail(error, path, "expected number");
    if (!std::isfinite(d) || std::fabs(d) >= RoundsToInfinity<F>())
        return Fail(error, path, "number out of range");
    out = static_cast<F>(d);
    return true;
}

template <class V>
bool Read(const Json& j, V& out, const Path& path, std::string& error);

template <class R, class M>
bool ReadMember(const Json::object_t& obj, size_t& cursor, R& out, const Field<R, M>& field,
                const Path& path, std::string& error) {
    // Our own output lists members in declaration order, so try the next one before searching.
    auto it = obj.end();
    if (cursor < obj.size() && obj.begin()[cursor].first == field.name) {
        it = obj.begin() + static_cast<std::ptrdiff_t>(cursor);
    } else {
        it = obj.find(field.name);
        if (it == obj.end()) return true;
    }
    cursor = static_cast<size_t>(it - obj.begin()) + 1;
    return Read(it->second, out.*field.ptr, path.Member(field.name), error);
}

template <class V>
bool Read(const Json& j, V& out, const Path& path, std::string& error) {
    CheckSupported<V>();
    if (path.depth > kMaxDepth) return Fail(error, path, "nesting too deep");
    if constexpr (std::is_same_v<V, bool>) {
        auto* b = j.get_ptr<const Json::boolean_t*>();
        if (!b) return Fail(error, path, "expected boolean");
        out = *b;
        return true;
    } else if constexpr (std::is_enum_v<V>) {
        std::underlying_type_t<V> raw{};
        if (!ReadInteger(j, raw, path, error)) return false;
        out = static_cast<V>(raw);
        return true;
    } else if constexpr (std::is_integral_v<V>) {
        return ReadInteger(j, out, path, error);
    } else if constexpr (std::is_floating_point_v<V>) {
        return ReadFloat(j, out, path, error);
    } else if constexpr (std::is_same_v<V, std::string>) {
        auto* s = j.get_ptr<const Json::string_t*>();
        if (!s) return Fail(error, path, "expected string");
        out = *s;
        return true;
    } else if constexpr (IsVector<V>::value) {
        auto* arr = j.get_ptr<const Json::array_t*>();
        if (!arr) return Fail(error, path, "expected array");
        V result;
        result.reserve(arr->size());
        for (size_t i = 0; i < arr->size(); ++i) {
            typename V::value_type e{};
            if (!Read((*arr)[i], e, path.Element(i), error)) return false;
            result.push_back(std::move(e));
        }
        out = std::move(result);
        return true;
    } else if constexpr (IsOptional<V>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        typename V::value_type inner{};
        if (!Read(j, inner, path, error)) return false;
        out = std::move(inner);
        return true;
    } else if constexpr (Record<V>) {
        auto* obj = j.get_ptr<const Json::object_t*>();
        if (!obj) return Fail(error, path, "expected object");
        size_t cursor = 0;
        return std::apply(
            [&](const auto&... f) {
                return (ReadMember(*obj, cursor, out, f, path, error) && ...);
            },
            TlRecordMembers(Tag<V>{}));
    } else {
        static_assert(sizeof(V) == 0, "JSON records: unsupported field type");
    }
}

}  // namespace detail

// The record as a JSON value, for code that embeds it in a larger document.
template <Record T>
Json ToJson(const T& record) {
    return detail::Write(record, detail::Path{});
}

template <Record T>
Result<T> FromJson(const Json& json) {
    Result<T> result;
    try {
        T value{};
        if (detail::Read(json, value, detail::Path{}, result.error))
            result.value = std::move(value);
    } catch (const std::exception& e) {
        // Only allocation can fail here; report it like any other error.
        result.value.reset();
        try {
            result.error = e.what();
        } catch (...) {
        }
    }
    return result;
}

// Compact JSON (no spaces). Throws JsonError for a non-finite number or invalid UTF-8.
template <Record T>
std::string Serialize(const T& record) {
    return detail::Dump(ToJson(record));
}

// Never throws: any failure is reported in Result::error.
template <Record T>
Result<T> Deserialize(std::string_view text) {
    Result<T> result;
    try {
        Json json;
        if (!detail::Parse(text, json, result.error)) return result;
        return FromJson<T>(json);
    } catch (const std::exception& e) {
        try {
            result.error = e.what();
        } catch (...) {
        }
    }
    return result;
}

template <Record T>
T DeserializeOrThrow(std::string_view text) {
    Result<T> result = Deserialize<T>(text);
    if (!result) throw JsonError(result.error);
    return std::move(*result.value);
}

}  // namespace engine::json
