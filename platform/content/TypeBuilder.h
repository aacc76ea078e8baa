/*
 * Turns a type's Describe into a TypeInfo: closures that take an untyped object pointer, cast it
 * back to the type and read, show or call one member. Field chooses the FieldCodec for the
 * member's C++ type at compile time; during loading the stored closure runs that codec, which
 * fills the member or reports a problem through the LoadContext. The codecs for lists and maps
 * call the codec of their element type in turn. Records get their TypeInfo from RecordInfo at
 * first use, components from MakeComponentInfo, which RegisterComponent hands to the registry.
 */
#pragma once
// Describing a content type: a type's static Describe(TypeBuilder<T>&) names its
// fields (member pointers) and methods; FieldCodec reads each value kind from a content node.
// Include this only in the .cpp files that describe a type (its Describe) or register
// one (a layer's Register...Types, with RegisterComponent).
#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/content/AssetCache.h"
#include "platform/content/ContentNode.h"
#include "platform/content/Event.h"
#include "platform/content/EnumNames.h"
#include "platform/content/FieldTraits.h"
#include "platform/content/LoadContext.h"
#include "platform/content/TypeRegistry.h"
#include "platform/scene/Math.h"
#include "platform/scene/SceneObject.h"
#include "platform/audio/AudioOutput.h"

namespace Platform {

template <class T> class TypeBuilder;

// Components may have a Describe too. Leaving them out here keeps the record codec from reading
// one as a nested value and the shared_ptr codec from loading one as a data asset.
template <class T>
concept DescribedRecord = requires(TypeBuilder<T>& builder) { T::Describe(builder); } && !std::derived_from<T, Component>;

inline int LineOf(const ContentNode& node) { return node.Line(); }

// Declared but not defined, so describing a field of a type that has no specialisation fails to
// compile. `Enable` is there for the versions that select themselves with enable_if (enums and
// component pointers).
template <class V, class Enable = void> struct FieldCodec;

// Reads a described record (a plain nested value) from a map, or from a scalar into
// its shorthand field.
// `skipKey` is a key that is no field (a data file's "type").
void ReadRecordFields(const TypeInfo& info, void* target, const ContentNode& node, LoadContext& context,
                      std::string_view skipKey = {});

// Declared ahead of its definition because the codecs below need it, while the definition needs
// TypeBuilder, which itself uses the codecs.
template <class T> const TypeInfo& RecordInfo();

// Converts into a temporary first, so on failure `out` keeps the value it had, usually the
// member's default, and the error names the field held in context.currentField.
template <class V> bool ReadScalar(const ContentNode& node, V& out, LoadContext& context, const char* kind) {
    V value{};
    if (node.As(value)) {
        out = std::move(value);
        return true;
    }
    context.Error(node, "field '" + context.currentField + "' wants " + kind);
    return false;
}

template <> struct FieldCodec<bool> {
    static void Read(const ContentNode& n, bool& v, LoadContext& c) { ReadScalar(n, v, c, "true or false"); }
};
template <> struct FieldCodec<int> {
    static void Read(const ContentNode& n, int& v, LoadContext& c) { ReadScalar(n, v, c, "a whole number"); }
};
template <> struct FieldCodec<float> {
    static void Read(const ContentNode& n, float& v, LoadContext& c) { ReadScalar(n, v, c, "a number"); }
};
template <> struct FieldCodec<std::string> {
    static void Read(const ContentNode& n, std::string& v, LoadContext& c) {
        // A null node means empty text here and is not an error.
        if (n.IsNull()) {
            v.clear();
            return;
        }
        ReadScalar(n, v, c, "a text");
    }
};

// The vector codecs pass the address of x, so x, y and z have to stay consecutive floats, with
// room for maxCount numbers from there.
void ReadFloats(const ContentNode& node, float* out, int minCount, int maxCount, LoadContext& context);

template <> struct FieldCodec<Vec2> {
    static void Read(const ContentNode& n, Vec2& v, LoadContext& c) { ReadFloats(n, &v.x, 2, 2, c); }
};
template <> struct FieldCodec<Vec3> {
    static void Read(const ContentNode& n, Vec3& v, LoadContext& c) { ReadFloats(n, &v.x, 2, 3, c); }
};
template <> struct FieldCodec<Color> {
    static void Read(const ContentNode& n, Color& v, LoadContext& c);
};
template <> struct FieldCodec<AudioClip> {
    static void Read(const ContentNode& n, AudioClip& v, LoadContext& c) { FieldCodec<std::string>::Read(n, v.path, c); }
};

template <class E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const ContentNode& n, E& v, LoadContext& c) {
        std::string text;
        // ReadScalar has already reported a node that is no text; going on would report it a
        // second time as an unknown name.
        if (!ReadScalar(n, text, c, "a name")) return;
        if (!EnumNames<E>::Parse(text, v)) c.Error(n, "field '" + c.currentField + "': unknown value '" + text + "'");
    }
};

