#pragma once
// The box-opening animation of the part market's card draw: the skeletal
// animation of the box kind (1 free, 2 junior, 3 middle, 4 senior) plays "open"
// once, and the callback runs when it has completed. At most one completion is
// pending: a box opened again before the last one finished replaces it, so the
// earlier callback never runs on the later animation.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/Skeleton.h"
#include "engine/util/Delegate.h"

class ChestOpenEffect : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ChestOpenEffect";
    static void Describe(engine::Schema& s) {
        s.Field("mSkeleton", &ChestOpenEffect::mSkeleton).Field("mSkeletonData", &ChestOpenEffect::mSkeletonData);
    }

    engine::Ref<engine::ui::SkeletonGraphic> mSkeleton;
    // Box kind n at index n - 1.
    std::vector<std::shared_ptr<const engine::ui::SkeletonData>> mSkeletonData;

    void ShowEffect(int index, engine::Delegate<> callback);
    // Whether a completion is pending.
    bool HasPendingCompletion() const { return static_cast<bool>(handler_); }

private:
    engine::Delegate<engine::ui::TrackEntry&> handler_;
    uintptr_t shows_ = 0;
};
