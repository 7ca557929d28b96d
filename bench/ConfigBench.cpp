// Loading the configuration: the shipped file, and 20,000 rows of text.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/config/RowPakWriter.h"
#include "data/config/Table.h"

namespace {

using namespace RowPakSpace;

// Adds up the rows of each list that ForEachList visits, so the reported row count covers the
// whole table and not only the language texts.
size_t RowCount(const Table& table) {
    size_t n = 0;
    ForEachList(table, [&](std::string_view, const auto& list) { n += list.size(); });
    return n;
}

// The bytes are in memory before timing begins, so no disk read is counted. A new table for each
// pass means the rows never pile up; building it, counting its rows and destroying it are all part
// of the timed pass.
void Run(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    size_t rows = 0;
    for (auto _ : state) {
        Table table;
        TableReader reader(bytes);
        table.Deserialize(reader);
        rows = RowCount(table);
        benchmark::DoNotOptimize(table.MultiLanguageByID.size());
    }
    // The count left by the last pass stands for all of them, since each pass parses the same
    // bytes.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * rows));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

void BM_LoadShippedConfig(benchmark::State& state) {
    std::ifstream in(SG_BINARY_DIR "/resources/Config/ConfigData.bytes", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that can't be opened throws nothing here; it just gives no bytes.
    if (bytes.empty()) {
        state.SkipWithError("resources/Config/ConfigData.bytes is missing; build the sg_config_data target");
        return;
    }
    Run(state, bytes);
}
BENCHMARK(BM_LoadShippedConfig);

void BM_LoadTextRows(benchmark::State& state) {
    std::vector<MultiLanguage> rows;
    for (int i = 0; i < 20000; ++i) {
        // The number goes into each text, so no two rows hold the same string; the IDs run from
        // 100000 to 119999.
        const std::string n = std::to_string(i);
        rows.push_back({100000 + i, "第" + n + "条：修理完成，获得{0}金币", "Text " + n + ": repair done, {0} coins earned",
                        "第" + n + "條：修理完成，獲得{0}金幣", "", ""});
    }
    const auto bytes = RowPakWriter().Header().TableBlock(rows).Take();
    Run(state, bytes);
}
BENCHMARK(BM_LoadTextRows);

}  // namespace
