#pragma once
// Writes the ROWPAK layout: the packer's output and the tables that tests build.
// The raw pieces are public so tests can also build damaged files.
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "data/config/RowPak.h"

namespace RowPakSpace {

class Table;

class RowPakWriter {
public:
    RowPakWriter& UInt8(std::uint8_t v) {
        bytes_.push_back(v);
        return *this;
    }
    RowPakWriter& UInt16(std::uint16_t v) {
        for (int i = 0; i < 2; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    RowPakWriter& UInt32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    RowPakWriter& UInt64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    RowPakWriter& Float(float v) { return UInt32(std::bit_cast<std::uint32_t>(v)); }
    RowPakWriter& Text(std::string_view text) {
        UInt32(static_cast<std::uint32_t>(text.size()));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }
    RowPakWriter& Raw(std::span<const std::uint8_t> raw) {
        bytes_.insert(bytes_.end(), raw.begin(), raw.end());
        return *this;
    }
    RowPakWriter& Header(std::uint32_t version = kVersion) { return Text(kMagic).UInt32(version); }

    // One value of a field's type, without its tag; a list writes nothing here.
    template <class T>
    RowPakWriter& Value(const T& v) {
        if constexpr (std::is_same_v<T, bool>) return UInt8(v ? 1 : 0);
        else if constexpr (std::is_enum_v<T>) return UInt32(static_cast<std::uint32_t>(v));
        else if constexpr (std::is_same_v<T, std::string>) return Text(v);
        else if constexpr (std::is_same_v<T, float>) return Float(v);
        else if constexpr (sizeof(T) == 2) return UInt16(static_cast<std::uint16_t>(v));
        else if constexpr (sizeof(T) == 4) return UInt32(static_cast<std::uint32_t>(v));
        else return UInt64(static_cast<std::uint64_t>(v));
    }

    // The records of one field: tag and value, or one record per list element.
    template <class Field>
    RowPakWriter& FieldRecords(const Field& field, const typename Field::ValueType& v) {
        using T = typename Field::ValueType;
        if constexpr (IsList<T>::value) {
            for (const auto& element : v) {
                UInt32(field.Tag());
                Value(static_cast<typename IsList<T>::Element>(element));
            }
        } else {
            UInt32(field.Tag());
            Value(v);
        }
        return *this;
    }

    // A row's field records, every field in declaration order.
    template <class Row>
    RowPakWriter& RowFields(const Row& row) {
        ForEachField<Row>([&](const auto& field) { FieldRecords(field, row.*(field.member)); });
        return *this;
    }

    // A row as a list element: its byte size, then its field records.
    template <class Row>
    RowPakWriter& RowElement(const Row& row) {
        RowPakWriter body;
        body.RowFields(row);
        UInt32(static_cast<std::uint32_t>(body.bytes_.size()));
        return Raw(body.bytes_);
    }

    // A top-level table block.
    template <class Row>
    RowPakWriter& TableBlock(std::string_view name, std::span<const Row> rows) {
        UInt32(kTableTag).Text(name).UInt32(static_cast<std::uint32_t>(rows.size()));
        for (const Row& row : rows) RowElement(row);
        return *this;
    }
    template <class Row>
    RowPakWriter& TableBlock(std::span<const Row> rows) {
        return TableBlock(Row::kTableName, rows);
    }
    template <class Row>
    RowPakWriter& TableBlock(const std::vector<Row>& rows) {
        return TableBlock(Row::kTableName, std::span<const Row>(rows));
    }

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// A whole file: the header and one block per table, all 26 in packing order
// (an empty table gets an empty block).
std::vector<std::uint8_t> WriteTableFile(const Table& table);

}  // namespace RowPakSpace
