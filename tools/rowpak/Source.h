#pragma once
// The text sources of the tables: one "<Table>.csv" per table, a header of field
// names and one row per record (the format is described in tools/rowpak/README.md).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/Table.h"
#include "tools/rowpak/Csv.h"

namespace rowpak {

// Appends the rows of one table's source text to its list in `table`. Returns
// false and adds to `errors` when the text does not parse; the list then holds
// no row of this text.
bool ReadTableSource(std::string_view tableName, std::string_view text, const std::string& file,
                     RowPakSpace::Table& table, std::vector<SourceError>& errors);

// Reads every *.csv of a folder (other files are ignored) into `table` and
// builds its indexes. A *.csv that names no table is an error.
bool ReadSourceDir(const std::filesystem::path& dir, RowPakSpace::Table& table,
                   std::vector<SourceError>& errors);

// The file that the packer writes for a folder of sources.
bool PackDir(const std::filesystem::path& dir, std::vector<std::uint8_t>& bytes,
             std::vector<SourceError>& errors);

}  // namespace rowpak
