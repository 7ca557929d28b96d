#pragma once
// The JSON form of a table file: one object whose keys are the table names in
// file order, each an array of rows (field name -> value) in file order.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rowpak {

// Reads the file with the game's reader (throws RowPakSpace::RowPakError) and
// returns its JSON text; with `only`, just that table. Returns nullopt when
// `only` names no table.
std::optional<std::string> DumpJson(std::span<const std::uint8_t> bytes,
                                    std::optional<std::string_view> only = std::nullopt);

}  // namespace rowpak
