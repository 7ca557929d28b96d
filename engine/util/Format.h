#pragma once
// Composite formatting: Format("{0} of {1,6:0.00}", a, b).
//
// A format item is "{" index ["," alignment] [":" format] "}". The argument's text
// is padded with blanks to |alignment| UTF-16 units, on the left when alignment
// is positive and on the right when negative. The format part applies to numbers
// (see FormatNumber in NumberText.h); texts and bools ignore it. "{{" and "}}"
// stand for single braces. Numbers are written with "." whatever the locale.
//
// Bad format text never throws: an item that is malformed (no closing brace, an
// index that is not a number, a bad alignment, an alignment above 10000) or whose
// index has no argument is copied to the result exactly as written, and so is a
// lone "}". So a text with items but no arguments comes back unchanged, apart
// from its doubled braces.
#include <any>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One argument of a composite format: a number, a bool or a text.
class FormatArg {
public:
    FormatArg(bool v) : value_(v) {}
    FormatArg(char v) : value_(std::string(1, v)) {}
    template <std::signed_integral T>
        requires(!std::same_as<T, char> && !std::same_as<T, bool>)
    FormatArg(T v) {
        if constexpr (sizeof(T) <= 4) value_ = static_cast<int32_t>(v);
        else value_ = static_cast<int64_t>(v);
    }
    template <std::unsigned_integral T>
        requires(!std::same_as<T, char> && !std::same_as<T, bool>)
    FormatArg(T v) : value_(static_cast<uint64_t>(v)) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    FormatArg(std::string v) : value_(std::move(v)) {}

    // A boxed value (int, int64, unsigned, float, double, bool, char, text); any
    // other type reads as the empty text.
    static FormatArg FromAny(const std::any& value);

    // The argument's text under a format part ("" for the general text).
    std::string Text(std::string_view format = {}) const;

private:
    FormatArg() = default;
    std::variant<std::string, int32_t, int64_t, uint64_t, float, double, bool> value_;
};

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArgs(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArgs(format, list);
    }
}

}  // namespace engine
