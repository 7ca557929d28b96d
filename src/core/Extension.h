#pragma once
// Extension operations used everywhere: localized texts, the scene money text
// and small value helpers. The forms that act on scene objects and widgets
// join them with the UI toolkit.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/LanguageText.h"
#include "engine/object/Math.h"

class Extension {
public:
    static inline bool IsDebug = false;
    static inline int AdPackageType = 0;
    static inline bool IsBuildForVideoTeam = false;

    // The localized text of the id, formatted with the parameters; empty when
    // the id has no text.
    template <class... Args>
    static std::string GetLanguage(int id, const Args&... params) {
        return LanguageText::Of(id, params...).value_or("");
    }
    template <class... Args>
    static std::string GetLanguageById(int id, const Args&... params) {
        return GetLanguage(id, params...);
    }
    // The string itself is not used.
    template <class... Args>
    static std::string GetLanguage(std::string_view, int id, const Args&... params) {
        return GetLanguage(id, params...);
    }
    template <class... Args>
    static void SetLanguage(std::string_view, int id, const Args&... params) {
        (void)LanguageText::Of(id, params...);
    }

    // The floating money text of the scene: below 1000 the number (two
    // decimals when it has a fraction), else the leading group cut to two
    // decimals and its unit (1.23K).
    static std::string MoneyFormat(double money);
    static std::string ToMoneyString(double money) { return MoneyFormat(money); }
    static std::string ToMoneyString(int64_t money);
    static std::string ToMoneyString(int32_t money);
    static std::string ToMoneyString(float money);

    // A colour from "RRGGBB" or "RRGGBBAA" hexadecimal text, with or without a
    // leading "#" (six digits are opaque). Text of another length is read as it
    // is: fewer digits leave the high bytes 0. Text that is no hexadecimal
    // number of at most 8 digits throws std::invalid_argument.
    static engine::Color ToColor(std::string_view text);

    // None gives 0; else rounded to 2 decimals, halves away from zero.
    static double Round(std::optional<double> value);
    // The file name of a path without its extension.
    static std::string GetNameWithoutPath(std::string_view path);
};

class TextExtension {
public:
    template <class... Args>
    static std::string GetLanguage(int id, const Args&... params) {
        return Extension::GetLanguage(id, params...);
    }
};
