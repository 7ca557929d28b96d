/*
 * Turns a world into one indented JSON text. DumpTreeJson hands each scene's roots to Walk, which
 * appends one entry per object to a flat list and then recurses into the children. A component's
 * fields pass through two steps: the schema's write function makes a Value, using Names to put
 * references into words, and ToJson maps that Value to JSON. Nothing in the world is changed. The
 * ordered JSON type keeps keys in the order they are set, so two dumps can be compared line by
 * line.
 */
#include "engine/scene/TreeDump.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::ordered_json;

// Climbs from the object to its root, putting each name in front: Wheel under Car gives
// "/Car/Wheel". Null gives an empty text.
std::string PathOf(const GameObject* o) {
    std::string path;
    for (const GameObject* g = o; g; g = g->parent()) path = "/" + g->name() + path;
    return path;
}

class Names : public WriteContext {
public:
    std::string Name(const Object* target) const override {
        if (!target) return {};
        // A detached object is marked with "@" and its bare name instead of a path; with the
        // prefix from ToJson such a reference reads "&@Name".
        if (auto* g = dynamic_cast<const GameObject*>(target)) return g->isDetached() ? "@" + g->name() : PathOf(g);
        if (auto* c = dynamic_cast<const Component*>(target)) {
            const GameObject* g = c->gameObject();
            const std::string where = !g ? std::string() : g->isDetached() ? "@" + g->name() : PathOf(g);
            return where + ":" + std::string(c->typeName());
        }
        return target->ToString();
    }
};

ordered_json ToJson(const Value& v) {
    switch (v.kind) {
        case Value::Kind::Null: return nullptr;
        case Value::Kind::Bool: return v.boolean;
        case Value::Kind::Number:
            // Whole numbers stay integers, so 3 is written as 3 and not as 3.0.
            if (v.integral) return v.integer;
            return v.number;
        case Value::Kind::String: return v.text;
        case Value::Kind::Tuple:
        case Value::Kind::List: {
            ordered_json a = ordered_json::array();
            for (const auto& i : v.items) a.push_back(ToJson(i));
            return a;
        }
        case Value::Kind::Map: {
            // Stays true for an empty map, which is therefore written as {} and not as [].
            bool textKeys = true;
            for (const auto& e : v.entries) textKeys = textKeys && e.key.kind == Value::Kind::String;
            if (textKeys) {
                ordered_json o = ordered_json::object();
                for (const auto& e : v.entries) o[e.key.text] = ToJson(e.value);
                return o;
            }
            ordered_json a = ordered_json::array();
            // array() fixes the type: a bare brace list of two pairs that each begin with a text
            // would be taken for an object.
            for (const auto& e : v.entries) a.push_back(ordered_json::array({ToJson(e.key), ToJson(e.value)}));
            return a;
        }
        case Value::Kind::Ref: return "&" + v.text;
        case Value::Kind::Asset: return "@" + v.text;
    }
    return nullptr;
}

void Walk(const GameObject* o, const Names& names, ordered_json& out) {
    ordered_json j;
    j["path"] = PathOf(o);
    j["active"] = o->activeSelf();
    j["activeInHierarchy"] = o->activeInHierarchy();
    j["tag"] = o->tag();
    j["layer"] = o->layer();
    const Vector3 p = o->transform()->position();
    j["position"] = {p.x, p.y, p.z};
    ordered_json comps = ordered_json::array();
    for (size_t i = 0; i < o->componentCount(); ++i) {
        const Component* c = o->GetComponentAt(i);
        // The transform is left out of the components; the position above stands for it.
        if (c == o->transform()) continue;
        ordered_json cj;
        cj["type"] = std::string(c->typeName());
        cj["enabled"] = c->enabled();
        ordered_json fields = ordered_json::object();
        for (const auto& f : c->type().schema.fields())
            if (f.write) fields[f.name] = ToJson(f.write(static_cast<const void*>(c), names));
        cj["fields"] = std::move(fields);
        comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    // Added before the recursion, so a parent comes ahead of its children.
    out.push_back(std::move(j));
    for (size_t i = 0; i < o->childCount(); ++i) Walk(o->GetChild(i), names, out);
}

}  // namespace

std::string DumpTreeJson(const World& world) {
    const Names names;
    ordered_json scenes = ordered_json::array();
    auto scene = [&](const Scene* s) {
        ordered_json objects = ordered_json::array();
        for (size_t i = 0; i < s->rootCount(); ++i) Walk(s->GetRoot(i), names, objects);
        scenes.push_back({{"name", s->name()}, {"objects", std::move(objects)}});
    };
    for (const auto& s : world.scenes()) scene(s.get());
    scene(world.SurvivorsScene());
    return ordered_json{{"scenes", std::move(scenes)}}.dump(1) + "\n";
}

}  // namespace engine
