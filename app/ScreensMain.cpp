// screens: the screen gallery (see Gallery.h).
//
//     screens OUT [--view NAME]... [--language en|zh-Hans|zh-Hant]...
//
// Writes OUT/<language>/<View>.png for every declared view (or the ones named)
// and OUT/<language>/sheet.png, in every language (or the ones named).
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "Gallery.h"

#ifndef SG_DEFAULT_RESOURCE_ROOT
#define SG_DEFAULT_RESOURCE_ROOT "resources"
#endif

int main(int argc, char** argv) {
    secondgear::gallery::Settings settings;
    const char* usage = "usage: screens OUT [--view NAME]... [--language en|zh-Hans|zh-Hant]...\n";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--view" || a == "--language") && i + 1 < argc) {
            (a == "--view" ? settings.views : settings.languages).push_back(argv[++i]);
        } else if (!a.empty() && a[0] != '-' && settings.out.empty()) {
            settings.out = a;
        } else {
            std::fputs(usage, stderr);
            return 2;
        }
    }
    if (settings.out.empty()) {
        std::fputs(usage, stderr);
        return 2;
    }
    std::error_code ec;
    const auto beside = std::filesystem::path(argv[0]).parent_path() / "resources";
    settings.resourceRoot =
        std::filesystem::is_directory(beside, ec) ? beside : std::filesystem::path(SG_DEFAULT_RESOURCE_ROOT);
    try {
        const int written = secondgear::gallery::Run(settings, std::cout);
        std::cout << written << " pictures written\n";
    } catch (const std::exception& e) {
        std::fprintf(stderr, "screens: %s\n", e.what());
        return 1;
    }
    return 0;
}
