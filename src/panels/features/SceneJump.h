#pragma once
// The jumps of the collection and the task bar to a place in the garage, routed
// by the number of decimal digits of its id: a building (4), a room (6) or a
// room's item (8). The camera's view before the jump goes with each, so the
// panel that opens there can take the camera back.
//
// A jump is made in the frame's delayed-call phase, after the frame's scene
// tap: the tap on the button that asks for it also reaches the garage, whose
// empty-ground tap may take the camera back from a building's close view, and
// that move would cancel the jump's own (and with it the pop-up at its end).
// The jump is dropped when `owner` (the panel that asked) is destroyed first.
namespace engine {
class Component;
}

namespace SceneJump {

// The number of decimal digits of the id (its sign not counted).
int Digits(int id);
// Focuses the building, then opens its build pop-up (75); with
// `lockedToast`, a building at level 0 shows "area not unlocked" instead.
void ToBuilding(const engine::Component& owner, int buildingId, bool lockedToast);
// Focuses the room, then opens its build pop-up (57).
void ToRoom(const engine::Component& owner, int roomId);
// Opens the room's equipment panel on the item (42).
void ToItem(const engine::Component& owner, int itemId);

}  // namespace SceneJump
