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
// SG_SAVED_AS(member, "savedName", type) gives a field a saved name of its own.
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
// Writing goes straight to compact JSON text (SaveText) and reading fills the
// record straight from the text (SaveRead, SaveReader.h), neither through a
// document: the whole record is written at every save and read at start-up.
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

#include "engine/io/SaveReader.h"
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

// Saved names are written without escaping: letters, digits and '_'.
consteval bool IsPlainName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

template <size_t N>
constexpr bool UniqueNames(const std::array<std::string_view, N>& names) {
    for (size_t i = 0; i < N; ++i)
        for (size_t j = i + 1; j < N; ++j)
            if (names[i] == names[j]) return false;
    return true;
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

// A saved member whose saved name is not its member's: the saved names are the
// format, so a misspelt one keeps its spelling in the file under a clean member
// name. SG_SAVED_AS(isPerfect, "isPrefect", bool) = false;
#define SG_SAVED_AS(name, savedName, ...)                                                            \
    static constexpr auto SaveFieldAt_(::engine::save_detail::FieldLine<__LINE__>) {                 \
        static_assert(__LINE__ < SaveSelf_::kSaveRecordLine_, "SG_SAVED_AS after SG_SAVE_RECORD");   \
        static_assert(::engine::save_detail::IsPlainName(savedName), "a saved name is an identifier"); \
        return ::engine::SaveFieldDef<SaveSelf_, __VA_ARGS__>{savedName, &SaveSelf_::name};          \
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
struct SaveCodec;  // static void Write(std::string&, const T&); static void Read(SaveReader&, T&);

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

// Reads the next value into value; a null leaves a non-nullable value as it is.
template <class T>
void SaveReadValue(SaveReader& r, T& value) {
    if constexpr (!SaveIsNullable<T>::value) {
        if (r.Peek() == SaveReader::Kind::Null) {
            r.ReadNull();
            return;
        }
    }
    SaveCodec<T>::Read(r, value);
}

// Reads text holding one JSON value into value. Throws SaveSyntaxError when the
// text is not JSON, SaveValueError when a value does not fit its field; value
// may then hold part of the text.
template <class T>
void SaveRead(std::string_view text, T& value) {
    SaveReader r(text);
    SaveReadValue(r, value);
    r.Finish();
}

// The value as a JSON document (tools and tests; saving uses SaveText).
template <class T>
SaveJson SaveEncode(const T& value) {
    return SaveJson::parse(SaveText(value));
}

// Reads a document into value (tools and tests; loading reads the text).
template <class T>
void SaveDecode(const SaveJson& j, T& value) {
    SaveRead(j.dump(-1, ' ', false, SaveJson::error_handler_t::replace), value);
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

[[noreturn]] void Bad(const char* expected, SaveReader::Kind found);
[[noreturn]] void OutOfRange(std::string_view integer);
// A number as a double, as a JSON reader gives it: integers convert, and a
// value below the smallest double is a zero of its sign.
double ToDouble(const SaveReader::Number& n);

// An integer field: a JSON number without fraction or exponent that fits I.
template <class I>
I ReadInt(SaveReader& r) {
    if (int64_t v = 0; r.TryReadSmallInteger(v)) {
        if constexpr (std::is_signed_v<I>) {
            if (v >= static_cast<int64_t>(std::numeric_limits<I>::min()) &&
                v <= static_cast<int64_t>(std::numeric_limits<I>::max()))
                return static_cast<I>(v);
        } else if (v >= 0 && static_cast<uint64_t>(v) <= static_cast<uint64_t>(std::numeric_limits<I>::max())) {
            return static_cast<I>(v);
        }
        OutOfRange(std::to_string(v));
    }
    const auto kind = r.Peek();
    if (kind != SaveReader::Kind::Number) Bad("an integer", kind);
    const auto n = r.ReadNumber();
    if (!n.integer) Bad("an integer", kind);
    const char* b = n.text.data();
    const char* e = b + n.text.size();
    if (*b == '-') {
        int64_t s = 0;
        if (std::from_chars(b, e, s).ec != std::errc{}) Bad("an integer", kind);  // past int64: a float to JSON
        if constexpr (std::is_signed_v<I>) {
            if (s < static_cast<int64_t>(std::numeric_limits<I>::min())) OutOfRange(n.text);
        } else {
            if (s < 0) OutOfRange(n.text);
        }
        return static_cast<I>(s);
    }
    uint64_t u = 0;
    if (std::from_chars(b, e, u).ec != std::errc{}) Bad("an integer", kind);
    if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) OutOfRange(n.text);
    return static_cast<I>(u);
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
    static void Read(SaveReader& r, bool& v) {
        const auto kind = r.Peek();
        if (kind != SaveReader::Kind::Bool) save_detail::Bad("true or false", kind);
        v = r.ReadBool();
    }
};

template <class I>
struct SaveCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static void Write(std::string& out, I v) { save_detail::WriteInt(out, v); }
    static void Read(SaveReader& r, I& v) { v = save_detail::ReadInt<I>(r); }
};

template <class F>
struct SaveCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static void Write(std::string& out, F v) {
        if (std::isnan(v)) out += "\"NaN\"";
        else if (std::isinf(v)) out += v > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        else save_detail::WriteDouble(out, static_cast<double>(v));  // every float is exactly a double
    }
    static void Read(SaveReader& r, F& v) {
        const auto kind = r.Peek();
        if (kind == SaveReader::Kind::Number) {
            v = static_cast<F>(save_detail::ToDouble(r.ReadNumber()));
        } else if (kind == SaveReader::Kind::String) {
            const std::string_view s = r.ReadString();
            if (s == "NaN") v = std::numeric_limits<F>::quiet_NaN();
            else if (s == "Infinity") v = std::numeric_limits<F>::infinity();
            else if (s == "-Infinity") v = -std::numeric_limits<F>::infinity();
            else save_detail::Bad("a number", kind);
        } else {
            save_detail::Bad("a number", kind);
        }
    }
};

