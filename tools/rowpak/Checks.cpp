#include "tools/rowpak/Checks.h"

namespace rowpak {

std::vector<CheckIssue> RunChecks(const RowPakSpace::Table& table) { return {}; }

}  // namespace rowpak
