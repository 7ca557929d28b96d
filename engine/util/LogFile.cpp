/*
 * Appends lines to a file and swaps it for a fresh one when the next line would not fit under the
 * cap. WriteLine does all its work under one lock: rotate if needed, reopen if no file is open,
 * write, flush, then update size_. A null file_ means that the next call must open the file again.
 */
#include "engine/util/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace engine {

LogFile::LogFile(std::filesystem::path path, uint64_t cap) : path_(std::move(path)), cap_(cap) {
    std::string error;
    if (!Open(error)) throw std::runtime_error("cannot open the log " + path_.string() + ": " + error);
}

LogFile::~LogFile() {
    if (file_) std::fclose(file_);
}

bool LogFile::Open(std::string& error) {
    // Appending to a plain file only: a pipe or device in its place is not ours.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = fd < 0 ? std::strerror(errno) : "it is not a plain file";
        if (fd >= 0) ::close(fd);
        return false;
    }
    file_ = ::fdopen(fd, "a");
    if (!file_) {
        // The reason is read before close, which may change errno.
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    size_ = static_cast<uint64_t>(st.st_size);
    return true;
}

bool LogFile::WriteLine(std::string_view line, std::string& error) {
    std::lock_guard lock(mutex_);
    error.clear();
    auto fail = [&](const std::string& why) {
        // Only the first of a row of failures fills error; a successful write clears failed_, so a
        // later failure is reported again.
        if (!failed_) error = why;
        failed_ = true;
        return false;
    };
    const uint64_t bytes = line.size() + 1;
    // With a cap of 100 and 90 bytes written, a line of 9 fits exactly with its break, and one of
    // 10 rotates. An empty file is never rotated.
    if (size_ > 0 && size_ + bytes > cap_) {
        if (file_) std::fclose(file_);
        file_ = nullptr;
        std::error_code ec;
        std::filesystem::rename(path_, OlderPath(), ec);
        if (ec) return fail("cannot keep the older log as " + OlderPath().string() + ": " + ec.message());
        size_ = 0;
    }
    std::string why;
    if (!file_ && !Open(why)) return fail("cannot open the log " + path_.string() + ": " + why);
    // A single line longer than the cap is cut to it.
    const size_t keep = static_cast<size_t>(std::min<uint64_t>(line.size(), cap_ > 0 ? cap_ - 1 : 0));
    if (std::fwrite(line.data(), 1, keep, file_) != keep || std::fputc('\n', file_) == EOF || std::fflush(file_) != 0)
        return fail("cannot write the log " + path_.string() + ": " + std::strerror(errno));
    size_ += keep + 1;
    failed_ = false;
    return true;
}

}  // namespace engine
