#pragma once
// The data folder of a run, held by one process at a time.
//
// Claim first checks that every name in the folder's path, and the whole path
// with a file name of `longestName` bytes in the folder, fit the system's
// limits (Kind::TooLong otherwise, before anything is made). Then it makes the
// folder (and any missing folder above it) and takes an
// advisory lock (flock) on the folder itself: no lock file is needed, and the
// system drops the lock when the process ends, so a killed run never leaves a
// stale one. The lock lasts as long as the DataFolder. A folder some other
// process holds is refused (Kind::Busy) before anything is made or written.
//
// A start-up that goes no further than the claim leaves the disk as it found
// it: unless Keep() was called, the destructor removes the folders this claim
// made, deepest first, as long as they are still empty.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class DataFolderError : public std::runtime_error {
public:
    enum class Kind {
        TooLong,  // a name or the path is beyond the system's limits
        Busy,     // another process holds the folder
        Io,       // the folder could not be made or opened
    };
    DataFolderError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

class DataFolder {
public:
    static DataFolder Claim(const std::filesystem::path& dir, size_t longestName);

    DataFolder(DataFolder&& other) noexcept;
    DataFolder& operator=(DataFolder&&) = delete;
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return dir_; }
    // The folders this claim made, outermost first.
    const std::vector<std::filesystem::path>& Made() const { return made_; }
    // The run went on to use the folder: it stays when the lock is let go.
    void Keep() { keep_ = true; }

private:
    DataFolder(std::filesystem::path dir, int fd, std::vector<std::filesystem::path> made)
        : dir_(std::move(dir)), fd_(fd), made_(std::move(made)) {}

    std::filesystem::path dir_;
    int fd_ = -1;
    std::vector<std::filesystem::path> made_;
    bool keep_ = false;
};

}  // namespace engine
