#pragma once
// The agents' path cache: paths by quantised start and end point (half-unit
// cells), shared by every agent that travels between the same cells. It lives
// for the whole run and is never cleared.
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "core/VoSingleton.h"
#include "engine/nav/Path.h"
#include "engine/object/Math.h"

namespace VoWork {

struct Vector3Int {
    int x = 0, y = 0, z = 0;
    bool operator==(const Vector3Int&) const = default;
};

struct Vector3IntHash {
    size_t operator()(const Vector3Int& v) const {
        uint64_t h = static_cast<uint32_t>(v.x);
        h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(v.y);
        h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(v.z);
        return static_cast<size_t>(h ^ (h >> 29));
    }
};

class VoPathCache : public VoSingleton<VoPathCache> {
    SG_VO_SINGLETON(VoPathCache);

public:
    static constexpr std::string_view kTypeName = "VoWork.VoPathCache";

    using Inner = std::unordered_map<Vector3Int, engine::PathPtr, Vector3IntHash>;
    std::unordered_map<Vector3Int, Inner, Vector3IntHash> PathDic;

    bool HasPathCache(engine::Vector3 start, engine::Vector3 end) const;
    engine::PathPtr GetPath(engine::Vector3 start, engine::Vector3 end) const;
    // Stores the path unless one is stored for the pair already.
    void CachePath(engine::Vector3 start, engine::Vector3 end, const engine::PathPtr& path);

    static float Float2(float v);
    static int Float2Int2(float v);
    static Vector3Int Vector3Float2(engine::Vector3 v);
    static Vector3Int Vector3Int100(engine::Vector3 v) { return Vector3Float2(v); }

private:
    VoPathCache() = default;
};

}  // namespace VoWork
