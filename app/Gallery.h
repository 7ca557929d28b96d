#pragma once
// The screen gallery: every declared view opened in a new game with its sample
// data and drawn as the window draws it, on SDL's offscreen display with the
// software renderer, once per language. It writes OUT/<language>/<View>.png and
// a contact sheet of them all, OUT/<language>/sheet.png.
//
// Each view is shown alone (the others hidden) over the garage through the
// Screens seam, as the layers below the UI open views, and drawn once its show
// animation has ended.
#include <any>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace secondgear::gallery {

struct Language {
    std::string folder;  // "en", "zh-Hans", "zh-Hant"
    int debugLanguage;   // the developer preference "debug_language" that picks it
};
const std::vector<Language>& Languages();

// What a view needs to show in the gallery (GallerySamples.cpp; panels add
// their views' samples as they are built).
struct Sample {
    std::any data;  // empty: the view is shown without data
    // Drawn this long after the show; none: once its show animation has ended
    // (a toast hides itself at that end, so it is drawn while it rises).
    std::optional<double> at;
};
Sample SampleOf(std::string_view view);

struct Settings {
    std::filesystem::path out;
    std::filesystem::path resourceRoot;
    std::vector<std::string> views;      // empty: every declared view
    std::vector<std::string> languages;  // folders; empty: all
    int width = 540, height = 960;       // a phone's portrait screen at half size
};

// The pictures written, one line each to `log`. Throws std::runtime_error with
// the one line to print when a view or language is unknown, a run does not
// start or a picture cannot be written.
int Run(const Settings& settings, std::ostream& log);

}  // namespace secondgear::gallery
