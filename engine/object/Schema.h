#pragma once
// Serialized fields, declared once per component type.
//
// A component type lists its fields and its invokable methods in a static
// Describe(engine::Schema&):
//
//     static void Describe(engine::Schema& s) {
//         Base::Describe(s);                       // inherited fields first
//         s.Field("speed", &Mover::speed).Field("target", &Mover::target);
//         s.Method("Tick", &Mover::Tick);
//     }
//
// The same table drives reading scene and template files (Value -> field) and
// copying components when an object is instantiated (field -> field, with
// references into the copied tree remapped to the copy).
//
// Field kinds: integers, floats, bools, std::string (UTF-8), enumerations (by
// value), Vector2/Vector3/Quaternion (as Euler degrees)/Color/Rect, std::vector,
// OrderedMap and std::map, Ref<GameObject> / Ref<component or interface> (in the
// same file, or a template asset for Ref<GameObject>), std::shared_ptr<T> and
// std::shared_ptr<const T> assets (through Resources), and plain structs that declare
// static void Describe(engine::StructSchema<S>&).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/object/Math.h"
#include "engine/object/Object.h"
#include "engine/util/OrderedMap.h"

namespace engine {

class Component;
class GameObject;

// A parsed field value, as it stands in a scene or template file.
struct Value {
    enum class Kind { Null, Bool, Number, String, Tuple, List, Map, Ref, Asset };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    bool integral = false;  // written without '.', 'e' or a fraction
    int64_t integer = 0;    // exact value when integral
    std::string text;       // string contents, reference id, asset path
    std::vector<Value> items;                       // Tuple, List
    struct Entry;
    std::vector<Entry> entries;                     // Map, in written order
    int line = 0;

    std::string Describe() const;  // short form for error messages
};

// A key and its value; a struct of its own because std::pair of the still
// incomplete Value does not compile everywhere.
struct Value::Entry {
    Value key;
    Value value;
};

// What reading a value needs from the loader: references and error reports.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    // The object or component that `&id` names in the same file (null when none).
    virtual Object* Resolve(const std::string& id) = 0;
    virtual void Error(const std::string& message, int line) = 0;
    virtual void Warning(const std::string& message, int line) { Error(message, line); }
};

// What copying a field needs: the source-to-copy map of the instantiated tree.
class CloneContext {
public:
    virtual ~CloneContext() = default;
    // The copy of `source` when it lies inside the copied tree, else `source`.
    virtual Object* Map(Object* source) const = 0;
};

// What writing a field out needs: a name for the objects references point at.
class WriteContext {
public:
    virtual ~WriteContext() = default;
    // The text a reference to `target` is written as (its path, for example).
    virtual std::string Name(const Object* target) const = 0;
};

template <class T, class = void>
struct FieldTraits;  // specialised below and in GameObject.h

namespace detail {
template <class T>
bool ReadField(const Value& v, T& out, ReadContext& ctx) {
    return FieldTraits<T>::Read(v, out, ctx);
}
template <class T>
void CloneField(const T& src, T& dst, const CloneContext& ctx) {
    FieldTraits<T>::Clone(src, dst, ctx);
}
bool ReadFloats(const Value& v, float* out, int n);
}  // namespace detail

// Values that copy as they are.
template <class T>
struct PlainClone {
    static void Clone(const T& src, T& dst, const CloneContext&) { dst = src; }
};

