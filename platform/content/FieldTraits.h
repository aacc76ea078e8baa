/*
 * Answers four questions about a value type at compile time: its readable name, the kind its type
 * alone implies, the record inside it and how a value is written. The compiler picks the
 * specialisation that fits the type, and the unspecialised template covers the rest. Lists and
 * maps build on the traits of their element type, and a described record walks its registered
 * fields through their show functions, so nested values are written from the inside out.
 */
#pragma once
// What the authoring reference and the content checker know of a field's value type:
// the name an author reads, what the value means by its type alone (a sound, a data
// file, a reference), the described record it holds, and how a value is written.
// Included by TypeBuilder.h.
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/content/EnumNames.h"
#include "platform/content/Event.h"
#include "platform/content/FieldKind.h"
#include "platform/content/TypeRegistry.h"
#include "platform/scene/Math.h"
#include "platform/audio/AudioOutput.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

class SceneObject;
class Component;
// Only declared here, because TypeBuilder.h includes this header; the templates below need the
// full definitions only where they are instantiated.
template <class T> class TypeBuilder;
template <class T> const TypeInfo& RecordInfo();

// The class name without its namespace ("ItemObtainGroup").
std::string ReadableTypeName(const std::type_info& type);
std::string ShowNumber(double value);

// The fallback for a type with no specialisation. Enable is void unless spelled out, so the
// enable_if_t versions below match when their condition holds and drop out otherwise.
template <class V, class Enable = void> struct FieldTraits {
    static std::string Name() { return "value"; }
    static FieldKind Kind() { return FieldKind::Value; }
    static const TypeInfo* Record() { return nullptr; }
    static std::string Show(const V&) { return ""; }
};

