#pragma once
// The reward window (`RewardUI`): its login tab with seven day items
// (`LoginItemUI`) and the item of every later day (`LoginItemExtraUI`
// "moreItem"), and its online tab with the time scale and the list of
// online-time rewards copied from the row template "Templates/OnlineItemUI".
#include <string>
#include <vector>

#include "data/config/Rows.h"
#include "tools/uigen/Pieces.h"

namespace uigen {

// Rows of the text table the reward window shows (tools/content/texts.py, SCREEN).
namespace reward_text {
inline constexpr int kDay1 = 271901;  // ... kDay1 + 6 the seventh day
inline constexpr int kLaterDays = 271908, kIncome5 = 271911, kIncome10 = 271912, kIncome15 = 271913, kParts = 271914,
                     kNewModel = 271915, kEveryLaterDay = 271916, kLoginTab = 271921, kOnlineTab = 271922,
                     kClaimed = 271923, kLoginHow = 271924, kToday = 271925;
}  // namespace reward_text

// `names` are the children the view's code names; each must be made (the generator stops otherwise).
// `days` are the login table's rows: each day item shows what its day's row pays
// (std::runtime_error when a row pays something the texts cannot say).
Node RewardPopup(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                 const std::vector<std::string>& names, const std::vector<RowPakSpace::LoginConfigData>& days);

}  // namespace uigen