template <>
struct FieldTraits<bool> : PlainClone<bool> {
    static bool Read(const Value& v, bool& out, ReadContext&) {
        if (v.kind == Value::Kind::Bool) out = v.boolean;
        else if (v.kind == Value::Kind::Number && v.integral) out = v.integer != 0;
        else return false;
        return true;
    }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> : PlainClone<T> {
    static bool Read(const Value& v, T& out, ReadContext&) {
        if (v.kind != Value::Kind::Number) return false;
        if constexpr (std::is_integral_v<T>) {
            if (!v.integral || !std::in_range<T>(v.integer)) return false;  // never wrapped
            out = static_cast<T>(v.integer);
        } else {
            out = static_cast<T>(v.number);
        }
        return true;
    }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> : PlainClone<T> {
    static bool Read(const Value& v, T& out, ReadContext&) {
        if (v.kind != Value::Kind::Number || !v.integral || !std::in_range<std::underlying_type_t<T>>(v.integer))
            return false;
        out = static_cast<T>(static_cast<std::underlying_type_t<T>>(v.integer));
        return true;
    }
};

template <>
struct FieldTraits<std::string> : PlainClone<std::string> {
    static bool Read(const Value& v, std::string& out, ReadContext&) {
        if (v.kind != Value::Kind::String) return false;
        out = v.text;
        return true;
    }
};

template <>
struct FieldTraits<Vector2> : PlainClone<Vector2> {
    static bool Read(const Value& v, Vector2& out, ReadContext&) { return detail::ReadFloats(v, &out.x, 2); }
};
template <>
struct FieldTraits<Vector3> : PlainClone<Vector3> {
    static bool Read(const Value& v, Vector3& out, ReadContext&);
};
template <>
struct FieldTraits<Color> : PlainClone<Color> {
    static bool Read(const Value& v, Color& out, ReadContext&);
};
template <>
struct FieldTraits<Rect> : PlainClone<Rect> {
    static bool Read(const Value& v, Rect& out, ReadContext&) { return detail::ReadFloats(v, &out.x, 4); }
};
// Written as Euler degrees (x, y, z).
template <>
struct FieldTraits<Quaternion> : PlainClone<Quaternion> {
    static bool Read(const Value& v, Quaternion& out, ReadContext&);
};

template <class E>
struct FieldTraits<std::vector<E>> {
    static bool Read(const Value& v, std::vector<E>& out, ReadContext& ctx) {
        if (v.kind == Value::Kind::Null) {
            out.clear();
            return true;
        }
        if (v.kind != Value::Kind::List) return false;
        std::vector<E> result;
        result.reserve(v.items.size());
        for (const auto& item : v.items) {
            E e{};
            if (!detail::ReadField(item, e, ctx)) {
                ctx.Error("bad list element " + item.Describe(), item.line);
                return false;
            }
            result.push_back(std::move(e));
        }
        out = std::move(result);
        return true;
    }
    static void Clone(const std::vector<E>& src, std::vector<E>& dst, const CloneContext& ctx) {
        std::vector<E> result(src.size());
        for (size_t i = 0; i < src.size(); ++i) detail::CloneField(src[i], result[i], ctx);
        dst = std::move(result);
    }
};

namespace detail {
template <class M, class K, class V>
struct MapTraits {
    static bool Read(const Value& v, M& out, ReadContext& ctx) {
        if (v.kind == Value::Kind::Null) {
            out.clear();
            return true;
        }
        if (v.kind != Value::Kind::Map) return false;
        M result;
        for (const auto& [kv, vv] : v.entries) {
            K k{};
            V val{};
            if (!ReadField(kv, k, ctx) || !ReadField(vv, val, ctx)) {
                ctx.Error("bad map entry " + kv.Describe() + ": " + vv.Describe(), kv.line);
                return false;
            }
            result.insert_or_assign(k, std::move(val));
        }
        out = std::move(result);
        return true;
    }
    static void Clone(const M& src, M& dst, const CloneContext& ctx) {
        M result;
        for (const auto& [k, val] : src) {
            K k2{};
            V v2{};
            CloneField(k, k2, ctx);
            CloneField(val, v2, ctx);
            result.insert_or_assign(k2, std::move(v2));
        }
        dst = std::move(result);
    }
};
}  // namespace detail

template <class K, class V, class H>
struct FieldTraits<OrderedMap<K, V, H>> : detail::MapTraits<OrderedMap<K, V, H>, K, V> {};
template <class K, class V, class C, class A>
struct FieldTraits<std::map<K, V, C, A>> : detail::MapTraits<std::map<K, V, C, A>, K, V> {};

// Resources (sprites, materials, clips, ...) by path; shared by copies.
template <class T>
struct FieldTraits<std::shared_ptr<const T>> : PlainClone<std::shared_ptr<const T>> {
    static bool Read(const Value& v, std::shared_ptr<const T>& out, ReadContext& ctx) {
        if (v.kind == Value::Kind::Null) {
            out.reset();
            return true;
        }
        if (v.kind != Value::Kind::Asset) return false;
        out = Resources::Load<T>(v.text);
        if (!out) {
            // A kind with a stand-in (a picture) shows it instead of nothing.
            if constexpr (requires { T::MissingAsset(std::string_view{}); }) {
                out = T::MissingAsset(v.text);
                ctx.Warning("asset not found, shown as a placeholder: \"" + v.text + "\"", v.line);
            } else {
                ctx.Error("asset not found: \"" + v.text + "\"", v.line);
            }
        }
        return true;
    }
};

// Assets held as non-const (a clip a source plays); shared by copies.
template <class T>
struct FieldTraits<std::shared_ptr<T>, std::enable_if_t<!std::is_const_v<T>>> : PlainClone<std::shared_ptr<T>> {
    static bool Read(const Value& v, std::shared_ptr<T>& out, ReadContext& ctx) {
        if (v.kind == Value::Kind::Null) {
            out.reset();
            return true;
        }
        if (v.kind != Value::Kind::Asset) return false;
        out = std::const_pointer_cast<T>(Resources::Load<T>(v.text));
        if (!out) ctx.Error("asset not found: \"" + v.text + "\"", v.line);
        return true;
    }
};

// One declared field, type-erased. `self` points at the declaring base type.
struct FieldEntry {
    std::string name;
    std::function<bool(void* self, const Value&, ReadContext&)> read;
    std::function<void(const void* src, void* dst, const CloneContext&)> clone;
    // The field's current value in the form files write it (references as
    // Ref values named by the context, assets by their names).
    std::function<Value(const void* self, const WriteContext&)> write;
};

namespace detail {
template <class T>
Value WriteValue(const T& v, const WriteContext& ctx);
}  // namespace detail

// The declared fields of a plain serializable struct.
template <class S>
class StructSchema {
public:
    template <class M, class C>
    StructSchema& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, S>);
        fields_.push_back({std::move(name),
                           [member](void* self, const Value& v, ReadContext& ctx) {
                               return detail::ReadField(v, static_cast<S*>(self)->*member, ctx);
                           },
                           [member](const void* src, void* dst, const CloneContext& ctx) {
                               detail::CloneField(static_cast<const S*>(src)->*member,
                                                  static_cast<S*>(dst)->*member, ctx);
                           },
                           [member](const void* self, const WriteContext& ctx) {
                               return detail::WriteValue(static_cast<const S*>(self)->*member, ctx);
                           }});
        return *this;
    }
    const std::vector<FieldEntry>& fields() const { return fields_; }

private:
    std::vector<FieldEntry> fields_;
};

