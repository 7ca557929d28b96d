#pragma once
// The talent tree and its reset pop-up. The tree's buttons, its description
// boxes and the panel's buttons are the view's own children (the guide names
// them "TianFuPanel(Clone)/TianFuBtn_100102", ".../buyDesObjLittle/btnBuy").
#include <string>
#include <vector>

#include "tools/uigen/Pieces.h"

namespace uigen {

Node TalentPanel(Pieces& p, const std::string& viewClass, const std::string& rootName,
                 const std::vector<std::string>& names);
Node TalentResetPanel(Pieces& p, const std::string& viewClass, const std::string& rootName,
                      const std::vector<std::string>& names);

}  // namespace uigen
