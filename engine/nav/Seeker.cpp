/*
 * Holds at most one request and answers it in a later frame. Both StartPath forms end in Queue,
 * which stamps the frame; Update waits until the frame count passes that stamp, then searches and
 * runs the callbacks. pending_ marks outstanding work, while current_ keeps the latest path even
 * after it is answered or cancelled.
 */
#include "engine/nav/Seeker.h"

#include "engine/loop/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace engine {

void Seeker::SetStartPointAdjuster(const Object* owner, std::function<Vector3(Vector3)> adjuster) {
    adjuster_ = std::move(adjuster);
    hasAdjuster_ = static_cast<bool>(adjuster_);
    // Without an owner the token is empty and reads as expired, so the adjuster is never applied.
    adjusterLife_ = owner ? owner->LifeToken() : std::weak_ptr<const void>();
}

PathPtr Seeker::StartPath(Vector3 start, Vector3 end) {
    if (hasAdjuster_ && !adjusterLife_.expired()) start = adjuster_(start);
    PathPtr path = Path::Construct(start, end);
    Queue(path);
    return path;
}

bool Seeker::StartPath(const PathPtr& path) {
    if (!path || path->state != PathState::Created) return false;
    Queue(path);
    return true;
}

void Seeker::Queue(const PathPtr& path) {
    // Must come before pending_ is replaced, or the new path would be the one cancelled.
    CancelCurrentPathRequest();
    path->state = PathState::PathQueue;
    pending_ = path;
    current_ = path;
    requestFrame_ = Time::frameCount();
}

void Seeker::CancelCurrentPathRequest() {
    if (!pending_) return;
    pending_->Fail("Canceled");
    pending_->state = PathState::Returned;
    pending_.reset();
}

const NavGraph* Seeker::Graph() {
    if (graph) return graph.Get();
    // A world without a graph is searched again only once objects came or went,
    // not at every request of every agent.
    World* w = gameObject() ? gameObject()->world() : nullptr;
    if (w && w->layoutRevision() != searchedAt_) {
        // Stamped before the result is known, so a failed look is not repeated until the revision
        // changes.
        searchedAt_ = w->layoutRevision();
        graph = w->FindFirstComponent<NavGraph>();
    }
    return graph.Get();
}

void Seeker::Update() {
    if (!pending_ || Time::frameCount() <= requestFrame_) return;
    // Emptied before the callbacks run, so one that calls StartPath queues a fresh request instead
    // of cancelling the path being delivered.
    PathPtr path = std::move(pending_);
    pending_.reset();
    path->state = PathState::Processing;
    if (const NavGraph* g = Graph()) g->Search(*path);
    else path->vectorPath = {path->startPoint, path->endPoint};
    path->state = PathState::Returned;
    pathCallback.Prune();
    pathCallback.Invoke(path);
}

}  // namespace engine
