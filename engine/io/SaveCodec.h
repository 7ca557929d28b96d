#pragma once
// How saved values become JSON and back.
//
// A record declares each saved field once, in save order; the saved name is the
// member's name:
//
//     struct Garage {
//         SG_SAVED(level, int) = 1;
//         SG_SAVED(maxCount, int) = 5;
//         SG_SAVE_RECORD(Garage);
//     };
//
// SG_SAVE_RECORD closes the list and must come after the last field. The list
// alone drives writing and reading. A record is written as a JSON object of its
// fields in that order. Reading starts from a record made by its default
// constructor and sets the fields the stored object holds: a missing field, or
// a stored null for a type that cannot be null, keeps its default; an unknown
// field is ignored. Only std::optional and std::shared_ptr hold null.
//
// Values: bool; integers (range-checked on reading); float and double as JSON
// numbers that read back bit for bit, the non-finite ones as the texts "NaN",
// "Infinity", "-Infinity"; std::string; enumerations by their number;
// std::vector as arrays; engine::OrderedMap as objects in insertion order, keys
// as text (integers and enumerations in decimal). A stored value of the wrong
// shape throws SaveValueError naming the field path; SaveStore turns it into a
// SaveFileError.
//
// Writing goes straight to compact JSON text (SaveText), without building a
// document first: the whole record is written at every save. Reading parses
// the text into a document and walks it.
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/util/OrderedMap.h"

namespace engine {

using SaveJson = nlohmann::ordered_json;

template <class Owner, class T>
struct SaveFieldDef {
    const char* name;
    T Owner::*member;
};

namespace save_detail {

// Each saved field registers itself under the line it stands on, so the
// fields can be listed in declaration order without a second list.
template <int Line>
struct FieldLine {};

template <class T, int Line>
concept HasFieldAt = requires { T::SaveFieldAt_(FieldLine<Line>{}); };

template <class T, int... Lines>
constexpr auto FieldLinesOf(std::integer_sequence<int, Lines...>) {
    constexpr size_t count = (size_t{0} + ... + (HasFieldAt<T, Lines> ? 1 : 0));
    std::array<int, count> out{};
    size_t k = 0;
    ((HasFieldAt<T, Lines> ? (void)(out[k++] = Lines) : (void)0), ...);
    return out;
}

template <class T, int EndLine>
constexpr auto CollectFields() {
    constexpr auto lines = FieldLinesOf<T>(std::make_integer_sequence<int, EndLine>{});
    return [&]<size_t... I>(std::index_sequence<I...>) {
        return std::make_tuple(T::SaveFieldAt_(FieldLine<lines[I]>{})...);
    }(std::make_index_sequence<lines.size()>{});
}

}  // namespace save_detail

// A saved member: SG_SAVED(name, type) = default;
#define SG_SAVED(name, ...)                                                                          \
    static constexpr auto SaveFieldAt_(::engine::save_detail::FieldLine<__LINE__>) {                 \
        static_assert(__LINE__ < SaveSelf_::kSaveRecordLine_, "SG_SAVED after SG_SAVE_RECORD");      \
        return ::engine::SaveFieldDef<SaveSelf_, __VA_ARGS__>{#name, &SaveSelf_::name};              \
    }                                                                                                \
    __VA_ARGS__ name

// Closes a record's field list; comes after its last SG_SAVED.
#define SG_SAVE_RECORD(Class)                                                                        \
    using SaveSelf_ = Class;                                                                         \
    static constexpr int kSaveRecordLine_ = __LINE__;                                                \
    static constexpr auto SaveFields() { return ::engine::save_detail::CollectFields<Class, __LINE__>(); }

template <class T>
concept SaveRecord = requires { T::SaveFields(); };

// A stored value that does not fit the type it is read into.
class SaveValueError : public std::runtime_error {
public:
    SaveValueError(std::string path, const std::string& what) : std::runtime_error(what), path_(std::move(path)) {}
    const std::string& path() const { return path_; }
    void Prefix(std::string_view segment) {
        path_ = path_.empty() ? std::string(segment) : std::string(segment) + "." + path_;
    }

private:
    std::string path_;
};

template <class T, class Enable = void>
struct SaveCodec;  // static void Write(std::string&, const T&); static void Decode(const SaveJson&, T&);

template <class T>
struct SaveIsNullable : std::false_type {};
template <class T>
struct SaveIsNullable<std::optional<T>> : std::true_type {};
template <class T>
struct SaveIsNullable<std::shared_ptr<T>> : std::true_type {};

template <class T>
void SaveWrite(std::string& out, const T& value) {
    SaveCodec<T>::Write(out, value);
}

// The value as compact JSON text.
template <class T>
std::string SaveText(const T& value) {
    std::string out;
    SaveWrite(out, value);
    return out;
}

// The value as a JSON document (tools and tests; saving uses SaveText).
template <class T>
SaveJson SaveEncode(const T& value) {
    return SaveJson::parse(SaveText(value));
}

// Reads j into value; a null leaves a non-nullable value as it is.
template <class T>
void SaveDecode(const SaveJson& j, T& value) {
    if constexpr (!SaveIsNullable<T>::value) {
        if (j.is_null()) return;
    }
    SaveCodec<T>::Decode(j, value);
}

namespace save_detail {

// A JSON string; bytes that are not UTF-8 become U+FFFD, so the text always parses.
void WriteString(std::string& out, std::string_view text);
void WriteDouble(std::string& out, double value);

template <class I>
void WriteInt(std::string& out, I value) {
    char buf[24];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, p);
}

[[noreturn]] inline void Bad(const char* expected, const SaveJson& j) {
    throw SaveValueError({}, std::string("expected ") + expected + ", found " + j.type_name());
}

template <class I>
bool ParseKeyInt(std::string_view text, I& out) {
    if (text.empty()) return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && p == text.data() + text.size();
}

}  // namespace save_detail

template <>
struct SaveCodec<bool> {
    static void Write(std::string& out, bool v) { out += v ? "true" : "false"; }
    static void Decode(const SaveJson& j, bool& v) {
        if (!j.is_boolean()) save_detail::Bad("true or false", j);
        v = j.get<bool>();
    }
};

template <class I>
struct SaveCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static void Write(std::string& out, I v) { save_detail::WriteInt(out, v); }
    static void Decode(const SaveJson& j, I& v) {
        if (j.is_number_unsigned()) {
            const auto u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<I>::max()))
                throw SaveValueError({}, "integer " + std::to_string(u) + " out of range");
            v = static_cast<I>(u);
        } else if (j.is_number_integer()) {
            const auto s = j.get<int64_t>();
            if constexpr (std::is_signed_v<I>) {
                if (s < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
                    s > static_cast<int64_t>(std::numeric_limits<I>::max()))
                    throw SaveValueError({}, "integer " + std::to_string(s) + " out of range");
            } else if (s < 0) {
                throw SaveValueError({}, "integer " + std::to_string(s) + " out of range");
            }
            v = static_cast<I>(s);
        } else {
            save_detail::Bad("an integer", j);
        }
    }
};

