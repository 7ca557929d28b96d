/*
 * Builds a complete file in memory, header first because ReadHeader expects it there, then one
 * block per list of the table.
 */
#include "data/config/RowPakWriter.h"

#include "data/config/Table.h"

namespace RowPakSpace {

std::vector<std::uint8_t> WriteTableFile(const Table& table) {
    RowPakWriter writer;
    writer.Header();
    ForEachList(table, [&](std::string_view name, const auto& list) {
        using Row = typename std::decay_t<decltype(list)>::value_type;
        // The span is spelled out because Row cannot be deduced from a vector here.
        writer.TableBlock(name, std::span<const Row>(list));
    });
    return writer.Take();
}

}  // namespace RowPakSpace