template <> struct FieldTraits<bool> {
    static std::string Name() { return "boolean"; }
    static FieldKind Kind() { return FieldKind::Value; }
    static const TypeInfo* Record() { return nullptr; }
    static std::string Show(bool v) { return v ? "true" : "false"; }
};
// Covers the integer and floating-point types. The value goes through double and %g, so 1.0 is
// shown as 1.
template <class N> struct FieldTraits<N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>>> {
    static std::string Name() { return std::is_integral_v<N> ? "whole number" : "number"; }
    static FieldKind Kind() { return FieldKind::Value; }
    static const TypeInfo* Record() { return nullptr; }
    static std::string Show(N v) { return ShowNumber(static_cast<double>(v)); }
};
template <> struct FieldTraits<std::string> {
    static std::string Name() { return "text"; }
    static FieldKind Kind() { return FieldKind::Value; }
    static const TypeInfo* Record() { return nullptr; }
    static std::string Show(const std::string& v) { return v.empty() ? "\"\"" : "\"" + v + "\""; }
};
template <> struct FieldTraits<Vec2> {
    static std::string Name() { return "[x, y]"; }
    static FieldKind Kind() { return FieldKind::Value; }
    static const TypeInfo* Record() { return nullptr; }
    static std::string Show(Vec2 v) { return "[" + ShowNumber(v.x) + ", " + ShowNumber(v.y) + "]"; }
};
template <> struct FieldTraits<Vec3> {
    static std::string Name() { return "[x, y, z]"; }
    static FieldKind Kind() { return FieldKind::Value; }
    static const TypeInfo* Record() { return nullptr; }
    static std::string Show(Vec3 v) {
        return "[" + ShowNumber(v.x) + ", " + ShowNumber(v.y) + ", " + ShowNumber(v.z) + "]";
    }
};
template <> struct FieldTraits<Color> {
    static std::string Name() { return "colour (#rrggbb, #rrggbbaa or [r, g, b, a])"; }
    static FieldKind Kind() { return FieldKind::Value; }
    static const TypeInfo* Record() { return nullptr; }
    static std::string Show(Color c) {
        return "[" + ShowNumber(c.r) + ", " + ShowNumber(c.g) + ", " + ShowNumber(c.b) + ", " + ShowNumber(c.a) + "]";
    }
};
template <> struct FieldTraits<AudioClip> {
    static std::string Name() { return "sound path"; }
    static FieldKind Kind() { return FieldKind::Sound; }
    static const TypeInfo* Record() { return nullptr; }
    static std::string Show(const AudioClip& v) { return FieldTraits<std::string>::Show(v.path); }
};
// An event counts as a reference because its listeners name their targets by path and type.
template <> struct FieldTraits<Event> {
    static std::string Name() { return "list of listeners { target: path#Type, call: Method, arg: value }"; }
    static FieldKind Kind() { return FieldKind::Reference; }
    static const TypeInfo* Record() { return nullptr; }
    static std::string Show(const Event& v) {
        std::string out;
        for (const Event::Listener& listener : v.Listeners()) out += (out.empty() ? "" : ", ") + listener.description;
        return "[" + out + "]";
    }
};
// The enumeration needs its TWOROOMS_ENUM_NAMES table in sight before this is used, as EnumTable
// has no general definition. Names are listed in table order, and a value without a name is shown
// as its number.
template <class E> struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string Name() {
        std::string names;
        for (const auto& entry : EnumTable<E>::Get()) names += (names.empty() ? "" : ", ") + entry.first;
        return "one of " + names;
    }
    static FieldKind Kind() { return FieldKind::Value; }
    static const TypeInfo* Record() { return nullptr; }
    static std::string Show(E v) { return EnumNames<E>::Name(v); }
};
// The kind and record are those of the element, so a list of AudioClip is of kind Sound and a list
// of records leads to the record's fields. Nested lists work the same way.
template <class V> struct FieldTraits<std::vector<V>> {
    static std::string Name() { return "list of " + FieldTraits<V>::Name(); }
    static FieldKind Kind() { return FieldTraits<V>::Kind(); }
    static const TypeInfo* Record() { return FieldTraits<V>::Record(); }
    static std::string Show(const std::vector<V>& v) {
        if (v.empty()) return "[]";
        std::string out;
        for (const V& item : v) out += (out.empty() ? "" : ", ") + FieldTraits<V>::Show(item);
        return "[" + out + "]";
    }
};
// Unlike a list, a map does not take over its element's kind: it is a plain value even when it
// holds sounds. Show tells only whether there are entries.
template <class V> struct FieldTraits<std::map<std::string, V>> {
    static std::string Name() { return "map of text to " + FieldTraits<V>::Name(); }
    static FieldKind Kind() { return FieldKind::Value; }
    static const TypeInfo* Record() { return FieldTraits<V>::Record(); }
    static std::string Show(const std::map<std::string, V>& v) { return v.empty() ? "{}" : "{...}"; }
};
template <> struct FieldTraits<SceneObject*> {
    static std::string Name() { return "object path"; }
    static FieldKind Kind() { return FieldKind::Reference; }
    static const TypeInfo* Record() { return nullptr; }
    static std::string Show(SceneObject* v) { return v ? v->Path() : "none"; }
};
template <class T> struct FieldTraits<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static std::string Name() { return "reference path#" + ReadableTypeName(typeid(T)); }
    static FieldKind Kind() { return FieldKind::Reference; }
    static const TypeInfo* Record() { return nullptr; }
    static std::string Show(T* v) {
        // Gives Room/Door#Button for a component on an object, #Button for one without an object
        // and none for null.
        return v && v->GetObject() ? v->GetObject()->Path() + "#" + v->TypeName() : v ? "#" + v->TypeName() : "none";
    }
};
// Matches a class whose static Describe accepts a TypeBuilder for it. The last condition keeps
// components out, even those with a Describe of their own; pointers to them are handled above.
template <class R>
struct FieldTraits<R, std::enable_if_t<std::is_class_v<R> && requires(TypeBuilder<R>& b) { R::Describe(b); } &&
                                       !std::is_base_of_v<Component, R>>> {
    static std::string Name() { return ReadableTypeName(typeid(R)); }
    static FieldKind Kind() { return FieldKind::Value; }
    static const TypeInfo* Record() { return &RecordInfo<R>(); }
    static std::string Show(const R& v) {
        // A field registered without a show function is left out. Two fields come out as { size:
        // 2, open: true }.
        std::string out;
        for (const FieldInfo& field : RecordInfo<R>().fields)
            if (field.show) out += (out.empty() ? "" : ", ") + field.name + ": " + field.show(&v);
        return "{ " + out + " }";
    }
};
template <class R> struct FieldTraits<std::shared_ptr<const R>> {
    static std::string Name() { return "data file path (" + ReadableTypeName(typeid(R)) + ")"; }
    static FieldKind Kind() { return FieldKind::DataAsset; }
    static const TypeInfo* Record() {
        // Tested at compile time so that RecordInfo is not instantiated for a type without
        // Describe; such a type can still be a data file but has no fields to list.
        if constexpr (requires(TypeBuilder<R>& b) { R::Describe(b); }) return &RecordInfo<R>();
        return nullptr;
    }
    static std::string Show(const std::shared_ptr<const R>&) { return "none"; }
};

}  // namespace Platform