template <class F>
struct SaveCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static void Write(std::string& out, F v) {
        if (std::isnan(v)) out += "\"NaN\"";
        else if (std::isinf(v)) out += v > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        else save_detail::WriteDouble(out, static_cast<double>(v));  // every float is exactly a double
    }
    static void Decode(const SaveJson& j, F& v) {
        if (j.is_number()) {
            v = static_cast<F>(j.get<double>());
        } else if (j.is_string()) {
            const auto& s = j.get_ref<const std::string&>();
            if (s == "NaN") v = std::numeric_limits<F>::quiet_NaN();
            else if (s == "Infinity") v = std::numeric_limits<F>::infinity();
            else if (s == "-Infinity") v = -std::numeric_limits<F>::infinity();
            else save_detail::Bad("a number", j);
        } else {
            save_detail::Bad("a number", j);
        }
    }
};

template <>
struct SaveCodec<std::string> {
    static void Write(std::string& out, const std::string& v) { save_detail::WriteString(out, v); }
    static void Decode(const SaveJson& j, std::string& v) {
        if (!j.is_string()) save_detail::Bad("a text", j);
        v = j.get_ref<const std::string&>();
    }
};

template <class E>
struct SaveCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using U = std::underlying_type_t<E>;
    static void Write(std::string& out, E v) { save_detail::WriteInt(out, static_cast<U>(v)); }
    static void Decode(const SaveJson& j, E& v) {
        U u{};
        SaveCodec<U>::Decode(j, u);
        v = static_cast<E>(u);
    }
};