template <class V> struct FieldCodec<std::vector<V>> {
    static void Read(const ContentNode& n, std::vector<V>& v, LoadContext& c) {
        // Null empties the list without an error, while any other node that is no list is reported
        // and leaves the old content in place.
        if (n.IsNull()) {
            v.clear();
            return;
        }
        if (!n.IsSequence()) {
            c.Error(n, "field '" + c.currentField + "' wants a list");
            return;
        }
        // Sized first: elements keep their addresses for references bound later.
        v.clear();
        // After the clear, each element starts from its default, so nothing of the former list
        // shows through. An element that fails to read still takes its place, which keeps the
        // indexes equal to those in content.
        v.resize(n.size());
        for (size_t i = 0; i < n.size(); ++i) FieldCodec<V>::Read(n[i], v[i], c);
    }
};

template <class V> struct FieldCodec<std::map<std::string, V>> {
    static void Read(const ContentNode& n, std::map<std::string, V>& v, LoadContext& c) {
        if (!n.IsMap()) {
            c.Error(n, "field '" + c.currentField + "' wants a map");
            return;
        }
        // The map is not cleared first, so content is laid over the entries already there:
        // defaults {a: 1, b: 2} read with {b: 3} end as {a: 1, b: 3}. The entry for a key is
        // created before its value is read, and remains even if that value is reported as wrong.
        for (auto it = n.begin(); it != n.end(); ++it) {
            if (it->first.IsScalar()) FieldCodec<V>::Read(it->second, v[std::string(it->first.Scalar())], c);
            else c.Error(it->first, "field '" + c.currentField + "': a key is a text");
        }
    }
};

template <DescribedRecord R> struct FieldCodec<R> {
    static void Read(const ContentNode& n, R& v, LoadContext& c) { ReadRecordFields(RecordInfo<R>(), &v, n, c); }
};

// A reference to a scene object by path.
void ReadObjectReference(const ContentNode& node, SceneObject*& target, LoadContext& context);
// A reference "path#Type" to a component; `accepts` checks that a found component fits.
void ReadComponentReference(const ContentNode& node, void** target, LoadContext& context,
                            std::function<void*(Component*)> accept, const char* wanted);

template <> struct FieldCodec<SceneObject*> {
    static void Read(const ContentNode& n, SceneObject*& v, LoadContext& c) { ReadObjectReference(n, v, c); }
};

template <class T> struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void Read(const ContentNode& n, T*& v, LoadContext& c) {
        // The target travels as an untyped void**, so the lambda has to yield the address of the T
        // part itself. With multiple inheritance that can differ from the Component address, which
        // is why it returns the dynamic_cast result and not `comp`.
        ReadComponentReference(
            n, reinterpret_cast<void**>(&v), c, [](Component* comp) -> void* { return dynamic_cast<T*>(comp); },
            typeid(T).name());
    }
};

// A data asset by content path: loaded once per path, shared by every user.
template <DescribedRecord R> struct FieldCodec<std::shared_ptr<const R>> {
    static void Read(const ContentNode& n, std::shared_ptr<const R>& v, LoadContext& c) {
        std::string path;
        // Null leaves the pointer as it was, unlike a text or a list, which null empties.
        if (n.IsNull()) return;
        if (!ReadScalar(n, path, c, "a content path")) return;
        v = AssetCache::Load<R>(path, RecordInfo<R>(), c, c.Locate(n));
    }
};

void ReadEvent(const ContentNode& node, Event& event, LoadContext& context);
template <> struct FieldCodec<Event> {
    static void Read(const ContentNode& n, Event& v, LoadContext& c) { ReadEvent(n, v, c); }
};

