/*
 * Stores and finds paths in a two-level map, by start cell and then by end cell; storing and
 * reading use the same key conversion, and a lookup that misses adds nothing.
 */
#include "sim/agents/VoPathCache.h"

#include "engine/util/Numeric.h"

namespace VoWork {

float VoPathCache::Float2(float v) { return static_cast<float>(engine::TruncToInt(100 * v)) / 100; }

// Truncation goes toward zero: 1.3 gives 2 and 1.6 gives 3, but -0.4 and 0.4 both give 0, so cell
// 0 is twice as wide as the others.
int VoPathCache::Float2Int2(float v) { return engine::TruncToInt(2 * v); }

Vector3Int VoPathCache::Vector3Float2(engine::Vector3 v) { return {Float2Int2(v.x), Float2Int2(v.y), Float2Int2(v.z)}; }

bool VoPathCache::HasPathCache(engine::Vector3 start, engine::Vector3 end) const {
    auto outer = PathDic.find(Vector3Float2(start));
    return outer != PathDic.end() && outer->second.count(Vector3Float2(end)) != 0;
}

engine::PathPtr VoPathCache::GetPath(engine::Vector3 start, engine::Vector3 end) const {
    auto outer = PathDic.find(Vector3Float2(start));
    if (outer == PathDic.end()) return nullptr;
    auto inner = outer->second.find(Vector3Float2(end));
    return inner == outer->second.end() ? nullptr : inner->second;
}

void VoPathCache::CachePath(engine::Vector3 start, engine::Vector3 end, const engine::PathPtr& path) {
    PathDic[Vector3Float2(start)].emplace(Vector3Float2(end), path);
}

}  // namespace VoWork
