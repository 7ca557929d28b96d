#pragma once
// The ROWPAK table file: type codes, the bounds-checked reader, and the field
// declarations through which every row class is read, written, dumped and checked.
//
// Every length read from the file is checked against the current bound (the row's
// end, or the file's end) before anything is allocated or read, so no input can
// make the reader read outside the buffer, loop without consuming bytes, or
// allocate more than a small constant per byte of the file.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace RowPakSpace {

enum class FieldType : std::uint16_t {
    None = 0,
    Int16 = 1,
    Int32 = 2,
    Int64 = 3,
    UInt16 = 4,
    UInt32 = 5,
    UInt64 = 6,
    Float = 7,
    String = 8,
    Bool = 9,
    Enum = 10,
    Struct = 11,
};

// Added to an element's code for a repeated field; 111 is a list of structures.
inline constexpr std::uint16_t kRepeatedBase = 100;
inline constexpr std::uint16_t kStructList = 111;

constexpr std::uint32_t MakeTag(std::uint16_t typeCode, std::uint16_t index) {
    return (static_cast<std::uint32_t>(typeCode) << 16) | index;
}
// A table block at the top level: a list of structures under index 0.
inline constexpr std::uint32_t kTableTag = MakeTag(kStructList, 0);
inline constexpr std::string_view kMagic = "ROWPAK";
inline constexpr std::uint32_t kVersion = 4;

// A read failure; the message is one of the four below.
class RowPakError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
inline constexpr const char* kErrInvalidFile = "Invalid rowpak file";
inline constexpr const char* kErrInvalidVersion = "Invalid rowpak version";
inline constexpr const char* kErrOutOfBound = "Out of struct bound";
inline constexpr const char* kErrInvalidTag = "Invalid tag type";

// ---- Field types ---------------------------------------------------------

template <class T>
struct IsList : std::false_type {};
template <class E>
struct IsList<std::vector<E>> : std::true_type {
    using Element = E;
};

// The file's type code of a scalar field type.
template <class T>
constexpr std::uint16_t ScalarCode() {
    if constexpr (std::is_same_v<T, bool>) return 9;
    else if constexpr (std::is_enum_v<T>) {
        static_assert(sizeof(T) == 4, "enumerations are stored as 32-bit values");
        return 10;
    } else if constexpr (std::is_same_v<T, std::int16_t>) return 1;
    else if constexpr (std::is_same_v<T, std::int32_t>) return 2;
    else if constexpr (std::is_same_v<T, std::int64_t>) return 3;
    else if constexpr (std::is_same_v<T, std::uint16_t>) return 4;
    else if constexpr (std::is_same_v<T, std::uint32_t>) return 5;
    else if constexpr (std::is_same_v<T, std::uint64_t>) return 6;
    else if constexpr (std::is_same_v<T, float>) return 7;
    else if constexpr (std::is_same_v<T, std::string>) return 8;
    else static_assert(sizeof(T) == 0, "type has no rowpak code");
}

// The type code that a field of type T carries in its tags.
template <class T>
constexpr std::uint16_t TypeCodeOf() {
    if constexpr (IsList<T>::value) return kRepeatedBase + ScalarCode<typename IsList<T>::Element>();
    else return ScalarCode<T>();
}

// One declared field of a row class: its index, its name and its member.
template <class Row, class T>
struct RowField {
    using RowType = Row;
    using ValueType = T;
    std::uint16_t index;
    std::string_view name;
    T Row::*member;

    constexpr std::uint32_t Tag() const { return MakeTag(TypeCodeOf<T>(), index); }
};

// Calls f(field) for every declared field of Row, in declaration order.
template <class Row, class F>
constexpr void ForEachField(F&& f) {
    std::apply([&](const auto&... field) { (f(field), ...); }, Row::Fields());
}

template <class Row>
constexpr std::size_t FieldCount() {
    return std::tuple_size_v<decltype(Row::Fields())>;
}

// The field index is the position in the declaration order.
template <class Row>
constexpr bool FieldsAreInOrder() {
    bool ok = true;
    std::uint16_t expected = 0;
    ForEachField<Row>([&](const auto& field) { ok = ok && field.index == expected++; });
    return ok;
}

// ---- Reader --------------------------------------------------------------

class TableReader {
public:
    // A reader over a whole file: position 0, bound at the file's end.
    explicit TableReader(std::span<const std::uint8_t> bytes);
    // A reader for one row: same bytes and position, bound at `end`. The bound may
    // lie past the file's end (a row's size word is not trusted); every read is
    // checked against both.
    TableReader(TableReader& parent, std::size_t end);
    TableReader(const TableReader&) = delete;
    TableReader& operator=(const TableReader&) = delete;

    std::size_t Position() const { return *pos_; }
    std::size_t End() const { return end_; }

    void ReadHeader();

    // False, consuming nothing, when fewer than 4 bytes remain before the bound.
    bool ReadTag(std::uint32_t& tag);

