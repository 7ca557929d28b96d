#pragma once
// The generated content of the scene's effects, signs and characters: a template
// per effect kind under "Prefabs/Effects/", the level models under
// "Prefabs/AIModel/" with their meshes, the character bodies, the hand props,
// the star and box animations, the pictures of signs, faces and troubles, and
// the effects manager's object with its overlay canvas in the map scene.
#include <memory>
#include <string>
#include <vector>

#include "data/config/Table.h"
#include "tools/scenegen/Content.h"
#include "tools/scenegen/SceneText.h"

namespace scenegen {

// Adds the files to `out`.
void EffectContent(const RowPakSpace::Table& table, Files& out);
// The scene's root objects of the effects (the manager, its canvas, the lookups).
std::vector<std::unique_ptr<Node>> EffectSceneRoots(const RowPakSpace::Table& table);
// The templates of the scene signs ("ItemSign", "NpcSign") that the scene item
// manager pools, and the components of the scene's sign canvas.
std::unique_ptr<Node> SceneSignTemplate(const std::string& name);
void SignCanvas(Node& canvas, Node& itemRoot, Node& npcRoot);
// The character body of an agent kind (AIEnum value) that has one: workers,
// attendants and the factory head; none for the others.
std::unique_ptr<Node> CharacterBody(int aiName);
// The folders whose every file EffectContent owns.
const std::vector<std::string>& EffectFolders();

}  // namespace scenegen
