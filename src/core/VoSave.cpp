/*
 * Routes save operations to one lazily built store, either on a given path, on the default file or
 * on the selected record. InitRecord must run before the record operations, because Record throws
 * while no path is selected.
 */
#include "core/VoSave.h"

#include "engine/io/Paths.h"
#include "engine/util/Log.h"

namespace VoWork {

void VoSave::Configure(Setup setup) {
    setup_ = std::move(setup);
    // Dropping the store makes the next Settings call rebuild it from the new setup, so references
    // obtained earlier become invalid. The selected record path is kept.
    settings.reset();
}

engine::SaveStore& VoSave::Settings() {
    if (!settings) {
        engine::SaveStore::Settings s;
        s.folder = setup_.folder ? *setup_.folder : engine::Paths::Shared().DataDir();
        s.password = engine::SavePassword::Resolve(setup_.password, kDefaultPassword);
        s.iterations = setup_.iterations;
        settings = std::make_unique<engine::SaveStore>(std::move(s));
    }
    return *settings;
}

const std::string& VoSave::Record() const {
    if (!recordPath) throw Veltrix::InvalidOperationException("VoSave: no record file before InitRecord");
    return *recordPath;
}

void VoSave::InitRecord(const std::string& path) {
    if (!Settings().FileExists(path)) Settings().Save("FileName", path, path);
    // Set last, so a Save that throws leaves the previous selection in place.
    recordPath = path;
}

void VoSave::DeleteKey(std::string_view key, std::optional<std::string> path) {
    Settings().DeleteKey(key, path.value_or(normalPath));
}

void VoSave::DeleteRecordKey(std::string_view key) { Settings().DeleteKey(key, Record()); }

// Without a path this deletes the default file, not the selected record.
void VoSave::DeletRecord(std::optional<std::string> path) { Settings().DeleteFile(path.value_or(normalPath)); }

void VoSave::CopyRecord(const std::string& oldPath, const std::string& newPath) {
    Settings().CopyFile(oldPath, newPath);
}

void VoSave::CreateRecordBackup() { Settings().CreateBackup(Record()); }

void VoSave::RestoreRecordBackup() {
    if (Settings().RestoreBackup(Record())) engine::Log::Info("Backup restored.");
    else engine::Log::Info("Backup could not be restored as no backup exists.");
}

}  // namespace VoWork