    std::uint8_t ReadUInt8();
    std::uint16_t ReadUInt16();
    std::uint32_t ReadUInt32();
    std::uint64_t ReadUInt64();
    float ReadFloat() { return std::bit_cast<float>(ReadUInt32()); }
    std::string ReadString();

    // Reads one value of a field's type (or appends one element to a list field).
    template <class T>
    void Read(T& field);

    // Skips the value that follows a tag, by the tag's type code.
    void Skip(std::uint32_t tag);

    // Reads a list of structures (count, then size + fields per row) into a row list.
    template <class Row>
    void ReadStructList(std::vector<Row>& list);

    // Moves forward by n bytes, checked like a value.
    void Advance(std::size_t n) {
        Need(n);
        *pos_ += n;
    }

private:
    // Throws unless n bytes can be read at the position.
    void Need(std::size_t n) const {
        const std::size_t pos = *pos_;
        if (pos > limit_ || n > limit_ - pos) throw RowPakError(kErrOutOfBound);
    }
    template <class T>
    T ReadScalar();

    std::span<const std::uint8_t> bytes_;
    std::size_t ownPos_ = 0;
    std::size_t* pos_;
    std::size_t end_;    // the row's or the file's bound
    std::size_t limit_;  // min(end_, file size)
};

template <class T>
T TableReader::ReadScalar() {
    if constexpr (std::is_same_v<T, bool>) return ReadUInt8() != 0;
    else if constexpr (std::is_enum_v<T>) return static_cast<T>(static_cast<std::int32_t>(ReadUInt32()));
    else if constexpr (std::is_same_v<T, std::string>) return ReadString();
    else if constexpr (std::is_same_v<T, float>) return ReadFloat();
    else if constexpr (sizeof(T) == 2) return static_cast<T>(ReadUInt16());
    else if constexpr (sizeof(T) == 4) return static_cast<T>(ReadUInt32());
    else {
        static_assert(sizeof(T) == 8);
        return static_cast<T>(ReadUInt64());
    }
}

template <class T>
void TableReader::Read(T& field) {
    if constexpr (IsList<T>::value) field.push_back(ReadScalar<typename IsList<T>::Element>());
    else field = ReadScalar<T>();
}

// Reads one row's field records up to its bound; records of other tags are
// skipped, so a single field written twice keeps the later value.
template <class Row>
void DeserializeRow(Row& row, TableReader& reader) {
    std::uint32_t tag = 0;
    while (reader.ReadTag(tag)) {
        const bool matched = std::apply(
            [&](const auto&... field) {
                return ((field.Tag() == tag && (reader.Read(row.*(field.member)), true)) || ...);
            },
            Row::Fields());
        if (!matched) reader.Skip(tag);
    }
}

template <class Row>
void TableReader::ReadStructList(std::vector<Row>& list) {
    const std::uint32_t count = ReadUInt32();
    // Each row takes at least its 4-byte size word, so the file bounds the count.
    const std::size_t remaining = limit_ - *pos_;
    list.reserve(list.size() + std::min<std::size_t>(count, remaining / 4));
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t size = ReadUInt32();
        Row row{};
        {
            TableReader rowReader(*this, *pos_ + size);
            row.Deserialize(rowReader);
        }
        list.push_back(std::move(row));
    }
}

}  // namespace RowPakSpace

// Declares a row class from one list of fields X(index, name, type): the public
// members with their defaults, the table name, the field table and Deserialize.
#define ROWPAK_MEMBER_(index, name, type) type name{};
#define ROWPAK_FIELD_(index, name, type) ::RowPakSpace::RowField<Self_, type>{index, #name, &Self_::name},
#define ROWPAK_ROW(Class, FIELDS)                                                      \
    struct Class {                                                                     \
        FIELDS(ROWPAK_MEMBER_)                                                         \
        static constexpr std::string_view kTableName = #Class;                         \
        static constexpr auto Fields() {                                               \
            using Self_ = Class;                                                       \
            return std::tuple{FIELDS(ROWPAK_FIELD_)};                                  \
        }                                                                              \
        void Deserialize(::RowPakSpace::TableReader& reader) {                         \
            ::RowPakSpace::DeserializeRow(*this, reader);                              \
        }                                                                              \
    };                                                                                 \
    static_assert(::RowPakSpace::FieldsAreInOrder<Class>(), #Class ": field indexes must count from 0")

namespace RowPakSpace {
// The names of an enumeration's values, for the tools; ROWPAK_ENUM declares it.
template <class E>
struct RowEnum;
}  // namespace RowPakSpace

#define ROWPAK_ENUM_VALUE_(name, value) name = value,
#define ROWPAK_ENUM_NAME_(name, value) ::std::pair<::std::string_view, int>{#name, value},
// Declares an enumeration from one list X(name, value), with its RowEnum names.
#define ROWPAK_ENUM(Enum, VALUES)                                              \
    enum class Enum : int { VALUES(ROWPAK_ENUM_VALUE_) };                      \
    template <>                                                                \
    struct RowEnum<Enum> {                                                     \
        static constexpr std::string_view kName = #Enum;                       \
        static constexpr std::array kValues{VALUES(ROWPAK_ENUM_NAME_)};        \
    }
