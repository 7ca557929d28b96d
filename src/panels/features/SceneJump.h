#pragma once
// The jumps of the collection and the task bar to a place in the garage, routed
// by the number of decimal digits of its id: a building (4), a room (6) or a
// room's item (8). The camera's view before the jump goes with each, so the
// panel that opens there can take the camera back.
namespace SceneJump {

// The number of decimal digits of the id (its sign not counted).
int Digits(int id);
// Focuses the building, then opens its build pop-up (75); with
// `lockedToast`, a building at level 0 shows "area not unlocked" instead.
void ToBuilding(int buildingId, bool lockedToast);
// Focuses the room, then opens its build pop-up (57).
void ToRoom(int roomId);
// Opens the room's equipment panel on the item (42).
void ToItem(int itemId);

}  // namespace SceneJump
