#pragma once
// A dictionary that a field serializer can store: before storing, its pairs are
// mirrored into two parallel lists; after loading, the lists are read back.
#include <algorithm>
#include <vector>

#include "engine/util/OrderedMap.h"

template <class TKey, class TValue>
class EngineSerializedDictionary : public engine::OrderedMap<TKey, TValue> {
public:
    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    // A key that occurs twice keeps its last value; the surplus of the longer
    // list is ignored.
    void OnAfterDeserialize() {
        this->clear();
        const size_t n = std::min(keyData.size(), valueData.size());
        for (size_t i = 0; i < n; ++i) (*this)[keyData[i]] = valueData[i];
    }

protected:
    EngineSerializedDictionary() = default;
};

template <class TKey, class TValue>
class SerializableDictionary : public EngineSerializedDictionary<TKey, TValue> {};
