#include "engine/io/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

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
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string problem;
    if (!in.good() && !in.eof()) problem = "cannot be read";
    nlohmann::ordered_json doc;
    if (problem.empty()) {
        doc = nlohmann::ordered_json::parse(text.str(), nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) problem = "is not a JSON object";
    }
    if (problem.empty()) {
        for (const auto& [key, entry] : doc.items()) {
            if (!entry.is_object() || entry.size() != 1) {
                problem = "holds a malformed entry \"" + key + "\"";
                break;
            }
            const auto first = entry.begin();
            const std::string& kind = first.key();
            const auto& v = first.value();
            const bool isInt = v.is_number_unsigned() ? v.get<uint64_t>() <= INT32_MAX
                                                      : v.is_number_integer() && v.get<int64_t>() >= INT32_MIN &&
                                                            v.get<int64_t>() <= INT32_MAX;
            if (kind == "int" && isInt) {
                values_.insert_or_assign(key, Value(static_cast<int>(v.get<int64_t>())));
            } else if (kind == "float" && v.is_number()) {
                values_.insert_or_assign(key, Value(static_cast<float>(v.get<double>())));
            } else if (kind == "float" && v.is_string() && ParseFloat(v.get<std::string>())) {
                values_.insert_or_assign(key, Value(*ParseFloat(v.get<std::string>())));
            } else if (kind == "text" && v.is_string()) {
                values_.insert_or_assign(key, Value(v.get<std::string>()));
            } else {
                problem = "holds a malformed entry \"" + key + "\"";
                break;
            }
        }
    }
    if (problem.empty()) return;
    values_.clear();
    const std::filesystem::path aside = file_.string() + ".damaged";
    std::filesystem::rename(file_, aside, ec);
    Log::Error("Preferences file " + file_.string() + " " + problem + "; it was moved to " + aside.string() +
               " and the preferences start empty");
}

void Preferences::Write() {
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const auto& [key, v] : values_) {
        if (const int* i = std::get_if<int>(&v)) {
            doc[key] = {{"int", *i}};
        } else if (const float* f = std::get_if<float>(&v)) {
            // JSON has no NaN or infinity; those go as their text.
            if (std::isfinite(*f)) doc[key] = {{"float", static_cast<double>(*f)}};
            else doc[key] = {{"float", FloatToText(*f)}};
        } else {
            doc[key] = {{"text", std::get<std::string>(v)}};
        }
    }
    std::string text;
    try {
        text = doc.dump(2);
    } catch (const nlohmann::json::type_error&) {
        // One bad text must not keep every other value from being saved.
        Log::Error("Preferences hold a key or text that is not UTF-8; its bad bytes are saved as U+FFFD");
        text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    std::string error;
    lastWriteOk_ = WriteAtomically(file_, text + "\n", error);
    if (!lastWriteOk_) Log::Error("Preferences could not be written to " + file_.string() + ": " + error);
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
