// savetool: reads a save file for people who support players. It only reads.
//
//   savetool show FILE    prints the decrypted content as JSON
//   savetool check FILE   says whether the file reads and which keys it holds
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
#include "data/state/SystemData.h"
#include "engine/io/SaveFile.h"
#include "engine/util/Text.h"

namespace {

int Usage() {
    std::cerr << "usage: savetool show|check FILE [--save-password-env NAME | --save-password-file PATH]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2) return Usage();
    const std::string command = args[0];
    const std::filesystem::path file = args[1];
    if (command != "show" && command != "check") return Usage();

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
                engine::SaveDecode(it.value(), record);
                std::cout << ": a game record (" << record.mapDataDic.size() << " map"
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
