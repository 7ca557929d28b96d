/*
 * Vets a path named for output, and writes such a file by filling a temporary neighbour and
 * renaming it over the target. The check returns its complaint as text and changes nothing on
 * disk; the write throws instead. Both look through a link first and work on the real file, while
 * messages lead with the path as it was given. The two share no state, so the write looks at the
 * target's link and kind again.
 */
#include "OutputPath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <random>
#include <stdexcept>

#include "engine/util/Text.h"

namespace secondgear {

namespace {

namespace fs = std::filesystem;

// The data folder's own names: exact, or a prefix followed by anything.
constexpr std::array kOwnNames = {"Kest-Ron", "Kest-Ron.prev", "Kest-Ron.bak", "preferences.json",
                                  "preferences.json.tmp", "preferences.json.damaged", "secondgear.log",
                                  "secondgear.log.old"};
// Each prefix ends in its dash, so "Kest-Ron.tmp-7" matches here while "Kest-Ron.prev" does not
// and has to stand in the exact list.
constexpr std::array kOwnPrefixes = {"Kest-Ron.tmp-", "Kest-Ron.prev-", "Kest-Ron.bak.tmp-", "Kest-Ron.damaged-"};

std::string Q(const fs::path& p) { return engine::Quote(p.string()); }

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// The same folder by device and inode, so links and ".." do not hide it.
bool SameFolder(const fs::path& a, const fs::path& b) {
    // A stat that fails on either side gives false, so a data folder that does not exist yet
    // matches nothing.
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

std::string Kind(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

// The rules on a path that is no link (the file itself, or where a link points).
std::string CheckFile(const fs::path& shown, const fs::path& path, const fs::path& dataDir) {
    const fs::path folder = FolderOf(path);
    struct stat st {};
    const bool exists = ::lstat(path.c_str(), &st) == 0;
    // A missing file is fine, as the write creates it. ENOENT also comes from a missing folder:
    // "none/out.json" passes here and is stopped by the stat of "none" below.
    if (!exists && errno != ENOENT) return "cannot write " + Q(shown) + ": " + std::strerror(errno);
    if (exists && !S_ISREG(st.st_mode)) return "cannot write " + Q(shown) + ": it is " + Kind(st.st_mode);

    struct stat dir {};
    if (::stat(folder.c_str(), &dir) != 0)
        return "cannot write " + Q(shown) + ": its folder " + Q(folder) +
               (errno == ENOENT ? std::string(" does not exist") : ": " + std::string(std::strerror(errno)));
    if (!S_ISDIR(dir.st_mode)) return "cannot write " + Q(shown) + ": " + Q(folder) + " is not a folder";
    // The temporary copy is made in the folder and renamed over the file.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "cannot write " + Q(shown) + ": its folder " + Q(folder) + " may not be written";
    // The rename needs rights on the folder alone, so without this question a read-only file would
    // be replaced.
    if (exists && ::access(path.c_str(), W_OK) != 0)
        return "cannot write " + Q(shown) + ": the file may not be written";
    if (IsDataFolderFile(path.filename().native()) && SameFolder(folder, dataDir))
        return "cannot write " + Q(shown) + ": it is one of the game's own files in its data folder";
    return {};
}

// Twelve digits, lowest four bits first, so 0x1a2 gives "2a1000000000"; the bits above the low 48
// are dropped.
std::string Hex(uint64_t v) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s(12, '0');
    for (char& c : s) {
        c = kDigits[v & 15];
        v >>= 4;
    }
    return s;
}

[[noreturn]] void Fail(const fs::path& path, const std::string& why) {
    throw std::runtime_error("cannot write " + Q(path) + ": " + why);
}

}  // namespace

bool IsDataFolderFile(std::string_view name) {
    for (std::string_view own : kOwnNames)
        if (name == own) return true;
    for (std::string_view prefix : kOwnPrefixes)
        if (name.starts_with(prefix)) return true;
    return false;
}

std::string CheckOutputPath(const fs::path& path, const fs::path& dataDir) {
    if (path.empty()) return "no file named to write";
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        std::error_code ec;
        // canonical follows a whole chain of links and fails when its end does not exist, so the
        // folder checked is the one the real file lies in.
        const fs::path target = fs::canonical(path, ec);
        if (ec) return "cannot write " + Q(path) + ": it is a link to nothing there (" + ec.message() + ")";
        return CheckFile(path, target, dataDir);
    }
    return CheckFile(path, path, dataDir);
}

void WriteThroughTemporary(const fs::path& path, const std::function<void(const fs::path& temporary)>& write) {
    fs::path target = path;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        std::error_code ec;
        // Renaming over the link would replace the link itself and leave the file it points at
        // unchanged.
        target = fs::canonical(path, ec);
        if (ec) Fail(path, "it is a link to nothing there");
    }
    const bool existed = ::stat(target.c_str(), &st) == 0;
    if (existed && !S_ISREG(st.st_mode)) Fail(path, "it is " + Kind(st.st_mode));

    // A hidden name of the game's own beside the file: the same file system, so
    // the rename is atomic, and no name a user or the data folder would pick.
    std::random_device entropy;
    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        temporary = FolderOf(target) / (".secondgear-" + Hex((uint64_t{entropy()} << 32) ^ entropy()) + ".tmp");
        // O_EXCL makes the open fail on an existing name, a link included, so a file that was
        // already there is neither written to nor later unlinked.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) Fail(path, std::strerror(errno));
    }
    if (fd < 0) Fail(path, "no free temporary name beside it");
    // A file written again keeps its permissions.
    if (existed) (void)::fchmod(fd, st.st_mode & 07777);
    ::close(fd);

    auto discard = [&] { ::unlink(temporary.c_str()); };
    try {
        write(temporary);
    } catch (const std::exception& e) {
        discard();
        Fail(path, e.what());
    }
    struct stat written {};
    if (::lstat(temporary.c_str(), &written) != 0 || !S_ISREG(written.st_mode)) {
        discard();
        Fail(path, "the temporary copy was not written");
    }
    // The content is flushed before the rename, or a crash could leave the path naming a file
    // whose data never reached the disk.
    fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    // errno is kept before close and unlink can change it; it stands for a failed open as well as
    // a failed fsync.
    const int syncError = errno;
    if (fd >= 0) ::close(fd);
    if (!synced) {
        discard();
        Fail(path, std::strerror(syncError));
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int renameError = errno;
        discard();
        Fail(path, std::strerror(renameError));
    }
}

}  // namespace secondgear
