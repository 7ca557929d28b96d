#pragma once
// What the start-up and the loading screen need of the scenes, checked on the
// trees a scene file parses to (before anything is made of them):
//   - every file: each id names one object or component, and every &reference
//     names an id of the file; a template holds one root object;
//   - "Start": one start-up object (GameStart), enabled, on an active object,
//     whose gameRootObj names the root it sits under (that root is what
//     survives the change to the loading scene);
//   - "LoadScene": one loading screen (LoadManager), enabled, on an active root
//     object (it outlives its scene while the map loads);
//   - a map scene ("Car_Scene_0N"): one root "Environment" with its switch
//     (ActiveVoPath) naming the guide root and the waypoint root; the guide's
//     manager (VoGuidManager) under the guide root; the pathfinder, the group
//     registry and the corridors (VoWork.VoPath, VoWork.TargetGroupManager,
//     NavGraph) on the waypoint root; one scene item manager (SceneItemManager)
//     for the load-done sequence.
// Each returns one line per problem, none for a sound scene.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneFile.h"

namespace scenecheck {

std::vector<std::string> CheckReferences(const std::vector<engine::ObjectSpec>& roots);
std::vector<std::string> CheckStartScene(const std::vector<engine::ObjectSpec>& roots);
std::vector<std::string> CheckLoadingScene(const std::vector<engine::ObjectSpec>& roots);
std::vector<std::string> CheckMapScene(const std::vector<engine::ObjectSpec>& roots);

// A template file: its one root object, and the references.
std::vector<std::string> CheckTemplate(const std::vector<engine::ObjectSpec>& roots);

// The references, then the checks of the scene's kind by its name; another
// name gets the references only.
std::vector<std::string> CheckScene(std::string_view name, const std::vector<engine::ObjectSpec>& roots);

}  // namespace scenecheck
