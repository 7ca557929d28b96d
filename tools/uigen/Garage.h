#pragma once
// The garage's views: the list of stored cars (`GarageUI`) with its row
// (`GarageItemUI`), one car's dialog (`GarageCarDialog`) and the sale of every
// car (`ScaleCarGarageUI`).
#include <string>
#include <vector>

#include "tools/uigen/Pieces.h"

namespace uigen {

// Rows of the text table that the garage's views show (tools/content/texts.py, SCREEN).
namespace garage_text {
inline constexpr int kCapacity = 271101, kExpand = 271102, kSellAll = 271103, kByScore = 271104, kByModel = 271105,
                     kSell = 271106, kScore = 271107, kSalePrice = 271108, kSellAllHow = 271109, kEighty = 271110,
                     kFullPrice = 271111;
}  // namespace garage_text

// `names` are the children the view's code finds by name; each must be made (the generator stops otherwise).
Node GaragePanel(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                 const std::vector<std::string>& names);
Node GarageCarPanel(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                    const std::vector<std::string>& names);
Node SellAllCarsPanel(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                      const std::vector<std::string>& names);

}  // namespace uigen
