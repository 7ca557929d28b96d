#include "core/Extension.h"

#include <cmath>
#include <stdexcept>

#include "core/VoNumber.h"
#include "engine/util/NumberText.h"

std::string Extension::MoneyFormat(double m) {
    if (!std::isfinite(m)) return engine::DoubleToText(m);  // no amount is; never a crash
    if (m < 1000) {
        if (m != std::floor(m)) return engine::FixedText(m, 2);
        return engine::DoubleToText(m);
    }
    const std::string s = engine::FormatNumber(m, "0");
    const size_t L = s.size();
    size_t t = L % 3;
    int u = static_cast<int>(L / 3);
    if (t == 0) {
        t = 3;
        u -= 1;
    }
    // One to three integer digits and two decimals, cut.
    return VoNumber::Hundredths(std::stoll(s.substr(0, t + 2))) + VoNumber::UnitText(u);
}

std::string Extension::ToMoneyString(int64_t money) {
    return MoneyFormat(engine::ParseDouble(engine::IntToText(money)).value_or(0));
}

std::string Extension::ToMoneyString(int32_t money) { return ToMoneyString(static_cast<int64_t>(money)); }

std::string Extension::ToMoneyString(float money) {
    return MoneyFormat(engine::ParseDouble(engine::FloatToText(money)).value_or(0));
}

engine::Color Extension::ToColor(std::string_view text) {
    std::string hex(text);
    if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
    if (hex.size() == 6) hex += "FF";
    const auto v = engine::ParseHex32(hex);
    if (!v) throw std::invalid_argument("\"" + std::string(text) + "\" is not a hexadecimal colour");
    auto byte = [&](int shift) { return static_cast<float>((*v >> shift) & 0xFFu) / 255.0f; };
    return {byte(24), byte(16), byte(8), byte(0)};
}

double Extension::Round(std::optional<double> value) {
    if (!value) return 0;
    if (!std::isfinite(*value)) return *value;
    // As a decimal of the double's 15 significant digits, so 1.005 gives 1.01.
    return engine::ParseDouble(engine::FixedText(*value, 2)).value_or(0);
}

std::string Extension::GetNameWithoutPath(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}
