#pragma once
// The object hierarchy of a world as JSON, for tests and support: every object of
// the loaded scenes and of the survivors, depth first, with its path, activity,
// tag, layer, placement and components with their declared fields.
//
//   {"scenes": [{"name": "Car_Scene_01", "objects": [
//     {"path": "/SceneItemManager", "active": true, "activeInHierarchy": true,
//      "tag": "Untagged", "layer": 0, "position": [0, 0, 0],
//      "components": [{"type": "SceneItemManager", "enabled": true, "fields": {...}}]}]}]}
//
// Field values: numbers, texts, bools, arrays for vectors, colours and lists,
// objects for maps with text keys (arrays of [key, value] otherwise); a reference
// is the text "&" + the path of its target (+ ":" + the component's type), an
// asset "@" + its name; none is null.
#include <string>

#include "engine/object/World.h"

namespace engine {

std::string DumpTreeJson(const World& world);

}  // namespace engine
