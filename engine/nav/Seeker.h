#pragma once
// The path seeker of an object: it takes one request at a time and answers it
// through its completion callbacks, on the main thread, never inside the call
// that made the request. A request made in frame N is searched and delivered
// in the seeker's own update of the first frame after N (seekers update before
// other components), so every answer arrives in the update pass of a later frame.
//
//     seeker->pathCallback.Add(engine::Delegate<const engine::PathPtr&>::Bind(this, &Mover::OnPath));
//     seeker->StartPath(from, to);
//
// A new request cancels the one pending: a cancelled path is marked failed
// ("Canceled") and never delivered. The seeker searches the scene's NavGraph
// (the one set in `graph`, else the first active one in its world, looked for
// again when objects have come or gone since); without any, a path is the
// straight line.
#include <functional>
#include <string_view>

#include "engine/nav/NavGraph.h"
#include "engine/nav/Path.h"
#include "engine/object/Component.h"
#include "engine/util/Delegate.h"

namespace engine {

class Seeker : public Component {
public:
    static constexpr std::string_view kTypeName = "Seeker";
    // Before every other component, so that answers are in place for their updates.
    static constexpr int kExecutionOrder = -30000;
    static void Describe(Schema& s) { s.Field("graph", &Seeker::graph); }

    // Completion callbacks, run in order with the returned path.
    MulticastDelegate<const PathPtr&> pathCallback;
    // The graph to search; none: the first NavGraph of the world, looked up once.
    Ref<NavGraph> graph;

    // The point a request starts from, given the requested start; it dies with
    // its owner (then requests start where they are asked to).
    void SetStartPointAdjuster(const Object* owner, std::function<Vector3(Vector3)> adjuster);

    // A new point-to-point request (the start passed through the adjuster).
    PathPtr StartPath(Vector3 start, Vector3 end);
    // Starts a prepared path (state Created); others are refused with false.
    bool StartPath(const PathPtr& path);
    // Drops the pending request, if any; it is never delivered.
    void CancelCurrentPathRequest();
    // The path of the latest request (pending or answered).
    const PathPtr& GetCurrentPath() const { return current_; }
    // No request is pending.
    bool IsDone() const { return !pending_; }

protected:
    void Update() override;
    void OnDestroy() override { CancelCurrentPathRequest(); }

private:
    void Queue(const PathPtr& path);
    const NavGraph* Graph();

    PathPtr current_;
    PathPtr pending_;
    uint64_t requestFrame_ = 0;
    std::function<Vector3(Vector3)> adjuster_;
    std::weak_ptr<const void> adjusterLife_;
    bool hasAdjuster_ = false;
    uint64_t searchedAt_ = 0;  // the world's layout revision at the last look for a graph
};

}  // namespace engine
