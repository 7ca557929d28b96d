#pragma once
// Paths and their interpolation.
//
// A Path is one request's answer: its corner points from the start to the end,
// an error flag, and the state it went through (created, queued, processing,
// waiting to be returned, returned). Paths are shared (an agent's path cache
// hands one object to every agent that travels between the same places), so
// they are held by std::shared_ptr and their corners may be edited in place.
//
// A PathInterpolator walks a list of corners by distance: the position and
// unit tangent at the distance travelled, the distance left, the closest point
// of the path to a given point, and the corners still ahead.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Math.h"

namespace engine {

enum class PathState { Created = 0, PathQueue = 1, Processing = 2, ReturnQueue = 3, Returned = 4 };

// Only point-to-point paths are searched here; the kind lets a user refuse others.
enum class PathKind { PointToPoint = 0, Other = 1 };

class Path {
public:
    // A new point-to-point path, not yet started.
    static std::shared_ptr<Path> Construct(Vector3 start, Vector3 end);

    Vector3 startPoint;
    Vector3 endPoint;
    // The corners, start first. Empty until the path is returned (or on an error).
    std::vector<Vector3> vectorPath;
    bool error = false;
    std::string errorLog;
    PathState state = PathState::Created;
    PathKind kind = PathKind::PointToPoint;

    bool IsDone() const { return state == PathState::Returned; }
    bool IsPointToPoint() const { return kind == PathKind::PointToPoint; }
    // Marks the path failed with a reason.
    void Fail(std::string reason);
};

using PathPtr = std::shared_ptr<Path>;

class PathInterpolator {
public:
    // Takes a copy of the corners; none (or an empty list) leaves it without a path.
    void SetPath(const std::vector<Vector3>* corners);
    void SetPath(const std::vector<Vector3>& corners) { SetPath(&corners); }
    void ClearPath() { SetPath(nullptr); }
    bool valid() const { return !corners_.empty(); }

    Vector3 position() const;
    // Unit direction of the segment at the position; zero on a path without length.
    Vector3 tangent() const;
    Vector3 endPoint() const { return valid() ? corners_.back() : Vector3{}; }

    // Distance travelled from the first corner; may run past the end.
    float distance() const { return distance_; }
    void SetDistance(float d);
    // Distance left to the end, never below 0. Setting it moves the position.
    float remainingDistance() const;
    void SetRemainingDistance(float d) { SetDistance(total_ - d); }
    float totalDistance() const { return total_; }

    // Moves to the point of the path closest to `point`.
    void MoveToClosestPoint(Vector3 point);
    // Clears `buffer`, then the position and the corners still ahead of it.
    void GetRemainingPath(std::vector<Vector3>& buffer) const;

private:
    std::vector<Vector3> corners_;
    std::vector<float> starts_;  // distance from the first corner to each corner
    std::vector<Vector3> tangents_;  // unit direction of each segment, asked every frame
    float total_ = 0;
    float distance_ = 0;
    size_t segment_ = 0;  // index of the corner that starts the current segment
};

}  // namespace engine
