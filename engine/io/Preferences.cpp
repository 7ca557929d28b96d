#include "engine/io/Preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/io/Paths.h"
#include "engine/util/Log.h"
#include "engine/util/NumberText.h"
#include "engine/util/RunContext.h"

namespace engine {
namespace {

constexpr const char* kFileName = "preferences.json";

// Writes the whole file beside its final place, flushes it to disk, then renames
// it over the old one, so a crash leaves either the old or the new file.
bool WriteAtomically(const std::filesystem::path& file, const std::string& bytes, std::string& error) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path tmp = file.string() + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            ::close(fd);
            std::filesystem::remove(tmp, ec);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        error = std::strerror(errno);
        std::filesystem::remove(tmp, ec);
        return false;
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        error = ec.message();
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

// Reads the entries straight into the store as the parser meets them, one
// pass over the text: a document tree of ordered objects would look each key up
// among those before it, which grows with the square of the keys.
class EntryReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    using Value = std::variant<int, float, std::string>;
    using Store = OrderedMap<std::string, Value>;
    explicit EntryReader(Store& values) : values_(values) {}

    // Empty while the text holds nothing but well-formed entries.
    const std::string& problem() const { return problem_; }

    bool null() override { return Malformed(); }
    bool boolean(bool) override { return Malformed(); }
    bool number_integer(number_integer_t v) override {
        if (kind_ == "int" && v >= INT32_MIN && v <= INT32_MAX) return Take(static_cast<int>(v));
        if (kind_ == "float") return Take(static_cast<float>(v));
        return Malformed();
    }
    bool number_unsigned(number_unsigned_t v) override {
        if (kind_ == "int" && v <= INT32_MAX) return Take(static_cast<int>(v));
        if (kind_ == "float") return Take(static_cast<float>(v));
        return Malformed();
    }
    bool number_float(number_float_t v, const string_t&) override {
        if (kind_ == "float") return Take(static_cast<float>(v));
        return Malformed();
    }
    bool string(string_t& v) override {
        if (kind_ == "text") return Take(std::move(v));
        // JSON has no NaN or infinity: those are written as their text.
        if (kind_ == "float")
            if (const auto f = ParseFloat(v)) return Take(*f);
        return Malformed();
    }
    bool binary(binary_t&) override { return Malformed(); }
    bool start_object(std::size_t) override {
        if (depth_ == 0 || (depth_ == 1 && keyed_)) {
            ++depth_;
            return true;
        }
        return depth_ == 0 ? NotAnObject() : Malformed();
    }
    bool key(string_t& k) override {
        if (depth_ == 1) {
            key_ = std::move(k);
            keyed_ = true;
            return true;
        }
        if (!kind_.empty() || taken_) return Malformed();  // one kind per entry
        kind_ = std::move(k);
        return true;
    }
    bool end_object() override {
        if (depth_ == 2) {
            if (!taken_) return Malformed();
            kind_.clear();
            taken_ = false;
            keyed_ = false;
        }
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override { return depth_ == 0 ? NotAnObject() : Malformed(); }
    bool end_array() override { return Malformed(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        if (problem_.empty()) problem_ = "is not a JSON object";
        return false;
    }

private:
    bool Take(Value v) {
        if (depth_ != 2 || taken_) return Malformed();
        values_.insert_or_assign(key_, std::move(v));
        taken_ = true;
        return true;
    }
    bool Malformed() {
        if (depth_ == 0) return NotAnObject();
        problem_ = "holds a malformed entry \"" + key_ + "\"";
        return false;
    }
    bool NotAnObject() {
        problem_ = "is not a JSON object";
        return false;
    }

    Store& values_;
    std::string problem_;
    int depth_ = 0;
    std::string key_, kind_;
    bool keyed_ = false, taken_ = false;
};

// The file's bytes, up to one past the largest size read; a problem when it
// cannot be read or is no plain file (a pipe would hold the start for good).
std::string ReadCapped(const std::filesystem::path& file, std::string& problem) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        problem = std::string("cannot be read (") + std::strerror(errno) + ")";
        return {};
    }
    struct stat st {};
    std::string bytes;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        problem = "is not a plain file";
    } else if (static_cast<uint64_t>(st.st_size) > Preferences::kMaxFileBytes) {
        problem = "is larger than " + std::to_string(Preferences::kMaxFileBytes >> 10) + " KiB";
    } else {
        bytes.resize(Preferences::kMaxFileBytes + 1);
        size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                problem = std::string("cannot be read (") + std::strerror(errno) + ")";
                break;
            }
            if (n == 0) break;
            got += static_cast<size_t>(n);
        }
        bytes.resize(got);
        if (problem.empty() && got > Preferences::kMaxFileBytes)
            problem = "is larger than " + std::to_string(Preferences::kMaxFileBytes >> 10) + " KiB";
    }
    ::close(fd);
    return bytes;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

