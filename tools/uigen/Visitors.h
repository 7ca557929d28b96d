#pragma once
// The special visitors' screens: the haggling panel with its faces, hearts,
// dialogue and price rows, the rich visitor's gift and the scene NPC's offer;
// and the components of the main screen's visitor strip. `names` are the
// children the view's code finds by name; each must be made.
#include <string>
#include <vector>

#include "tools/uigen/Pieces.h"

namespace uigen {

namespace text {
inline constexpr int kOffer = 271201, kCollect = 271202, kLeave = 271203, kDeal = 271204, kNoDeal = 271205,
                     kCars = 271206, kMarketPrice = 271207, kBuyerPrice = 271208, kYourPrice = 271209,
                     kTake = 271211, kRichGift = 271212, kNpcOffer = 271213;
}  // namespace text

Node BargainPopup(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                  const std::vector<std::string>& names);
Node RichVisitorPopup(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                      const std::vector<std::string>& names);
Node NpcOfferPopup(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                   const std::vector<std::string>& names);
// The strip's countdown owner and the group buyer's button component.
void BindVisitorStrip(Node& strip);

}  // namespace uigen
