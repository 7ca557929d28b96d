#pragma once
// The room panels: the equipment panel (`RepairUI`), a half-screen pop-up over
// the lower part of the screen so that the room stays in view above it.
#include <string>

#include "tools/uigen/Pieces.h"

namespace uigen {

// Rows of the text table that the room panels show (tools/content/texts.py, SCREEN).
namespace text {
inline constexpr int kBoxMoney = 270901, kBoxPerfect = 270902, kBoxScore = 270903, kBoxTime = 270904,
                     kBoxSpeed = 270905, kBoxWages = 270906, kCompletion = 270907, kMax = 270908,
                     kTipNote = 270909, kEarnings = 270910;
// The build pop-ups' property icons 1 to 6.
inline constexpr int kProperty1 = 270911;
}  // namespace text

Node RepairPanel(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId);
// A build pop-up (`BuildBuildingPanelUIQ`, `BuildRoomPanelUIQ`): the target's
// picture, name, description and property icons, and the price on its button.
Node BuildPanel(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId);

}  // namespace uigen
