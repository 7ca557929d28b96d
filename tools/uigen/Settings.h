#pragma once
// The settings pop-up (two switches, the chat-group buttons, the version), the
// map of the site with a button per building and the camera's marker, and the
// main screen's mini-map that opens it.
#include <string>
#include <vector>

#include "tools/uigen/Pieces.h"

namespace uigen {

// Rows of the text table these views show (tools/content/texts.py, SCREEN).
namespace text {
inline constexpr int kMusic = 271601, kSound = 271602, kChatGroup = 271603, kCopyGroup = 271604, kMapHint = 271605;
}  // namespace text

Node SettingsPopup(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                   const std::vector<std::string>& names);
Node MapPopup(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
              const std::vector<std::string>& names);
// The corner mini-map of the main screen: a button that opens the map, its
// picture moving with the camera.
Node MiniMap(Pieces& p, const At& at);

}  // namespace uigen
