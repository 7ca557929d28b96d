/*
 * Builds path requests and walks a list of corners by distance. SetPath derives two tables from
 * the corners, the distance at which each corner lies and the unit direction of each segment.
 * SetDistance then keeps the index of the segment under the current distance, and position,
 * tangent and the corners ahead are read through that index. Later moves go through SetDistance,
 * so distance and index stay in step.
 */
#include "engine/nav/Path.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Path> Path::Construct(Vector3 start, Vector3 end) {
    auto p = std::make_shared<Path>();
    p->startPoint = start;
    p->endPoint = end;
    return p;
}

void Path::Fail(std::string reason) {
    error = true;
    errorLog = std::move(reason);
}

void PathInterpolator::SetPath(const std::vector<Vector3>* corners) {
    corners_.clear();
    starts_.clear();
    tangents_.clear();
    total_ = 0;
    distance_ = 0;
    segment_ = 0;
    if (!corners || corners->empty()) return;
    corners_ = *corners;
    starts_.reserve(corners_.size());
    starts_.push_back(0);
    tangents_.reserve(corners_.size());
    for (size_t i = 1; i < corners_.size(); ++i) {
        // Corners (0,0,0), (3,0,0), (3,0,4) give starts_ 0, 3, 7 and two tangents, (1,0,0) and
        // (0,0,1): one start per corner, one tangent fewer.
        total_ += Vector3::Distance(corners_[i - 1], corners_[i]);
        starts_.push_back(total_);
        const Vector3 d = corners_[i] - corners_[i - 1];
        const float m = d.magnitude();
        tangents_.push_back(m > 0 ? d / m : Vector3{});
    }
    // Steps over zero-length segments at the front, so the tangent has a direction from the
    // beginning.
    SetDistance(0);
}

// Searches from the previous segment, so small moves take few steps. With starts 0, 3, 7, d = 3
// selects segment 1 and d = 2 goes back to segment 0; a d outside the path stays on the first or
// last segment.
void PathInterpolator::SetDistance(float d) {
    distance_ = d;
    if (corners_.size() < 2) {
        segment_ = 0;
        return;
    }
    // The last segment that starts at or before d (zero-length segments are passed over).
    size_t s = segment_;
    while (s + 2 < corners_.size() && starts_[s + 1] <= d) ++s;
    while (s > 0 && starts_[s] > d) --s;
    segment_ = s;
}

Vector3 PathInterpolator::position() const {
    if (corners_.empty()) return {};
    if (corners_.size() == 1) return corners_[0];
    const float len = starts_[segment_ + 1] - starts_[segment_];
    // The clamp holds the position at the path's ends when the distance lies beyond them.
    const float t = len > 0 ? std::clamp((distance_ - starts_[segment_]) / len, 0.0f, 1.0f) : 1.0f;
    return Vector3::Lerp(corners_[segment_], corners_[segment_ + 1], t);
}

Vector3 PathInterpolator::tangent() const { return corners_.size() < 2 ? Vector3{} : tangents_[segment_]; }

float PathInterpolator::remainingDistance() const { return std::max(0.0f, total_ - distance_); }

// Projects the point onto each segment and keeps the nearest hit; a tie keeps the earlier segment.
// On the corners (0,0,0), (3,0,0), (3,0,4), the point (5,0,2) is 8 (squared) from the first
// segment and 4 from the second at t = 0.5, so the distance becomes 3 + 0.5 * 4 = 5.
void PathInterpolator::MoveToClosestPoint(Vector3 point) {
    if (corners_.size() < 2) {
        SetDistance(0);
        return;
    }
    float best = -1, bestAt = 0;
    for (size_t i = 0; i + 1 < corners_.size(); ++i) {
        const Vector3 a = corners_[i], ab = corners_[i + 1] - corners_[i];
        const float len2 = Vector3::Dot(ab, ab);
        const float t = len2 > 0 ? std::clamp(Vector3::Dot(point - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        const Vector3 q = a + ab * t;
        const float d2 = Vector3::Dot(point - q, point - q);
        if (best < 0 || d2 < best) {
            best = d2;
            bestAt = starts_[i] + t * (starts_[i + 1] - starts_[i]);
        }
    }
    SetDistance(bestAt);
}

void PathInterpolator::GetRemainingPath(std::vector<Vector3>& buffer) const {
    buffer.clear();
    if (corners_.empty()) return;
    // At the end of the path the position equals the last corner, so the buffer then holds that
    // point twice.
    buffer.push_back(position());
    for (size_t i = segment_ + 1; i < corners_.size(); ++i) buffer.push_back(corners_[i]);
}

}  // namespace engine
