/*
 * Checks parsed file values before they become engine math types, describes them for error
 * messages, and looks up declared fields and methods by name. The vector, colour and rotation
 * readers share one float reader that insists on an exact element count; two of them first accept
 * a shorter form and fill in the missing component.
 */
#include "engine/object/Schema.h"


namespace engine {

std::string Value::Describe() const {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return boolean ? "true" : "false";
        case Kind::Number: return integral ? std::to_string(integer) : std::to_string(number);
        case Kind::String: return "\"" + text + "\"";
        case Kind::Tuple: return "(" + std::to_string(items.size()) + " numbers)";
        case Kind::List: return "[" + std::to_string(items.size()) + " items]";
        case Kind::Map: return "{" + std::to_string(entries.size()) + " entries}";
        case Kind::Ref: return "&" + text;
        case Kind::Asset: return "@\"" + text + "\"";
    }
    return "?";
}

namespace detail {
// Writes as it checks: if the second of three items is not a number, out[0] has already changed
// when this returns false. The readers that pass the address of a first member need the others to
// follow it in memory as floats.
bool ReadFloats(const Value& v, float* out, int n) {
    if (v.kind != Value::Kind::Tuple || static_cast<int>(v.items.size()) != n) return false;
    for (int i = 0; i < n; ++i) {
        if (v.items[i].kind != Value::Kind::Number) return false;
        out[i] = static_cast<float>(v.items[i].number);
    }
    return true;
}
}  // namespace detail

bool FieldTraits<Vector3>::Read(const Value& v, Vector3& out, ReadContext&) {
    if (v.kind == Value::Kind::Tuple && v.items.size() == 2) {
        Vector2 p;
        if (!detail::ReadFloats(v, &p.x, 2)) return false;
        out = Vector3(p.x, p.y, 0);
        return true;
    }
    return detail::ReadFloats(v, &out.x, 3);
}

bool FieldTraits<Color>::Read(const Value& v, Color& out, ReadContext&) {
    if (v.kind == Value::Kind::Tuple && v.items.size() == 3) {
        float c[3];
        if (!detail::ReadFloats(v, c, 3)) return false;
        // Three numbers mean an opaque colour: (1, 0.5, 0) is read with alpha 1.
        out = Color(c[0], c[1], c[2], 1);
        return true;
    }
    return detail::ReadFloats(v, &out.r, 4);
}

bool FieldTraits<Quaternion>::Read(const Value& v, Quaternion& out, ReadContext&) {
    Vector3 e;
    if (!detail::ReadFloats(v, &e.x, 3)) return false;
    out = Quaternion::Euler(e);
    return true;
}

const FieldEntry* Schema::FindField(std::string_view name) const {
    // Scans backwards so that a field declared after the inherited ones hides a base field of the
    // same name. Testing before decrementing keeps the unsigned index from wrapping on an empty
    // list.
    for (size_t i = fields_.size(); i-- > 0;)
        if (fields_[i].name == name) return &fields_[i];
    return nullptr;
}

const MethodEntry* Schema::FindMethod(std::string_view name) const {
    for (size_t i = methods_.size(); i-- > 0;)
        if (methods_[i].name == name) return &methods_[i];
    return nullptr;
}

}  // namespace engine
