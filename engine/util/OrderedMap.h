/*
 * Stores the pairs in a vector and keeps a hash index from each key to its position there. Lookups
 * go through the index and then into the vector, and iteration walks the vector alone. Every
 * change must update both, so that index_[items_[i].first] equals i for each entry. Iterators,
 * pointers and references are the vector's own: adding or erasing can invalidate them.
 */
#pragma once
// A dictionary that walks its entries in insertion order. Assigning to an
// existing key keeps its place; erasing and re-adding a key moves it last.
#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> init) {
        // For a repeated key the last value wins but the first position stays.
        for (const auto& kv : init) insert_or_assign(kv.first, kv.second);
    }

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() { items_.clear(); index_.clear(); }
    void reserve(size_t n) { items_.reserve(n); index_.reserve(n); }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    bool contains(const K& key) const { return index_.count(key) != 0; }
    size_t count(const K& key) const { return index_.count(key); }

    iterator find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? items_.end() : items_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? items_.end() : items_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }

    V& at(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("OrderedMap::at: key not found");
        return items_[it->second].second;
    }
    const V& at(const K& key) const {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("OrderedMap::at: key not found");
        return items_[it->second].second;
    }

    // Pointer to the value, or null when the key is absent.
    V* get(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    const V* get(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }

    // An absent key is added with a value-initialized V; use get or find to look without adding.
    V& operator[](const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return items_[it->second].second;
        // The size before the append is the new entry's position, so it is recorded before the
        // vector grows.
        index_.emplace(key, items_.size());
        items_.emplace_back(key, V{});
        return items_.back().second;
    }

    // Adds the pair when the key is absent; returns whether it was added.
    bool insert(const K& key, V value) {
        // An existing value is left as it was, unlike in insert_or_assign.
        if (contains(key)) return false;
        index_.emplace(key, items_.size());
        items_.emplace_back(key, std::move(value));
        return true;
    }

    void insert_or_assign(const K& key, V value) {
        auto it = index_.find(key);
        if (it != index_.end()) {
            items_[it->second].second = std::move(value);
            return;
        }
        index_.emplace(key, items_.size());
        items_.emplace_back(key, std::move(value));
    }

    // Returns the number of entries removed (0 or 1).
    size_t erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return 0;
        // The position is copied out because erasing the index entry invalidates `it`.
        size_t pos = it->second;
        index_.erase(it);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(pos));
        // Entries behind the gap moved down by one and must be renumbered: erasing a from a, b, c
        // changes b from 1 to 0 and c from 2 to 1. The cost grows with the number of entries
        // behind the erased one.
        for (size_t i = pos; i < items_.size(); ++i) index_[items_[i].first] = i;
        return 1;
    }

    // Order counts: the same pairs inserted in a different order compare unequal.
    bool operator==(const OrderedMap& other) const { return items_ == other.items_; }

private:
    std::vector<value_type> items_;
    std::unordered_map<K, size_t, Hash> index_;
};

}  // namespace engine
