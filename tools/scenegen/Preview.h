#pragma once
#include <filesystem>

#include "data/config/Table.h"

namespace scenegen {

// Writes a top-down PNG of the committed map scene at a new game's levels.
bool Preview(const std::filesystem::path& root, const RowPakSpace::Table& table, const std::filesystem::path& out);

}  // namespace scenegen
