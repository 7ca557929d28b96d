/*
 * Turns a locale name into a language by comparing text, without using the C library's locale.
 * Language picks the environment variable and hands its value to LanguageFromLocale, which trims,
 * lowercases and splits it. Nothing is cached, so each call reads the environment again.
 */
#include "engine/io/Device.h"

#include <cstdlib>

#ifndef SG_APP_VERSION
#define SG_APP_VERSION "0.0.0"
#endif

namespace engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

SystemLanguage Device::LanguageFromLocale(std::string_view locale) {
    // Drop the encoding and the modifier: "zh_CN.UTF-8@x" -> "zh_CN".
    if (size_t cut = locale.find_first_of(".@"); cut != std::string_view::npos) locale = locale.substr(0, cut);
    const std::string l = Lower(locale);
    if (l.empty() || l == "c" || l == "posix") return SystemLanguage::Unknown;
    const size_t sep = l.find_first_of("_-");
    const std::string lang = l.substr(0, sep);
    if (lang == "en") return SystemLanguage::English;
    if (lang != "zh") return SystemLanguage::Other;
    if (sep == std::string::npos) return SystemLanguage::Chinese;
    // The remaining segments: a four-letter script and/or a region.
    std::string region;
    // With "zh-hant-hk" the loop returns at "hant" and never reaches the region; "zh_tw" leaves
    // region "tw" for the checks below. A trailing separator gives one empty segment, which
    // matches nothing.
    size_t pos = sep + 1;
    while (pos <= l.size()) {
        size_t end = l.find_first_of("_-", pos);
        if (end == std::string::npos) end = l.size();
        const std::string seg = l.substr(pos, end - pos);
        if (seg == "hans") return SystemLanguage::ChineseSimplified;
        if (seg == "hant") return SystemLanguage::ChineseTraditional;
        // Only the first two-letter segment is kept; the scan goes on because a script may still
        // follow.
        if (region.empty() && seg.size() == 2) region = seg;
        pos = end + 1;
    }
    if (region == "cn" || region == "sg") return SystemLanguage::ChineseSimplified;
    if (region == "tw" || region == "hk" || region == "mo") return SystemLanguage::ChineseTraditional;
    return SystemLanguage::Chinese;
}

SystemLanguage Device::Language() {
    // An empty variable counts as unset, but "C" in LC_ALL ends the search with Unknown even if
    // LANG names a language.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return LanguageFromLocale(v);
    return SystemLanguage::Unknown;
}

std::string_view Device::AppVersion() { return SG_APP_VERSION; }

}  // namespace engine