// Fills one TypeInfo through chained calls. The stored closures capture member pointers by value
// and never the builder, so a builder can be a short-lived local while its TypeInfo lives on. The
// void* given to a closure must have been made from a T*, not from a pointer to a base or derived
// class.
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // A field by its content name, with one line on what it does for the authoring
    // reference. The kind says what the value means when its type does not (a text
    // that is a flag key, a picture path).
    template <class Owner, class V>
    TypeBuilder& Field(const std::string& name, V Owner::*member, const char* doc = "") {
        return Field(name, member, FieldTraits<V>::Kind(), doc);
    }
    template <class Owner, class V>
    TypeBuilder& Field(const std::string& name, V Owner::*member, FieldKind kind, const char* doc = "") {
        // A member pointer carries the class that declares the member, so for a member inherited
        // by T the deduced Owner is the base. It has to be T or one of its bases for the casts
        // below to hold.
        static_assert(std::is_base_of_v<Owner, T>);
        FieldInfo field;
        field.name = name;
        field.kind = kind;
        field.doc = doc;
        field.typeName = FieldTraits<V>::Name();
        field.record = FieldTraits<V>::Record();
        field.show = [member](const void* target) {
            return FieldTraits<V>::Show(static_cast<const Owner*>(static_cast<const T*>(target))->*member);
        };
        field.read = [member, kind](void* target, const ContentNode& node, LoadContext& context) {
            // Goes back to T first because the void* was made from a T*; the step from T to Owner
            // may then shift the address.
            T* self = static_cast<T*>(target);
            V& value = static_cast<Owner*>(self)->*member;
            FieldCodec<V>::Read(node, value, context);
            // An ordinary load ends here. Only the content check goes on to record where the value
            // came from and which names it uses; plain values and object references are not noted
            // as uses.
            if (!context.collectsForCheck) return;
            context.Remember(&value, context.Locate(node));
            if (kind != FieldKind::Value && kind != FieldKind::Reference)
                NoteUses(node, kind, FieldTraits<V>::Record(), self, context);
        };
        info_.fields.push_back(std::move(field));
        return *this;
    }

    // What the type is for, in a line or two, for the authoring reference.
    TypeBuilder& About(const char* doc) {
        info_.doc = doc;
        return *this;
    }

    // A scalar value in content sets this field alone ("flagID: GetKey1" for a FlagID).
    TypeBuilder& Shorthand(const std::string& field) {
        info_.shorthandField = field;
        return *this;
    }

    // The parameter type of the method selects the overload and with it the ArgKind. Each stored
    // call reads only the MethodArg member of its own kind, so the caller has to fill the member
    // that `arg` names.
    template <class Owner> TypeBuilder& Method(const std::string& name, void (Owner::*method)()) {
        info_.methods.push_back({name, ArgKind::None, [method](void* t, const MethodArg&) {
                                     (static_cast<Owner*>(static_cast<T*>(t))->*method)();
                                 }});
        return *this;
    }
    template <class Owner> TypeBuilder& Method(const std::string& name, void (Owner::*method)(bool)) {
        info_.methods.push_back({name, ArgKind::Bool, [method](void* t, const MethodArg& a) {
                                     (static_cast<Owner*>(static_cast<T*>(t))->*method)(a.b);
                                 }});
        return *this;
    }
    template <class Owner> TypeBuilder& Method(const std::string& name, void (Owner::*method)(int)) {
        info_.methods.push_back({name, ArgKind::Int, [method](void* t, const MethodArg& a) {
                                     (static_cast<Owner*>(static_cast<T*>(t))->*method)(a.i);
                                 }});
        return *this;
    }
    template <class Owner> TypeBuilder& Method(const std::string& name, void (Owner::*method)(float)) {
        info_.methods.push_back({name, ArgKind::Float, [method](void* t, const MethodArg& a) {
                                     (static_cast<Owner*>(static_cast<T*>(t))->*method)(a.f);
                                 }});
        return *this;
    }
    template <class Owner>
    TypeBuilder& Method(const std::string& name, void (Owner::*method)(const std::string&),
                        FieldKind argKind = FieldKind::Value) {
        // Only a text argument can name something in content, so this is the one overload that
        // takes an argument kind; the others leave it at FieldKind::Value.
        info_.methods.push_back({name, ArgKind::String,
                                 [method](void* t, const MethodArg& a) {
                                     (static_cast<Owner*>(static_cast<T*>(t))->*method)(a.s);
                                 },
                                 argKind});
        return *this;
    }

    // Takes over the fields and methods of a described base class.
    template <class Base> TypeBuilder& Inherit() {
        // The base describes itself into a TypeInfo of its own, whose closures expect a void* made
        // from a Base*. Callers of T's TypeInfo pass one made from a T*, so every closure is
        // wrapped to convert it. If Base sat 16 bytes into T, a T at 0x1000 would be passed on as
        // 0x1010; without the wrapper the base's closures would work on the wrong memory.
        static_assert(std::is_base_of_v<Base, T>);
        TypeInfo baseInfo;
        TypeBuilder<Base> base(baseInfo);
        Base::Describe(base);
        for (FieldInfo& f : baseInfo.fields) {
            auto read = f.read;
            auto show = f.show;
            FieldInfo field = f;
            // The wrapped closure was made by TypeBuilder<Base>, so the uses it notes carry the
            // Base address and typeid(Base), not those of T.
            field.read = [read](void* t, const ContentNode& n, LoadContext& c) {
                read(static_cast<Base*>(static_cast<T*>(t)), n, c);
            };
            field.show = [show](const void* t) { return show(static_cast<const Base*>(static_cast<const T*>(t))); };
            // Appended in call order with no check for equal names. FindField returns the first
            // match, so a type that describes a base field anew has to do so before Inherit for
            // its own version to be found.
            info_.fields.push_back(std::move(field));
        }
        for (MethodInfo& m : baseInfo.methods) {
            auto call = m.call;
            info_.methods.push_back({m.name, m.arg,
                                     [call](void* t, const MethodArg& a) {
                                         call(static_cast<Base*>(static_cast<T*>(t)), a);
                                     },
                                     m.argKind});
        }
        // A shorthand that T has already set wins over the base's, and a Shorthand call after
        // Inherit replaces the inherited one.
        if (info_.shorthandField.empty()) info_.shorthandField = baseInfo.shorthandField;
        return *this;
    }

