#pragma once
// What the agents and spawners show through the scene's effects, skins and
// props: speech bubbles, faces, floating texts, dropped parts, a worker's dress
// and tool light. A scene without those services shows nothing and play goes on.
#include <functional>
#include <string>

#include "engine/object/Math.h"

namespace RowPakSpace {
struct CardConfigData;
}
namespace engine {
class GameObject;
}

namespace VoWork {

class VoAILerp;

namespace SceneEffects {

// The angry bubble of a buyer that found no car: the "score too high" texts when
// the garage holds cars or a group buy runs, else the "no car" texts.
void ShowCustomerAngryBubble(VoAILerp& ai, bool scoreTooHigh);
// A car part that dropped at the sale area flies to the part slots.
void ShowCarPartDrop(const RowPakSpace::CardConfigData* part);
// The floating experience text over a worker.
void ShowExpText(VoAILerp& ai, const std::string& text);
// A worker's or attendant's dress for a level.
void ChangeDress(VoAILerp& ai, int level);
// The face effect (an effect kind) over a new agent; false when none was shown.
bool ShowSpawnFace(VoAILerp& ai, int faceType, engine::Vector3 offset, float scale);
// The speech bubble over a new agent; `ended` runs when it hides. False when none was shown.
bool ShowSpawnBubble(VoAILerp& ai, int emojiType, const std::string& text, engine::Vector2 offset,
                     std::function<void()> ended);
// The light of a worker's tool.
void SetWorkerToolLight(VoAILerp& ai, bool on);
// The paint spray takes the colour of the car in the worker's room.
void TintSpray(engine::GameObject& spray, engine::Color color);

}  // namespace SceneEffects
}  // namespace VoWork
