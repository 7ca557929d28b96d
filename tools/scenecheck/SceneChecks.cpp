/*
 * Checks parsed scene and template files for broken references and for the objects that certain
 * scenes must hold. CheckScene and CheckTemplate run CheckReferences first; CheckScene then adds
 * the rules chosen by the scene's name. The scene checks build an Index over the object tree and
 * ask it for owners, roots and ids through TheOne and Named. Problems are returned as lines of
 * text, so an empty result means that no rule was broken. The Index points into the given roots,
 * which must stay alive and unchanged while it is used.
 */
#include "tools/scenecheck/SceneChecks.h"

#include <functional>
#include <map>

namespace scenecheck {

namespace {

using engine::ComponentSpec;
using engine::ObjectSpec;
using engine::Value;

std::string At(int line) { return "line " + std::to_string(line) + ": "; }

// Every object of a file with what lies above it, and the file's ids.
class Index {
public:
    // For a root object, `root` and `object` are the same pointer; the checks compare the two to
    // tell whether something sits at the top level.
    struct Place {
        const ObjectSpec* object;
        const ObjectSpec* root;
        bool active;  // itself and every object above it
    };

    explicit Index(const std::vector<ObjectSpec>& roots) {
        std::function<void(const ObjectSpec&, const ObjectSpec&, bool)> walk = [&](const ObjectSpec& o,
                                                                                  const ObjectSpec& root, bool active) {
            // The flag from above is combined with the object's own, so an active child of an
            // inactive parent is stored as inactive.
            places_.push_back({&o, &root, active && o.active});
            const Place& here = places_.back();
            if (!o.id.empty()) Id(o.id, o.line, &o);
            for (const auto& c : o.components) {
                // Stores the position of the entry just added, which Owner uses to get from a
                // component back to its object.
                owners_[&c] = places_.size() - 1;
                // A component's id is entered with a null object: HasId then finds it while
                // ObjectOf gives null, and Named uses that difference.
                if (!c.id.empty()) Id(c.id, c.line, nullptr);
            }
            const bool below = here.active;
            for (const auto& child : o.children) walk(child, root, below);
        };
        // Reserving the full count keeps the entries in place while the walk adds more.
        places_.reserve(Count(roots));
        for (const auto& r : roots) walk(r, r, true);
    }

    const std::vector<Place>& places() const { return places_; }
    const std::vector<std::string>& twice() const { return twice_; }
    bool HasId(const std::string& id) const { return ids_.count(id) > 0; }
    // The object an id names; null for a component's id or none.
    const ObjectSpec* ObjectOf(const std::string& id) const {
        auto it = ids_.find(id);
        return it == ids_.end() ? nullptr : it->second;
    }
    // The component must come from the indexed tree itself; `at` throws for a copy, since the
    // lookup goes by address.
    const Place& Owner(const ComponentSpec& c) const { return places_[owners_.at(&c)]; }
    // Searches all places in turn and gives null for an object outside the indexed tree.
    const Place* PlaceOf(const ObjectSpec* o) const {
        for (const auto& p : places_)
            if (p.object == o) return &p;
        return nullptr;
    }

    // The components of a type, in file order.
    std::vector<const ComponentSpec*> OfType(std::string_view type) const {
        std::vector<const ComponentSpec*> out;
        for (const auto& p : places_)
            for (const auto& c : p.object->components)
                if (c.type == type) out.push_back(&c);
        return out;
    }

private:
    // Counts a list and everything beneath it: two roots, one of them with three childless
    // children, give 5.
    static size_t Count(const std::vector<ObjectSpec>& list) {
        size_t n = list.size();
        for (const auto& o : list) n += Count(o.children);
        return n;
    }
    // Objects and components share one set of ids. emplace leaves the first owner in place, so
    // references go on to mean that one, and an id used three times is reported twice.
    void Id(const std::string& id, int line, const ObjectSpec* object) {
        if (!ids_.emplace(id, object).second) twice_.push_back(At(line) + "the id \"" + id + "\" is used twice");
    }