Preferences& Preferences::Shared() { return Bound<PreferenceStore>().Get(); }

Preferences& PreferenceStore::Get() {
    const auto file = paths_.DataDir() / kFileName;
    if (!store_ || store_->File() != file) store_ = std::make_unique<Preferences>(file);
    return *store_;
}

void Preferences::Load() {
    values_.clear();
    struct stat st {};
    if (::lstat(file_.c_str(), &st) != 0) return;  // nothing there (a failing write will say why)
    std::string problem;
    const std::string text = ReadCapped(file_, problem);
    if (problem.empty()) {
        EntryReader reader(values_);
        if (!nlohmann::json::sax_parse(text, &reader) && reader.problem().empty()) problem = "is not a JSON object";
        if (problem.empty()) problem = reader.problem();
    }
    if (problem.empty()) return;
    values_.clear();
    const std::filesystem::path aside = file_.string() + ".damaged";
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (!ec) {
        Log::Error("Preferences file " + file_.string() + " " + problem + "; it was moved to " + aside.string() +
                   " and the preferences start empty");
        return;
    }
    // Left where it is, and so never written over: this run's preferences live
    // in memory only.
    keepFile_ = true;
    lastWriteOk_ = false;
    Log::Error("Preferences file " + file_.string() + " " + problem + "; it could not be moved to " + aside.string() +
               " (" + ec.message() + "), so it is left as it is, the preferences start empty and are not saved in this run");
}

void Preferences::Write() {
    if (keepFile_) return;  // a damaged file that could not be moved aside stays
    // Written entry by entry in the layout of a two-space dump; a document of
    // ordered objects would look up every key among those before it.
    bool replaced = false;
    auto quoted = [&replaced](const std::string& text) {
        try {
            return nlohmann::json(text).dump();
        } catch (const nlohmann::json::type_error&) {
            replaced = true;
            return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    };
    std::string text = values_.empty() ? "{}" : "{\n";
    bool first = true;
    for (const auto& [key, v] : values_) {
        text += first ? "  " : ",\n  ";
        first = false;
        text += quoted(key);
        if (const int* i = std::get_if<int>(&v)) {
            text += ": {\n    \"int\": " + std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&v)) {
            // JSON has no NaN or infinity; those go as their text.
            text += ": {\n    \"float\": ";
            text += std::isfinite(*f) ? nlohmann::json(static_cast<double>(*f)).dump() : quoted(FloatToText(*f));
        } else {
            text += ": {\n    \"text\": " + quoted(std::get<std::string>(v));
        }
        text += "\n  }";
    }
    if (!values_.empty()) text += "\n}";
    // One bad text must not keep every other value from being saved.
    if (replaced) Log::Error("Preferences hold a key or text that is not UTF-8; its bad bytes are saved as U+FFFD");
    std::string error;
    lastWriteOk_ = WriteAtomically(file_, text + "\n", error);
    if (lastWriteOk_) {
        failureReported_ = false;
    } else if (!failureReported_) {
        // Every change writes the file: one line for a failure, not one per change.
        failureReported_ = true;
        Log::Error("Preferences could not be written to " + file_.string() + ": " + error +
                   "; they are kept for this run, and later failures are not reported");
    }
}

bool Preferences::HasKey(std::string_view key) const { return values_.contains(std::string(key)); }

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const Value* v = values_.get(std::string(key));
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = values_.get(std::string(key));
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = values_.get(std::string(key));
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), Value(value));
    Write();
}

void Preferences::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), Value(value));
    Write();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), Value(std::string(value)));
    Write();
}

void Preferences::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key))) Write();
}

void Preferences::DeleteAll() {
    values_.clear();
    Write();
}

}  // namespace engine
