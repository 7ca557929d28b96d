#pragma once
// Finding objects in parsed scene and template trees by the rules the game uses.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneFile.h"

namespace contentcheck {

// The steps of a path, empty ones dropped.
std::vector<std::string> Steps(std::string_view path);

// As `World::Find` finds a name or path: "a/b/c" starts at any object named "a"
// (at any depth), "/a/b/c" at a root named "a"; each later step is a direct
// child of that name. Every object of a name is tried, as the world tries each
// start until one has the whole path. (The trees are files: whether an object
// will be active is not known here, so activity is not looked at.)
const engine::ObjectSpec* FindPath(const std::vector<engine::ObjectSpec>& roots, std::string_view path);

// As `GameObject::Find` finds a path below an object: the first step is one of
// `children`, each later step a direct child.
const engine::ObjectSpec* FindBelow(const std::vector<engine::ObjectSpec>& children, std::string_view path);

// Calls `visit` for every object of the trees, parents before children.
void ForEach(const std::vector<engine::ObjectSpec>& roots, const std::function<void(const engine::ObjectSpec&)>& visit);

}  // namespace contentcheck