    std::vector<Place> places_;
    std::map<const ComponentSpec*, size_t> owners_;
    std::map<std::string, const ObjectSpec*> ids_;
    std::vector<std::string> twice_;
};

const Value* Field(const ComponentSpec& c, std::string_view name) {
    for (const auto& f : c.fields)
        if (f.name == name) return &f.value;
    return nullptr;
}

bool Has(const ObjectSpec& o, std::string_view type) {
    for (const auto& c : o.components)
        if (c.type == type) return true;
    return false;
}

// Counts the object itself as well as everything beneath it, and does not look at whether objects
// are active or components enabled.
bool HasBelow(const ObjectSpec& o, std::string_view type) {
    if (Has(o, type)) return true;
    for (const auto& c : o.children)
        if (HasBelow(c, type)) return true;
    return false;
}

// Compares addresses, not names, and an object counts as lying within itself.
bool Within(const ObjectSpec& top, const ObjectSpec* o) {
    if (&top == o) return true;
    for (const auto& c : top.children)
        if (Within(c, o)) return true;
    return false;
}

// The one enabled component of a type on an active object, or the problem with it.
const ComponentSpec* TheOne(const Index& index, std::string_view type, const std::string& what,
                            std::vector<std::string>& problems) {
    // Disabled and inactive components are in this list too, so a disabled duplicate still counts
    // as a second one.
    const auto all = index.OfType(type);
    if (all.empty()) {
        problems.push_back("no " + what + " (" + std::string(type) + ")");
        return nullptr;
    }
    if (all.size() > 1) {
        problems.push_back(At(all[1]->line) + "a second " + what + " (" + std::string(type) + ")");
        return nullptr;
    }
    const ComponentSpec& c = *all.front();
    const Index::Place& owner = index.Owner(c);
    // A disabled component or an inactive owner is reported, but the component is still returned,
    // so the caller can go on to check its fields and position. Only none or several give null.
    // When both faults apply, just the disabled one is told.
    if (!c.enabled) problems.push_back(At(c.line) + "the " + what + " (" + c.type + ") is disabled");
    else if (!owner.active)
        problems.push_back(At(c.line) + "the " + what + " (" + c.type + ") sits on an inactive object \"" +
                           owner.object->name + "\"");
    return &c;
}

// The object a reference field of a component names; the problem when it names none.
const ObjectSpec* Named(const Index& index, const ComponentSpec& c, std::string_view field,
                        std::vector<std::string>& problems) {
    const Value* v = Field(c, field);
    const std::string where = c.type + "." + std::string(field);
    // A field that is absent and one that is set to null are treated alike. The message uses the
    // component's line because an absent field has none.
    if (!v || v->kind == Value::Kind::Null) {
        problems.push_back(At(c.line) + where + " is empty");
        return nullptr;
    }
    if (v->kind != Value::Kind::Ref) {
        problems.push_back(At(v->line) + where + " is no reference");
        return nullptr;
    }
    // Null has two causes here: the id belongs to a component, which is reported below, or it does
    // not exist at all.
    const ObjectSpec* o = index.ObjectOf(v->text);
    // A reference to an id that is not there is told by CheckReferences.
    if (!o && index.HasId(v->text)) problems.push_back(At(v->line) + where + " names a component, not an object");
    return o;
}

}  // namespace

std::vector<std::string> CheckReferences(const std::vector<ObjectSpec>& roots) {
    const Index index(roots);
    std::vector<std::string> problems = index.twice();
    // Values nest, so the function calls itself for list items and for both keys and values of
    // maps; a reference deep inside a field is found as well.
    std::function<void(const Value&)> value = [&](const Value& v) {
        if (v.kind == Value::Kind::Ref && !index.HasId(v.text))
            problems.push_back(At(v.line) + "&" + v.text + " names nothing in the file");
        for (const auto& i : v.items) value(i);
        for (const auto& e : v.entries) {
            value(e.key);
            value(e.value);
        }
    };
    for (const auto& p : index.places())
        for (const auto& c : p.object->components)
            for (const auto& f : c.fields) value(f.value);
    return problems;
}

std::vector<std::string> CheckStartScene(const std::vector<ObjectSpec>& roots) {
    const Index index(roots);
    std::vector<std::string> problems;
    const ComponentSpec* start = TheOne(index, "GameStart", "start-up object", problems);
    if (!start) return problems;
    // What the start-up object keeps must hold it, or the change of scene destroys it.
    const Index::Place& owner = index.Owner(*start);
    if (const ObjectSpec* kept = Named(index, *start, "gameRootObj", problems)) {
        const Index::Place* place = index.PlaceOf(kept);
        // Both conditions are needed: the named object must be a root, and the start-up object
        // must be it or lie beneath it. With GameStart on "Boot" under the root "Game", naming
        // "Game" passes and naming "Boot" fails. The place is never null, since Named took the
        // object from the same index.
        if (place->root != kept || !Within(*kept, owner.object))
            problems.push_back(At(start->line) + "GameStart.gameRootObj must name the root object \"" +
                               owner.root->name + "\" that holds the start-up object");
    }
    return problems;
}

std::vector<std::string> CheckLoadingScene(const std::vector<ObjectSpec>& roots) {
    const Index index(roots);
    std::vector<std::string> problems;
    const ComponentSpec* screen = TheOne(index, "LoadManager", "loading screen", problems);
    if (screen && index.Owner(*screen).root != index.Owner(*screen).object)
        problems.push_back(At(screen->line) + "the loading screen (LoadManager) must sit on a root object");
    return problems;
}

std::vector<std::string> CheckMapScene(const std::vector<ObjectSpec>& roots) {
    const Index index(roots);
    std::vector<std::string> problems;
    const ObjectSpec* environment = nullptr;
    for (const auto& r : roots) {
        if (r.name != "Environment") continue;
        if (environment) {
            problems.push_back(At(r.line) + "a second root object \"Environment\"");
            // Stops at the second one, as it would be unclear which of the two the remaining rules
            // apply to; the scene item manager is then not checked either.
            return problems;
        }
        environment = &r;
    }
    if (!environment) {
        problems.push_back("no root object \"Environment\"");
    } else {
        const ComponentSpec* sw = nullptr;
        // Only components on the root object itself count, not those of its children. If it has
        // several of this type, the last one is used.
        for (const auto& c : environment->components)
            if (c.type == "ActiveVoPath") sw = &c;
        if (!sw) {
            problems.push_back(At(environment->line) + "\"Environment\" has no ActiveVoPath (the switch of the guide and the waypoints)");
        } else {
            // Named reports an empty or wrong reference itself, so the search for the manager runs
            // only when there is an object to search.
            if (const ObjectSpec* guide = Named(index, *sw, "guideRoot", problems); guide && !HasBelow(*guide, "VoGuidManager"))
                problems.push_back(At(guide->line) + "the guide root \"" + guide->name + "\" holds no VoGuidManager");
            if (const ObjectSpec* path = Named(index, *sw, "pathRoot", problems))
                for (const char* type : {"VoWork.VoPath", "VoWork.TargetGroupManager", "NavGraph"})
                    if (!Has(*path, type))
                        problems.push_back(At(path->line) + "the waypoint root \"" + path->name + "\" has no " + type);
        }
    }
    // Called for the problems it adds; the component it returns is not needed. It also runs when
    // the environment is missing, so both faults show in one run.
    TheOne(index, "SceneItemManager", "scene item manager", problems);
    return problems;
}

std::vector<std::string> CheckTemplate(const std::vector<ObjectSpec>& roots) {
    std::vector<std::string> problems = CheckReferences(roots);
    if (roots.size() != 1)
        problems.push_back("a template holds one root object, this one " + std::to_string(roots.size()));
    return problems;
}

std::vector<std::string> CheckScene(std::string_view name, const std::vector<ObjectSpec>& roots) {
    std::vector<std::string> problems = CheckReferences(roots);
    std::vector<std::string> more;
    // Scenes with other names get the reference check alone. The last test asks whether the name
    // begins with the prefix, so "Car_Scene_2" gets the map rules and "Old_Car_Scene_2" does not.
    if (name == "Start") more = CheckStartScene(roots);
    else if (name == "LoadScene") more = CheckLoadingScene(roots);
    else if (name.rfind("Car_Scene_", 0) == 0) more = CheckMapScene(roots);
    problems.insert(problems.end(), more.begin(), more.end());
    return problems;
}

}  // namespace scenecheck
