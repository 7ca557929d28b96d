#pragma once
// The cross-table rules of the shipped data (`rowpak check`).
#include <string>
#include <vector>

#include "data/config/Table.h"

namespace rowpak {

struct CheckIssue {
    std::string table;
    int rowId = 0;
    std::string field;
    std::string message;
    // A balance finding: printed, but the data is still usable.
    bool warning = false;
};

// Every broken rule of a loaded table, in a stable order.
std::vector<CheckIssue> RunChecks(const RowPakSpace::Table& table);

}  // namespace rowpak
