#pragma once
// The player's preferences: a small store of int, float and text values by key,
// kept in "preferences.json" in the data folder beside the saves.
//
// The file is a JSON object of typed entries ("key": {"int": 2}, {"float": 0.5},
// {"text": "..."}). Every change is written at once (temporary file, flush, rename), so a value
// written persists to the next launch even when the game is killed. Reading a key
// of another kind (an int read as a float) gives the default, as a missing key
// does. A file that cannot be read, is no plain file or is larger than
// kMaxFileBytes is moved aside as "preferences.json.damaged" with an error log,
// and the store starts empty; nothing is lost: when it cannot be moved, it is
// left as it is and this store writes nothing. A failing write is logged once
// (until a write succeeds again).
// A key or text that is not UTF-8 is saved with U+FFFD for its bad bytes (error
// log); it reads back so at the next launch.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/util/OrderedMap.h"

namespace engine {

class Paths;

class Preferences {
public:
    // Far more than the few dozen keys the game keeps: a larger file is damage.
    static constexpr size_t kMaxFileBytes = size_t{1} << 20;

    // A store kept in the given file (read now when it exists).
    explicit Preferences(std::filesystem::path file);

    // The bound run's store: "preferences.json" in the run's data folder, opened
    // at first use. When the folder changes (--data-dir) the store follows it.
    static Preferences& Shared();

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    const std::filesystem::path& File() const { return file_; }
    // False when the last write failed (logged); the values stay in memory.
    bool LastWriteOk() const { return lastWriteOk_; }

private:
    using Value = std::variant<int, float, std::string>;
    void Load();
    void Write();

    std::filesystem::path file_;
    OrderedMap<std::string, Value> values_;
    bool lastWriteOk_ = true;
    bool failureReported_ = false;
    bool keepFile_ = false;  // the damaged file could not be moved aside
};

// The preferences of one run (Preferences::Shared()), in its data folder.
class PreferenceStore {
public:
    explicit PreferenceStore(const Paths& paths) : paths_(paths) {}
    Preferences& Get();

private:
    const Paths& paths_;
    std::unique_ptr<Preferences> store_;
};

}  // namespace engine
