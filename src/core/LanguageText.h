#pragma once
// The localized texts, as far as the framework can reach them. The texts live
// with the configuration, which sits above this layer: at start-up it installs
// its lookup (ConfigManager::GetCurLan) here, and tests install a fake.
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/util/Format.h"

struct LanguageText {
    // The text of the id in the current language, formatted with the
    // parameters; none for an id without a text.
    using Provider = std::function<std::optional<std::string>(int id, std::span<const engine::FormatArg> params)>;

    static void Install(Provider provider) { provider_() = std::move(provider); }
    // None for a missing text, and while nothing is installed.
    static std::optional<std::string> Get(int id, std::span<const engine::FormatArg> params = {}) {
        const auto& p = provider_();
        return p ? p(id, params) : std::nullopt;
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

private:
    static Provider& provider_() {
        static Provider p;
        return p;
    }
};