template <class T>
struct SaveCodec<std::optional<T>> {
    static void Write(std::string& out, const std::optional<T>& v) {
        if (v) SaveWrite(out, *v);
        else out += "null";
    }
    static void Decode(const SaveJson& j, std::optional<T>& v) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        T t{};
        SaveDecode(j, t);
        v = std::move(t);
    }
};

template <class T>
struct SaveCodec<std::shared_ptr<T>> {
    static void Write(std::string& out, const std::shared_ptr<T>& v) {
        if (v) SaveWrite(out, *v);
        else out += "null";
    }
    static void Decode(const SaveJson& j, std::shared_ptr<T>& v) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        auto t = std::make_shared<T>();
        SaveDecode(j, *t);
        v = std::move(t);
    }
};

template <class T>
struct SaveCodec<std::vector<T>> {
    static void Write(std::string& out, const std::vector<T>& v) {
        out += '[';
        bool first = true;
        for (const auto& e : v) {
            if (!first) out += ',';
            first = false;
            SaveWrite(out, e);
        }
        out += ']';
    }
    static void Decode(const SaveJson& j, std::vector<T>& v) {
        if (!j.is_array()) save_detail::Bad("a list", j);
        std::vector<T> out;
        out.reserve(j.size());
        size_t i = 0;
        for (const auto& e : j) {
            T t{};
            try {
                SaveDecode(e, t);
            } catch (SaveValueError& err) {
                err.Prefix("[" + std::to_string(i) + "]");
                throw;
            }
            out.push_back(std::move(t));
            ++i;
        }
        v = std::move(out);
    }
};

// Map keys are JSON object names.
template <class K, class Enable = void>
struct SaveKeyCodec;

template <>
struct SaveKeyCodec<std::string> {
    static std::string Encode(const std::string& k) { return k; }
    static std::string Decode(const std::string& s) { return s; }
};

template <class I>
struct SaveKeyCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static std::string Encode(I k) { return std::to_string(k); }
    static I Decode(const std::string& s) {
        I k{};
        if (!save_detail::ParseKeyInt(s, k)) throw SaveValueError({}, "map key \"" + s + "\" is not an integer");
        return k;
    }
};

template <class E>
struct SaveKeyCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using U = std::underlying_type_t<E>;
    static std::string Encode(E k) { return SaveKeyCodec<U>::Encode(static_cast<U>(k)); }
    static E Decode(const std::string& s) { return static_cast<E>(SaveKeyCodec<U>::Decode(s)); }
};

template <class K, class V, class H>
struct SaveCodec<OrderedMap<K, V, H>> {
    static void Write(std::string& out, const OrderedMap<K, V, H>& m) {
        out += '{';
        bool first = true;
        for (const auto& [k, v] : m) {
            if (!first) out += ',';
            first = false;
            save_detail::WriteString(out, SaveKeyCodec<K>::Encode(k));
            out += ':';
            SaveWrite(out, v);
        }
        out += '}';
    }
    static void Decode(const SaveJson& j, OrderedMap<K, V, H>& m) {
        if (!j.is_object()) save_detail::Bad("a dictionary", j);
        OrderedMap<K, V, H> out;
        out.reserve(j.size());
        for (auto it = j.begin(); it != j.end(); ++it) {
            try {
                K k = SaveKeyCodec<K>::Decode(it.key());
                V v{};
                SaveDecode(it.value(), v);
                out.insert_or_assign(k, std::move(v));
            } catch (SaveValueError& err) {
                err.Prefix(it.key());
                throw;
            }
        }
        m = std::move(out);
    }
};

template <SaveRecord T>
struct SaveCodec<T> {
    static void Write(std::string& out, const T& r) {
        out += '{';
        bool first = true;
        std::apply(
            [&](const auto&... f) {
                ((out += first ? "" : ",", first = false, save_detail::WriteString(out, f.name), out += ':',
                  SaveWrite(out, r.*(f.member))),
                 ...);
            },
            T::SaveFields());
        out += '}';
    }
    static void Decode(const SaveJson& j, T& r) {
        if (!j.is_object()) save_detail::Bad("a record", j);
        std::apply([&](const auto&... f) { (DecodeField(j, f.name, r.*(f.member)), ...); }, T::SaveFields());
    }

private:
    template <class V>
    static void DecodeField(const SaveJson& j, const char* name, V& member) {
        auto it = j.find(name);
        if (it == j.end()) return;
        try {
            SaveDecode(*it, member);
        } catch (SaveValueError& err) {
            err.Prefix(name);
            throw;
        }
    }
};

}  // namespace engine