namespace detail {
template <class S>
concept DescribedStruct = requires(StructSchema<S>& s) { S::Describe(s); } && !std::is_base_of_v<Object, S>;

template <class S>
const StructSchema<S>& StructSchemaOf() {
    static const StructSchema<S> schema = [] {
        StructSchema<S> s;
        S::Describe(s);
        return s;
    }();
    return schema;
}
}  // namespace detail

// Written as a map from field name to value; fields left out keep their value.
template <class S>
struct FieldTraits<S, std::enable_if_t<detail::DescribedStruct<S>>> {
    static bool Read(const Value& v, S& out, ReadContext& ctx) {
        if (v.kind != Value::Kind::Map) return false;
        const auto& fields = detail::StructSchemaOf<S>().fields();
        for (const auto& [k, val] : v.entries) {
            const FieldEntry* f = nullptr;
            for (const auto& e : fields)
                if (k.kind == Value::Kind::String && e.name == k.text) f = &e;
            if (!f) {
                ctx.Error("unknown field \"" + k.text + "\"", k.line);
                continue;
            }
            if (!f->read(&out, val, ctx)) ctx.Error("bad value for \"" + f->name + "\": " + val.Describe(), val.line);
        }
        return true;
    }
    static void Clone(const S& src, S& dst, const CloneContext& ctx) {
        dst = src;
        for (const auto& f : detail::StructSchemaOf<S>().fields()) f.clone(&src, &dst, ctx);
    }
};

// A method that content (invoke-by-name, bindings) may call by name.
struct MethodEntry {
    std::string name;
    std::function<void(Component*)> call;
};

