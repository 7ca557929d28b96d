#pragma once
// The localized texts, as far as the framework can reach them. The texts live
// with the configuration, which sits above this layer: a seam that the
// configuration binds at start-up (ConfigManager::GetCurLan); tests bind a fake.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/util/Format.h"
#include "engine/util/RunContext.h"

class LanguageText {
public:
    static constexpr std::string_view kTypeName = "LanguageText";
    virtual ~LanguageText() = default;

    // The text of the id in the current language, formatted with the
    // parameters; none for an id without a text.
    virtual std::optional<std::string> Text(int id, std::span<const engine::FormatArg> params) = 0;

    // Through the bound run's seam.
    static std::optional<std::string> Get(int id, std::span<const engine::FormatArg> params = {}) {
        return engine::Seam<LanguageText>().Text(id, params);
    }
    template <class... Args>
    static std::optional<std::string> Of(int id, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return Get(id);
        } else {
            const engine::FormatArg list[] = {engine::FormatArg(args)...};
            return Get(id, list);
        }
    }
};
