#include "engine/io/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "engine/util/Text.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string Shown(const fs::path& p) { return Quote(p.string()); }

[[noreturn]] void Fail(const std::string& what, const fs::path& p, int err) {
    throw DataFolderError(DataFolderError::Kind::Io, "cannot " + what + " " + Shown(p) + ": " + std::strerror(err));
}

bool IsFolder(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

[[noreturn]] void TooLong(const fs::path& dir, const std::string& why) {
    throw DataFolderError(DataFolderError::Kind::TooLong, "the data folder " + Shown(dir) + " is too long: " + why);
}

void CheckLengths(const fs::path& dir, size_t longestName) {
    // The limit on one name is the file system's: ask the nearest folder that exists.
    fs::path probe = dir;
    std::error_code ec;
    while (!probe.empty() && !fs::is_directory(probe, ec)) probe = probe.parent_path();
    long nameMax = ::pathconf(probe.empty() ? "." : probe.c_str(), _PC_NAME_MAX);
    if (nameMax <= 0) nameMax = NAME_MAX;
    for (const auto& part : dir) {
        const size_t n = part.native().size();
        if (n > static_cast<size_t>(nameMax))
            TooLong(dir, "one of its names has " + std::to_string(n) + " bytes, at most " + std::to_string(nameMax) +
                             " are allowed");
    }
    // The path of the longest file in it, with its terminating zero.
    const size_t needed = dir.native().size() + 1 + longestName + 1;
    if (needed > PATH_MAX)
        TooLong(dir, "the path of a file in it would have " + std::to_string(needed - 1) + " bytes, at most " +
                         std::to_string(PATH_MAX - 1) + " are allowed");
}

void RemoveMade(const std::vector<fs::path>& made) {
    for (auto it = made.rbegin(); it != made.rend(); ++it) ::rmdir(it->c_str());
}

// Makes the missing folders of dir from the top down; each one made is added
// to `made`. A folder that appears meanwhile (another start) is not ours.
void MakeFolders(const fs::path& dir, std::vector<fs::path>& made) {
    fs::path prefix;
    for (const auto& part : dir) {
        prefix /= part;
        const std::string name = part.string();
        if (part.has_root_directory() || name.empty() || name == "." || name == "..") continue;
        if (::mkdir(prefix.c_str(), 0777) == 0) {
            made.push_back(prefix);
            continue;
        }
        const int err = errno;
        if (IsFolder(prefix)) continue;
        if (err == EEXIST) Fail("use as the data folder", prefix, ENOTDIR);  // a file stands there
        Fail("make the data folder", prefix, err);
    }
}

}  // namespace

DataFolder DataFolder::Claim(const fs::path& dir, size_t longestName) {
    CheckLengths(dir, longestName);
    std::vector<fs::path> made;
    // A refused start removes the folder it made; a claim that opened that
    // folder before it went away holds a lock nobody else sees, so it tries again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        try {
            MakeFolders(dir, made);
        } catch (...) {
            RemoveMade(made);
            throw;
        }
        const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            const int err = errno;
            if (err == ENOENT) continue;
            RemoveMade(made);
            Fail("open the data folder", dir, err);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            ::close(fd);
            RemoveMade(made);
            if (err == EWOULDBLOCK)
                throw DataFolderError(DataFolderError::Kind::Busy,
                                      "the game is already running with the data folder " + Shown(dir));
            Fail("lock the data folder", dir, err);
        }
        struct stat held {}, now {};
        if (::fstat(fd, &held) == 0 && ::stat(dir.c_str(), &now) == 0 && held.st_dev == now.st_dev &&
            held.st_ino == now.st_ino)
            return DataFolder(dir, fd, std::move(made));
        ::close(fd);
    }
    RemoveMade(made);
    Fail("hold the data folder", dir, EAGAIN);
}

DataFolder::DataFolder(DataFolder&& other) noexcept
    : dir_(std::move(other.dir_)), fd_(other.fd_), made_(std::move(other.made_)), keep_(other.keep_) {
    other.fd_ = -1;
    other.made_.clear();
}

DataFolder::~DataFolder() {
    if (!keep_) RemoveMade(made_);  // still under the lock, so no other start is using them
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
