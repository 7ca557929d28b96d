// The table file reader on hostile input: it may fail with one of its messages,
// but never crash, hang or allocate beyond a small factor of the input. A file
// that loads must write back to bytes that load to the same table.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "data/config/RowPakWriter.h"
#include "data/config/Table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RowPakSpace::Table table;
    try {
        RowPakSpace::TableReader reader(std::span<const std::uint8_t>(data, size));
        table.Deserialize(reader);
    } catch (const RowPakSpace::RowPakError&) {
        return 0;
    }
    const auto written = RowPakSpace::WriteTableFile(table);
    RowPakSpace::Table again;
    RowPakSpace::TableReader reader(written);
    again.Deserialize(reader);
    if (RowPakSpace::WriteTableFile(again) != written) std::abort();
    return 0;
}
