#pragma once
// The car workshop's views: the workshop with its two tabs (the Develop tab's
// slots, grid, merge button and effect overlay; the Level-up tab's object, which
// its own layout fills), and the merge's success and failure pop-ups.
#include <string>
#include <vector>

#include "tools/uigen/Pieces.h"

namespace uigen {

Node CarMergePanel(Pieces& p, const std::string& viewClass, const std::string& rootName,
                   const std::vector<std::string>& names);
Node MergeSuccessPopup(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                       const std::vector<std::string>& names);
Node MergeFailPopup(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                    const std::vector<std::string>& names);

}  // namespace uigen
