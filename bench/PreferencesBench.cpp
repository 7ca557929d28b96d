// The preferences store with many keys: reading the file at the start, and one
// change (every change writes the whole file). Counter "keys" is the file's size
// in keys; the game keeps a few dozen, a damaged or hostile file may hold many.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Preferences.h"

namespace {

namespace fs = std::filesystem;

fs::path FileWithKeys(int keys) {
    const fs::path file = fs::temp_directory_path() / ("sg-bench-prefs-" + std::to_string(::getpid()) + ".json");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "{\n";
    for (int i = 0; i < keys; ++i)
        out << (i ? ",\n" : "") << "  \"key_" << i << "\": {\n    \"int\": " << i << "\n  }";
    out << "\n}\n";
    return file;
}

void BM_PreferencesRead(benchmark::State& state) {
    const fs::path file = FileWithKeys(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::Preferences prefs(file);
        benchmark::DoNotOptimize(prefs.GetInt("key_0"));
    }
    state.counters["keys"] = static_cast<double>(state.range(0));
    state.SetComplexityN(state.range(0));
    fs::remove(file);
}
BENCHMARK(BM_PreferencesRead)->RangeMultiplier(4)->Range(64, 16384)->Unit(benchmark::kMillisecond)->Complexity();

void BM_PreferencesOneChange(benchmark::State& state) {
    const fs::path file = FileWithKeys(static_cast<int>(state.range(0)));
    engine::Preferences prefs(file);
    int i = 0;
    for (auto _ : state) prefs.SetInt("window_x", ++i);
    state.counters["keys"] = static_cast<double>(state.range(0));
    state.SetComplexityN(state.range(0));
    fs::remove(file);
}
BENCHMARK(BM_PreferencesOneChange)->RangeMultiplier(4)->Range(64, 16384)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
