#pragma once
// What the benchmarks' started games share: a temporary data folder removed
// after the run, and a run of its own, bound while it lives, the log held back.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "core/Game.h"
#include "engine/runtime/Runtime.h"
#include "engine/util/Log.h"

namespace benchsupport {

struct TempFolder {
    explicit TempFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

struct BoundRun {
    engine::Runtime runtime;
    secondgear::Game game{runtime};
    engine::RunContext::Binding bound = runtime.Bind();
    engine::LogCapture quiet;
};

}  // namespace benchsupport
