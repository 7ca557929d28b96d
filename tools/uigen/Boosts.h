#pragma once
// The boosts' pop-ups in the shared frame: the offline revenue, the double
// profit with its bar and streak marks, and the statistics page with its eight
// rows. `names` are the children the view's code finds by name; each must be made.
#include <string>
#include <vector>

#include "tools/uigen/Pieces.h"

namespace uigen {

Node OfflineRevenuePopup(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                         const std::vector<std::string>& names);
Node DoubleProfitPopup(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                       const std::vector<std::string>& names);
Node StatisticsPopup(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                     const std::vector<std::string>& names);

}  // namespace uigen
