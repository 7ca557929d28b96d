#pragma once
// The only gate to the save files. Every read and write goes through one set of
// serializer settings (AES with the save password), made on first use.
//
// The password is a setting: Configure's value (the runner's command-line
// option), else $SECONDGEAR_SAVE_PASSWORD, else the built-in default. It is never
// logged. The files live in the data folder unless Configure names another.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Exceptions.h"
#include "core/VoSingleton.h"
#include "engine/io/SaveFile.h"

namespace VoWork {

class VoSave : public VoSingleton<VoSave> {
    SG_VO_SINGLETON(VoSave);

public:
    static constexpr std::string_view kTypeName = "VoWork.VoSave";
    static constexpr std::string_view kDefaultPassword = "7kqmwe2p";

    struct Setup {
        std::optional<std::string> password;
        std::optional<std::filesystem::path> folder;
        uint32_t iterations = engine::SaveStore::kDefaultIterations;
    };
    // Takes effect at the next use (the settings are made again).
    void Configure(Setup setup);

    // The serializer settings, made once.
    engine::SaveStore& Settings();
    const std::optional<std::string>& RecordPath() const { return recordPath; }

    // Selects the record file, creating it with "FileName" = path when absent.
    void InitRecord(const std::string& path);

    template <class T>
    void SaveRecord(std::string_view key, const T& value) {
        Settings().Save(key, value, Record());
    }
    // The stored value; a key the file lacks is first written as a new T.
    template <class T>
    T LoadRecord(std::string_view key) {
        const std::string& file = Record();
        if (!Settings().KeyExists(key, file)) Settings().Save(key, T{}, file);
        return Settings().Load<T>(key, file);
    }

    // General operations; no path means the file "Normal".
    template <class T>
    void Save(std::string_view key, const T& value, std::optional<std::string> path = std::nullopt) {
        Settings().Save(key, value, path.value_or(normalPath));
    }
    // A missing key gives T{} (use std::optional<T> to tell it apart).
    template <class T>
    T Load(std::string_view key, std::optional<std::string> path = std::nullopt) {
        return Settings().Load<T>(key, path.value_or(normalPath), T{});
    }
    void DeleteKey(std::string_view key, std::optional<std::string> path = std::nullopt);
    void DeleteRecordKey(std::string_view key);
    void DeletRecord(std::optional<std::string> path = std::nullopt);
    void CopyRecord(const std::string& oldPath, const std::string& newPath);
    void CopyRecordModule(const std::string& oldPath, const std::string& newPath) { CopyRecord(oldPath, newPath); }
    void CreateRecordBackup();
    void RestoreRecordBackup();

private:
    VoSave() = default;
    const std::string& Record() const;

    std::unique_ptr<engine::SaveStore> settings;
    std::string normalPath = "Normal";
    std::optional<std::string> recordPath;
    Setup setup_;
};

}  // namespace VoWork
