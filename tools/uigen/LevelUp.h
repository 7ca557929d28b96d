#pragma once
// Car level-up: the model pop-up (its picture, level, caps, the green stored bar
// with the yellow preview under it, the part kinds to feed, the one-click and
// confirm buttons), and the content of the workshop's Level-up tab.
#include <string>
#include <vector>

#include "tools/uigen/Pieces.h"

namespace uigen {

Node LvUpPopup(Pieces& p, const std::string& viewClass, const std::string& rootName,
               const std::vector<std::string>& names);
// Fills the workshop's Level-up tab `tab` (of `size`, carrying LvUpPanel): the
// list of model cards and the card template.
void LvUpTab(Pieces& p, Node& tab, V2 size);

}  // namespace uigen
