#pragma once
// The reward offers' pieces: the offer strip on the main screen with its button
// template, the offer pop-up and the coins-when-short pop-up.
#include <string>
#include <vector>

#include "tools/uigen/Pieces.h"

namespace uigen {

namespace text {
inline constexpr int kCoinsWhenShort = 270601, kOfferNotReady = 270602;
}  // namespace text

// The strip of offer buttons (the spawner's object) at `at`, and the button
// template it copies, to be kept under the main screen's inactive "Templates".
Node OfferStrip(Pieces& p, const At& at);
Node OfferButton(Pieces& p, float size);

Node OfferPopup(Pieces& p, const std::string& viewClass, const std::string& rootName, const std::vector<std::string>& names);
Node CoinsWhenShortPopup(Pieces& p, const std::string& viewClass, const std::string& rootName,
                         const std::vector<std::string>& names);

}  // namespace uigen