// The declared fields and methods of a component type.
class Schema {
public:
    template <class M, class C>
    Schema& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<Component, C>, "Schema::Field takes a member of a component");
        fields_.push_back({std::move(name),
                           [member](void* self, const Value& v, ReadContext& ctx) {
                               C* c = static_cast<C*>(static_cast<Component*>(self));
                               return detail::ReadField(v, c->*member, ctx);
                           },
                           [member](const void* src, void* dst, const CloneContext& ctx) {
                               const C* s = static_cast<const C*>(static_cast<const Component*>(src));
                               C* d = static_cast<C*>(static_cast<Component*>(dst));
                               detail::CloneField(s->*member, d->*member, ctx);
                           },
                           [member](const void* self, const WriteContext& ctx) {
                               const C* c = static_cast<const C*>(static_cast<const Component*>(self));
                               return detail::WriteValue(c->*member, ctx);
                           }});
        return *this;
    }
    template <class C, class R>
    Schema& Method(std::string name, R (C::*method)()) {
        static_assert(std::is_base_of_v<Component, C>);
        methods_.push_back({std::move(name), [method](Component* c) { (static_cast<C*>(c)->*method)(); }});
        return *this;
    }

    const std::vector<FieldEntry>& fields() const { return fields_; }
    const FieldEntry* FindField(std::string_view name) const;
    // The last declaration of a name wins (a subtype may redeclare).
    const MethodEntry* FindMethod(std::string_view name) const;

private:
    std::vector<FieldEntry> fields_;
    std::vector<MethodEntry> methods_;
};

// ---- writing values out ----

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class H>
struct IsMap<OrderedMap<K, V, H>> : std::true_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

inline Value Number(double d, bool integral, int64_t i) {
    Value v;
    v.kind = Value::Kind::Number;
    v.number = d;
    v.integral = integral;
    v.integer = i;
    return v;
}
inline Value Floats(std::initializer_list<float> fs) {
    Value v;
    v.kind = Value::Kind::Tuple;
    for (float f : fs) v.items.push_back(Number(f, false, 0));
    return v;
}

template <class T>
Value WriteValue(const T& x, const WriteContext& ctx) {
    Value v;
    if constexpr (std::is_same_v<T, bool>) {
        v.kind = Value::Kind::Bool;
        v.boolean = x;
    } else if constexpr (std::is_enum_v<T>) {
        const auto n = static_cast<std::underlying_type_t<T>>(x);
        v = Number(static_cast<double>(n), true, static_cast<int64_t>(n));
    } else if constexpr (std::is_integral_v<T>) {
        v = Number(static_cast<double>(x), true, static_cast<int64_t>(x));
    } else if constexpr (std::is_floating_point_v<T>) {
        v = Number(static_cast<double>(x), false, 0);
    } else if constexpr (std::is_same_v<T, std::string>) {
        v.kind = Value::Kind::String;
        v.text = x;
    } else if constexpr (std::is_same_v<T, Vector2>) {
        v = Floats({x.x, x.y});
    } else if constexpr (std::is_same_v<T, Vector3>) {
        v = Floats({x.x, x.y, x.z});
    } else if constexpr (std::is_same_v<T, Color>) {
        v = Floats({x.r, x.g, x.b, x.a});
    } else if constexpr (std::is_same_v<T, Rect>) {
        v = Floats({x.x, x.y, x.width, x.height});
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        const Vector3 e = x.eulerAngles();
        v = Floats({e.x, e.y, e.z});
    } else if constexpr (IsVector<T>::value) {
        v.kind = Value::Kind::List;
        for (const auto& e : x) v.items.push_back(WriteValue(e, ctx));
    } else if constexpr (IsMap<T>::value) {
        v.kind = Value::Kind::Map;
        for (const auto& [k, val] : x) v.entries.push_back({WriteValue(k, ctx), WriteValue(val, ctx)});
    } else if constexpr (IsRef<T>::value) {
        const auto* p = x.Get();
        if (!p) return v;
        const Object* o = nullptr;
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<decltype(p)>>>) o = p;
        else o = dynamic_cast<const Object*>(p);
        v.kind = Value::Kind::Ref;
        v.text = ctx.Name(o);
    } else if constexpr (IsShared<T>::value) {
        if (!x) return v;
        v.kind = Value::Kind::Asset;
        if constexpr (requires { x->Name(); }) v.text = x->Name();
    } else if constexpr (DescribedStruct<T>) {
        v.kind = Value::Kind::Map;
        for (const auto& f : StructSchemaOf<T>().fields()) {
            Value key;
            key.kind = Value::Kind::String;
            key.text = f.name;
            v.entries.push_back({std::move(key), f.write(&x, ctx)});
        }
    }
    return v;
}
}  // namespace detail

}  // namespace engine
