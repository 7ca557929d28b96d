#pragma once
// Scene and template files: an indented tree of objects with their transforms,
// components and serialized field values. A scene file holds any number of root
// objects; a template file exactly one.
//
//     # a comment (whole lines only)
//     object "GameRoot" id=root tag="Untagged" layer=0 active=true
//       transform position=(0, 1, 0) rotation=(0, 90, 0) scale=(1, 1, 1)
//       component VoWork.Spawner id=spawner enabled=true
//         speed = 2.5
//         title = "车库"
//         # an enumeration, by value
//         kind = 3
//         # an object or component of this file, by id
//         target = &door
//         points = [&a, &b]
//         weights = {1: 0.5, 2: 0.25}
//         # a template or a resource, by resource path
//         car = @"Prefabs/AI/CarAE86"
//         tint = (1, 0.5, 0, 1)
//       object "Door" id=door
//     object "Canvas"
//       rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0) z=0
//
// Indentation is two spaces per level: an object's lines (transform, rect,
// component, child objects) sit one level deeper than the object, a component's
// fields one level deeper than the component. A field value may continue on
// following lines while a bracket is open. Values: null, true, false, numbers,
// "texts" (UTF-8; escapes \" \\ \n \t \uXXXX), tuples (x, y[, z[, w]]) for vectors,
// colours and Euler rotations, [lists], {key: value} maps in written order,
// &id references, @"path" assets. Fields left out keep their defaults.
//
// Errors carry "file:line:". A syntax error fails the whole file; an unknown
// component type, unknown field or ill-typed value is logged and skipped.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/World.h"

namespace engine {

struct FieldSpec {
    std::string name;
    Value value;
    int line = 0;
};

struct ComponentSpec {
    std::string type;
    std::string id;
    bool enabled = true;
    std::vector<FieldSpec> fields;
    int line = 0;
};

struct ObjectSpec {
    std::string name;
    std::string id;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    bool rect = false;
    Vector3 position;
    Vector3 euler;
    Vector3 scale = Vector3::one();
    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, size{100, 100}, anchored;
    float z = 0;
    std::vector<ComponentSpec> components;
    std::vector<ObjectSpec> children;
    int line = 0;
};

class SceneFile {
public:
    // The object trees of a file; none (with an error log) on a syntax error.
    static std::optional<std::vector<ObjectSpec>> Parse(std::string_view text, std::string_view fileName);
    // Detached objects made from the trees, fields set, references resolved.
    static std::vector<std::unique_ptr<GameObject>> Build(const std::vector<ObjectSpec>& specs,
                                                          std::string_view fileName);
    // Parse then Build.
    static std::optional<std::vector<std::unique_ptr<GameObject>>> Load(std::string_view text,
                                                                        std::string_view fileName);
    static std::optional<std::vector<std::unique_ptr<GameObject>>> LoadFile(const std::filesystem::path& file);
    // The bytes of a scene or template file. Only a plain file is read: a pipe
    // in its place would block the read for good, a device or a folder give no
    // scene. None, with the reason in `why` ("is a named pipe, not a plain
    // file", "cannot be opened: ..."), otherwise.
    static std::optional<std::string> ReadPlainFile(const std::filesystem::path& file, std::string* why = nullptr);
};

}  // namespace engine
