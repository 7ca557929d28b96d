#pragma once
// The car collection's two views: the collection (its coin and diamond chips,
// the part-market button, the scrolled grid of cards and the card's template)
// and the card's pop-up (the model's picture, its requirement with its tick and
// go button, the pay and reward buttons, the level-4 mark).
#include <string>

#include "tools/uigen/Pieces.h"

namespace uigen {

Node CollectionPanel(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId);
Node CollectionPopup(Pieces& p, const std::string& viewClass, const std::string& rootName);

}  // namespace uigen