private:
    // Every scalar of the node, as a value of the field's kind (a record's shorthand
    // field when the kind is given to a record).
    static void NoteUses(const ContentNode& node, FieldKind kind, const TypeInfo* record, const T* self,
                         LoadContext& context) {
        // Lists are walked element by element, and a map counts only through its shorthand field.
        // With the shorthand "id", the list [A, {id: B, n: 2}] notes A and B but not 2.
        if (node.IsSequence()) {
            for (size_t i = 0; i < node.size(); ++i) NoteUses(node[i], kind, record, self, context);
            return;
        }
        if (node.IsMap()) {
            // Passing no record stops the descent after one level: a map found inside the
            // shorthand field adds nothing.
            if (record && !record->shorthandField.empty() && node[record->shorthandField])
                NoteUses(node[record->shorthandField], kind, nullptr, self, context);
            return;
        }
        // Empty text names nothing, so there is no use to check.
        if (!node.IsScalar() || node.Scalar().empty()) return;
        context.AddUse({kind, std::string(node.Scalar()), context.Locate(node), context.currentObject, self, &typeid(T),
                        context.currentField});
    }

    TypeInfo& info_;
};

template <class T> const TypeInfo& RecordInfo() {
    // The lambda runs once per record type, at the first call, and other threads wait for it to
    // finish. The object lasts until the program ends, so pointers to it can be kept.
    static const TypeInfo info = [] {
        TypeInfo made;
        made.name = typeid(T).name();
        made.readableName = ReadableTypeName(typeid(T));
        // Stays empty for a record without a default constructor, so test makeRecord before
        // calling it.
        if constexpr (std::is_default_constructible_v<T>) made.makeRecord = [] { return std::make_shared<T>(); };
        TypeBuilder<T> builder(made);
        T::Describe(builder);
        return made;
    }();
    return info;
}

template <class T> TypeInfo MakeComponentInfo(const std::string& name) {
    TypeInfo info;
    info.name = name;
    info.isComponent = true;
    // Abstract types, and those without a default constructor, get no `create`. They can still be
    // looked up and used for type checks and casts.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info.create = [] { return std::unique_ptr<Component>(new T()); };
    }
    info.isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    // This is the pointer that the field and method closures need, since the T address may differ
    // from the Component address. It is null when the component is no T.
    info.cast = [](Component* c) -> void* { return dynamic_cast<T*>(c); };
    // Describe is optional; without it the type has no fields or methods. A Describe inherited
    // from a base that takes TypeBuilder<Base>& does not count, because TypeBuilder<T> does not
    // convert to it.
    if constexpr (requires(TypeBuilder<T>& b) { T::Describe(b); }) {
        TypeBuilder<T> builder(info);
        T::Describe(builder);
    }
    return info;
}

// Registers a component type under its content class name (from a layer's Register...Types);
// it is described at its first look-up.
template <class T> void RegisterComponent(TypeRegistry& registry, const std::string& name) {
    registry.Add(name, &MakeComponentInfo<T>);
}

}  // namespace Platform
