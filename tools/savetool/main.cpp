// savetool: reads a save file for people who support players.
//
//   savetool show FILE    prints the decrypted content as JSON
//   savetool check FILE   says whether the file reads and which keys it holds, and
//                         the layout of its game record (read as the game reads it)
//   savetool restore-previous FILE
//                         puts back FILE.prev (the copy kept before the last
//                         write) when FILE does not read and FILE.prev does; the
//                         damaged FILE is kept beside it. The only command that
//                         writes: it holds the data folder as a game does, so it
//                         is refused while a game runs there.
//
// The password is the game's setting: --save-password-env NAME (the variable
// NAME holds it), --save-password-file PATH (its first line), else the variable
// SECONDGEAR_SAVE_PASSWORD, else the built-in default. It is never printed.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/VoSave.h"
#include "data/save/RecordLayout.h"
#include "data/state/SystemData.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SaveFile.h"
#include "engine/util/Log.h"
#include "engine/util/Text.h"

namespace {

int Usage() {
    std::cerr << "usage: savetool show|check|restore-previous FILE [--save-password-env NAME | --save-password-file PATH]\n";
    return 2;
}

// Reads the path; false (with the reason) when it does not read or is not there.
bool Reads(engine::SaveStore& store, const std::filesystem::path& path, std::string& why) {
    try {
        if (store.ReadPath(path)) return true;
        why = "it is not there";
    } catch (const engine::SaveFileError& e) {
        why = e.what();
    }
    return false;
}

int RestorePrevious(engine::SaveStore& store, const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const std::filesystem::path previous = file.string() + ".prev";
    std::optional<engine::DataFolder> folder;
    try {
        folder.emplace(engine::DataFolder::Claim(store.Folder(), engine::SaveStore::LongestNameBeside(name)));
        folder->Keep();
    } catch (const engine::DataFolderError& e) {
        std::cerr << "savetool: " << e.what() << "\n";
        return 2;
    }
    std::string why;
    if (Reads(store, file, why)) {
        std::cerr << "savetool: " << engine::Quote(file.string()) << " reads; it is left as it is\n";
        return 1;
    }
    if (!Reads(store, previous, why)) {
        std::cerr << "savetool: the previous copy " << engine::Quote(previous.string()) << " does not read either: " << why
                  << "\n";
        return 1;
    }
    try {
        engine::LogCapture quiet;  // the store tells of the copy it keeps; so does the line below
        const std::optional<std::filesystem::path> kept = store.SetAside(name);
        store.CopyFile(name + ".prev", name);
        std::cout << engine::Quote(file.string()) << ": put back from " << engine::Quote(previous.string());
        if (kept) std::cout << "; the damaged save is kept as " << engine::Quote(kept->string());
        std::cout << "\n";
    } catch (const engine::SaveFileError& e) {
        std::cerr << "savetool: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2) return Usage();
    const std::string command = args[0];
    const std::filesystem::path file = args[1];
    if (command != "show" && command != "check" && command != "restore-previous") return Usage();

    std::optional<std::string> password;
    try {
        for (size_t i = 2; i < args.size(); ++i) {
            if (i + 1 >= args.size()) return Usage();
            if (args[i] == "--save-password-env") password = engine::SavePassword::FromEnv(args[++i]);
            else if (args[i] == "--save-password-file") password = engine::SavePassword::FromFile(args[++i]);
            else return Usage();
        }
    } catch (const std::exception& e) {
        std::cerr << "savetool: " << e.what() << "\n";
        return 2;
    }

    engine::SaveStore::Settings settings;
    settings.folder = file.parent_path();
    settings.password = engine::SavePassword::Resolve(password, VoWork::VoSave::kDefaultPassword);
    engine::SaveStore store(std::move(settings));
    if (command == "restore-previous") return RestorePrevious(store, file);

    // Bringing an older record up to date notes each step; the tool's output is the report.
    engine::LogSink::Process().SetMinimumLevel(engine::LogLevel::Warning);

    std::optional<engine::SaveJson> doc;
    try {
        doc = store.ReadPath(file);
    } catch (const engine::SaveFileError& e) {
        std::cerr << "savetool: " << e.what() << "\n";
        if (command == "check") std::cout << engine::Quote(file.string()) << ": cannot be read\n";
        return 1;
    }
    if (!doc) {
        std::cerr << "savetool: no file " << engine::Quote(file.string()) << "\n";
        return 1;
    }

    if (command == "show") {
        std::cout << doc->dump(2, ' ', false, engine::SaveJson::error_handler_t::replace) << "\n";
        return 0;
    }

    std::cout << engine::Quote(file.string()) << ": reads, " << doc->size() << (doc->size() == 1 ? " key" : " keys") << "\n";
    int status = 0;
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        std::cout << "  " << it.key();
        if (it.key() == "ZtRecord") {
            Veltrix::SystemData record;
            try {
                const int layout = Veltrix::RecordLayout::Of(it.value());
                engine::SaveJson current = it.value();
                Veltrix::RecordLayout::Upgrade(current, layout);
                engine::SaveDecode(current, record);
                std::cout << ": a game record (layout " << layout << ", " << record.mapDataDic.size() << " map"
                          << (record.mapDataDic.size() == 1 ? "" : "s") << ", coins " << record.coinNum << ")";
            } catch (const engine::SaveValueError& e) {
                std::cout << ": damaged at " << e.path() << ": " << e.what();
                status = 1;
            }
        }
        std::cout << "\n";
    }
    return status;
}
