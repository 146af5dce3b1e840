#pragma once
// Declares a plain struct as a JSON record: its fields, named exactly like the members and in
// the order given (declare them in declaration order).
//
//   struct DBBlock { int row = 0; int column = 0; int level = 1; BlockType type{}; };
//   TL_RECORD(DBBlock, row, column, level, type)
//
// TL_RECORD goes at namespace scope right after the struct, in the struct's own namespace
// (Vex::Ad records are declared inside `namespace Vex::Ad { ... }`); the serializer finds it by
// argument-dependent lookup. A class template, or a record with private fields, declares itself
// inside its body instead, naming itself without template arguments:
//
//   template <class T>
//   struct Box {
//       T value{};
//       int count = 0;
//       TL_RECORD_IN_CLASS(Box, value, count)
//   };
//
// Field types are listed in Json.h. Enums need a fixed underlying type.
// This header pulls in no JSON library, so record headers stay cheap to include.
#include <tuple>

namespace engine::json::detail {

template <class T>
struct Tag {};

template <class C, class M>
struct Field {
    const char* name;
    M C::*ptr;
};

template <class C, class M>
constexpr Field<C, M> MakeField(const char* name, M C::*ptr) {
    return {name, ptr};
}

}  // namespace engine::json::detail

// A for-each over the arguments, for up to 342 fields.
#define TL_JSON_PARENS ()
#define TL_JSON_EXPAND(...) TL_JSON_EXPAND3(TL_JSON_EXPAND3(TL_JSON_EXPAND3(__VA_ARGS__)))
#define TL_JSON_EXPAND3(...) TL_JSON_EXPAND2(TL_JSON_EXPAND2(TL_JSON_EXPAND2(__VA_ARGS__)))
#define TL_JSON_EXPAND2(...) TL_JSON_EXPAND1(TL_JSON_EXPAND1(TL_JSON_EXPAND1(__VA_ARGS__)))
#define TL_JSON_EXPAND1(...) __VA_ARGS__
#define TL_JSON_FIELDS(Type, ...) __VA_OPT__(TL_JSON_EXPAND(TL_JSON_FIELDS_STEP(Type, __VA_ARGS__)))
#define TL_JSON_FIELDS_STEP(Type, first, ...)               \
    ::engine::json::detail::MakeField(#first, &Type::first) \
        __VA_OPT__(, TL_JSON_FIELDS_AGAIN TL_JSON_PARENS(Type, __VA_ARGS__))
#define TL_JSON_FIELDS_AGAIN() TL_JSON_FIELDS_STEP

#define TL_JSON_MEMBERS_FN(Type, ...)                                   \
    constexpr auto TlRecordMembers(::engine::json::detail::Tag<Type>) { \
        return std::make_tuple(TL_JSON_FIELDS(Type, __VA_ARGS__));      \
    }

#define TL_RECORD(Type, ...) inline TL_JSON_MEMBERS_FN(Type, __VA_ARGS__)

#define TL_RECORD_IN_CLASS(Type, ...) friend TL_JSON_MEMBERS_FN(Type, __VA_ARGS__)
