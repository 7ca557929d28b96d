#pragma once
// A log kept in a file of capped size: when a line would take the file past
// its cap, the file becomes "<name>.old" (replacing the older copy) and a new
// one begins, so the log never holds more than twice the cap on disk. Lines are
// appended to what earlier runs left. Safe to write from several threads.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

class LogFile {
public:
    static constexpr uint64_t kDefaultCap = 4ull << 20;

    // Opens (or makes) the file for appending; throws std::runtime_error with
    // the reason when it cannot.
    explicit LogFile(std::filesystem::path path, uint64_t cap = kDefaultCap);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Writes one line (a line break is added). False when it could not be
    // written; `error` then says why, for the first failure only (empty after).
    bool WriteLine(std::string_view line, std::string& error);

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path OlderPath() const { return path_.string() + ".old"; }

private:
    bool Open(std::string& error);

    std::mutex mutex_;
    std::filesystem::path path_;
    uint64_t cap_;
    std::FILE* file_ = nullptr;
    uint64_t size_ = 0;
    bool failed_ = false;  // a failure was reported
};

}  // namespace engine