template <>
struct SaveCodec<std::string> {
    static void Write(std::string& out, const std::string& v) { save_detail::WriteString(out, v); }
    static void Read(SaveReader& r, std::string& v) {
        const auto kind = r.Peek();
        if (kind != SaveReader::Kind::String) save_detail::Bad("a text", kind);
        v.assign(r.ReadString());
    }
};

template <class E>
struct SaveCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using U = std::underlying_type_t<E>;
    static void Write(std::string& out, E v) { save_detail::WriteInt(out, static_cast<U>(v)); }
    static void Read(SaveReader& r, E& v) { v = static_cast<E>(save_detail::ReadInt<U>(r)); }
};

template <class T>
struct SaveCodec<std::optional<T>> {
    static void Write(std::string& out, const std::optional<T>& v) {
        if (v) SaveWrite(out, *v);
        else out += "null";
    }
    static void Read(SaveReader& r, std::optional<T>& v) {
        if (r.Peek() == SaveReader::Kind::Null) {
            r.ReadNull();
            v.reset();
            return;
        }
        T t{};
        SaveReadValue(r, t);
        v = std::move(t);
    }
};

template <class T>
struct SaveCodec<std::shared_ptr<T>> {
    static void Write(std::string& out, const std::shared_ptr<T>& v) {
        if (v) SaveWrite(out, *v);
        else out += "null";
    }
    static void Read(SaveReader& r, std::shared_ptr<T>& v) {
        if (r.Peek() == SaveReader::Kind::Null) {
            r.ReadNull();
            v.reset();
            return;
        }
        auto t = std::make_shared<T>();
        SaveReadValue(r, *t);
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
    static void Read(SaveReader& r, std::vector<T>& v) {
        const auto kind = r.Peek();
        if (kind != SaveReader::Kind::Array) save_detail::Bad("a list", kind);
        std::vector<T> out;
        if (r.BeginArray()) {
            size_t i = 0;
            do {
                T t{};
                try {
                    SaveReadValue(r, t);
                } catch (SaveValueError& err) {
                    err.Prefix("[" + std::to_string(i) + "]");
                    throw;
                }
                out.push_back(std::move(t));
                ++i;
            } while (r.MoreItems());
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
    static std::string Decode(std::string_view s) { return std::string(s); }
};

template <class I>
struct SaveKeyCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static std::string Encode(I k) { return std::to_string(k); }
    static I Decode(std::string_view s) {
        I k{};
        if (!save_detail::ParseKeyInt(s, k))
            throw SaveValueError({}, "map key \"" + std::string(s) + "\" is not an integer");
        return k;
    }
};

template <class E>
struct SaveKeyCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using U = std::underlying_type_t<E>;
    static std::string Encode(E k) { return SaveKeyCodec<U>::Encode(static_cast<U>(k)); }
    static E Decode(std::string_view s) { return static_cast<E>(SaveKeyCodec<U>::Decode(s)); }
};

template <class K, class V, class H>
struct SaveCodec<OrderedMap<K, V, H>> {
    static void Write(std::string& out, const OrderedMap<K, V, H>& m) {
        out += '{';
        bool first = true;
        for (const auto& [k, v] : m) {
            if (!first) out += ',';
            first = false;
            if constexpr (std::is_same_v<K, std::string>) {
                save_detail::WriteString(out, k);
                out += ':';
            } else {
                using U = std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>;
                out += '"';
                save_detail::WriteInt(out, static_cast<typename U::type>(k));
                out += "\":";
            }
            SaveWrite(out, v);
        }
        out += '}';
    }
    static void Read(SaveReader& r, OrderedMap<K, V, H>& m) {
        const auto kind = r.Peek();
        if (kind != SaveReader::Kind::Object) save_detail::Bad("a dictionary", kind);
        OrderedMap<K, V, H> out;
        if (r.BeginObject()) do {
                const std::string_view name = r.ReadKey();
                K k;
                try {
                    k = SaveKeyCodec<K>::Decode(name);
                } catch (SaveValueError& err) {
                    err.Prefix(name);
                    throw;
                }
                V v{};
                try {
                    SaveReadValue(r, v);  // may reuse the buffer that held the name
                } catch (SaveValueError& err) {
                    err.Prefix(SaveKeyCodec<K>::Encode(k));
                    throw;
                }
                out.insert_or_assign(k, std::move(v));
            } while (r.MoreMembers());
        m = std::move(out);
    }
};

template <SaveRecord T>
struct SaveCodec<T> {
    static void Write(std::string& out, const T& r) {
        out += '{';
        [&]<size_t... I>(std::index_sequence<I...>) {
            ((out += I == 0 ? "\"" : ",\"", out += kNames[I], out += "\":", SaveWrite(out, r.*(std::get<I>(kFields).member))),
             ...);  // field names are identifiers: nothing to escape
        }(std::make_index_sequence<kCount>{});
        out += '}';
    }
    // Fields are looked up by name; the one after the last field read is tried
    // first, since a record reads back in the order it was written.
    static void Read(SaveReader& r, T& rec) {
        const auto kind = r.Peek();
        if (kind != SaveReader::Kind::Object) save_detail::Bad("a record", kind);
        if (!r.BeginObject()) return;
        size_t next = 0;
        do {
            const std::string_view name = r.ReadKey();
            size_t i = next < kCount && kNames[next] == name ? next : Find(name);
            if (i == kCount) {
                r.Skip();  // a field this version does not know
                continue;
            }
            ReadField(r, rec, i, std::make_index_sequence<kCount>{});
            next = i + 1;
        } while (r.MoreMembers());
    }

private:
    static constexpr auto kFields = T::SaveFields();
    static constexpr size_t kCount = std::tuple_size_v<decltype(kFields)>;
    static constexpr auto kNames = std::apply(
        [](const auto&... f) { return std::array<std::string_view, kCount>{std::string_view(f.name)...}; }, kFields);
    static_assert(save_detail::UniqueNames(kNames), "two fields of a record have one saved name");

    static size_t Find(std::string_view name) {
        for (size_t i = 0; i < kCount; ++i)
            if (kNames[i] == name) return i;
        return kCount;
    }
    template <size_t... I>
    static void ReadField(SaveReader& r, T& rec, size_t i, std::index_sequence<I...>) {
        (void)((i == I ? (ReadOne<I>(r, rec), true) : false) || ...);
    }
    template <size_t I>
    static void ReadOne(SaveReader& r, T& rec) {
        try {
            SaveReadValue(r, rec.*(std::get<I>(kFields).member));
        } catch (SaveValueError& err) {
            err.Prefix(kNames[I]);
            throw;
        }
    }
};

}  // namespace engine
