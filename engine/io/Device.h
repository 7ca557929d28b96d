#pragma once
// What the game asks of the device it runs on: the user's language, taken from
// the locale, and the application's version.
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Unknown = 0,          // no locale, or "C" / "POSIX"
    English,
    Chinese,              // Chinese that names no script or region
    ChineseSimplified,    // zh_CN, zh_SG, zh-Hans
    ChineseTraditional,   // zh_TW, zh_HK, zh_MO, zh-Hant
    Other,                // any other language
};

class Device {
public:
    // The language of a POSIX or BCP 47 locale name ("zh_CN.UTF-8", "en-GB",
    // "zh-Hant-TW", "sr_RS@latin"): the first segment is the language, a script
    // (Hans/Hant) decides for Chinese before the region does.
    static SystemLanguage LanguageFromLocale(std::string_view locale);
    // The language of the process's locale: the first set of LC_ALL, LC_MESSAGES
    // and LANG.
    static SystemLanguage Language();
    // The application's version, "major.minor.patch".
    static std::string_view AppVersion();
};

}  // namespace engine
