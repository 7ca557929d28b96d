// rowpak: packs the table sources into the game's configuration file, prints a
// file as JSON, checks the sources' cross-table rules, and prints the code's
// declaration of the tables.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "data/config/RowPak.h"
#include "tools/rowpak/Checks.h"
#include "tools/rowpak/Dump.h"
#include "tools/rowpak/Schema.h"
#include "tools/rowpak/Source.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: rowpak pack DIR -o FILE            pack DIR/<Table>.csv into a table file\n"
    "       rowpak dump FILE [--table NAME]    print a table file as JSON\n"
    "       rowpak check DIR                   check the cross-table rules of DIR\n"
    "       rowpak schema                      print the tables' fields, enumerations and fixed texts as JSON\n";

// Returns 2 for a wrong command line, apart from the 1 that stands for a failed run, so a caller
// can tell the two by exit code.
int Usage() {
    std::cerr << kUsage;
    return 2;
}

// Returns the failure exit code, so a command can print and leave in one statement.
int PrintErrors(const std::vector<rowpak::SourceError>& errors) {
    for (const auto& e : errors) std::cerr << e.Text() << "\n";
    return 1;
}

// Writes beside the target and renames, so a failed write leaves no half file.
bool WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    // A failure here is not reported on its own: without the folder the temporary file cannot be
    // opened, and the flush test below catches that.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    const fs::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Stream errors stick, so this one test covers a failed open and a failed write as well as
        // the flush itself.
        if (!out.flush()) {
            std::cerr << "rowpak: cannot write " << temp.string() << "\n";
            fs::remove(temp, ec);
            return false;
        }
    }
    // The inner block has closed the stream by now, so the file is complete and no longer held
    // open when it takes the target's name.
    fs::rename(temp, path, ec);
    if (ec) {
        std::cerr << "rowpak: cannot write " << path.string() << ": " << ec.message() << "\n";
        // Comes after the message, because remove overwrites `ec` and the reason for the failed
        // rename would be lost.
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

int Pack(const std::vector<std::string>& args) {
    if (args.size() != 3 || args[1] != "-o") return Usage();
    std::vector<rowpak::SourceError> errors;
    std::vector<std::uint8_t> bytes;
    if (!rowpak::PackDir(args[0], bytes, errors)) {
        // No stale output survives a failed pack: the build re-runs it, and nothing
        // runs on tables that no longer match their sources.
        std::error_code ec;
        // A missing file is no error for remove, and the error code overload keeps a failed
        // removal from throwing before the source errors are printed.
        fs::remove(args[2], ec);
        return PrintErrors(errors);
    }
    return WriteFile(args[2], bytes) ? 0 : 1;
}

int Dump(const std::vector<std::string>& args) {
    std::optional<std::string> only;
    if (args.size() == 3 && args[1] == "--table") only = args[2];
    else if (args.size() != 1) return Usage();
    std::ifstream in(args[0], std::ios::binary);
    if (!in) {
        std::cerr << "rowpak: cannot open " << args[0] << "\n";
        return 1;
    }
    // The extra parentheses around the first iterator stop the line from being read as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        // The name is passed as a view into `only`, which has to live until the call returns. The
        // text is built whole before printing, so an unreadable file leaves no partial JSON on the
        // output.
        const auto json = rowpak::DumpJson(bytes, only);
        // An empty result arises only when a table name was given, which is why `*only` may be
        // read here.
        if (!json) {
            std::cerr << "rowpak: no table is named '" << *only << "'\n";
            return 1;
        }
        std::cout << *json;
    } catch (const RowPakSpace::RowPakError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}

int Check(const std::vector<std::string>& args) {
    if (args.size() != 1) return Usage();
    std::vector<rowpak::SourceError> errors;
    std::vector<std::uint8_t> bytes;
    if (!rowpak::PackDir(args[0], bytes, errors)) return PrintErrors(errors);
    // Check what the game will read, not the sources as parsed.
    RowPakSpace::Table table;
    RowPakSpace::TableReader reader(bytes);
    table.Deserialize(reader);
    const auto issues = rowpak::RunChecks(table);
    size_t problems = 0;
    for (const auto& issue : issues) {
        // Warnings are printed but do not count: two warnings alone exit with 0, and one further
        // issue that is no warning makes it 1. Findings go to standard output, the total to
        // standard error.
        if (!issue.warning) ++problems;
        std::cout << (issue.warning ? "warning: " : "") << issue.table << " row " << issue.rowId << " field "
                  << issue.field << ": " << issue.message << "\n";
    }
    if (problems != 0) {
        std::cerr << "rowpak check: " << problems << " problem(s) in " << args[0] << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    // With a command and nothing after it both pointers are equal, which gives an empty list.
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "pack") return Pack(args);
    if (command == "dump") return Dump(args);
    if (command == "check") return Check(args);
    if (command == "schema") {
        if (!args.empty()) return Usage();
        std::cout << rowpak::SchemaJson();
        return 0;
    }
    if (command == "-h" || command == "--help") {
        std::cout << kUsage;
        return 0;
    }
    return Usage();
}
