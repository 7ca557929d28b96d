#pragma once
// The part market's two views: the market with its refresh bar and its entries'
// templates, and the purchase pop-up with its purchase page (box, price, skill
// switches) and its draw page (the box opening, the card places and the card).
#include <string>
#include <vector>

#include "tools/uigen/Pieces.h"

namespace uigen {

Node PartMarketPanel(Pieces& p, const std::string& viewClass, const std::string& rootName,
                     const std::vector<std::string>& names);
Node PartMarketBuyPanel(Pieces& p, const std::string& viewClass, const std::string& rootName,
                        const std::vector<std::string>& names);

}  // namespace uigen
