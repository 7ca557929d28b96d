/*
 * Plays one box opening: the sound, then the kind's skeleton data, then the animation with the
 * caller's callback hung on its end. Without a skeleton only the sound plays and the callback is
 * dropped.
 */
#include "world/ChestOpenEffect.h"

#include "core/DorvTool.h"
#include "engine/util/Log.h"

void ChestOpenEffect::ShowEffect(int index, engine::Delegate<> callback) {
    DorvTool::PlaySound(120);
    engine::ui::SkeletonGraphic* graphic = mSkeleton.Get();
    if (!graphic) return;
    if (handler_) graphic->Complete.Remove(handler_);
    handler_ = {};
    graphic->gameObject()->SetActive(true);
    if (index >= 1 && static_cast<size_t>(index) <= mSkeletonData.size())
        graphic->skeletonData = mSkeletonData[static_cast<size_t>(index - 1)];
    else
        engine::Log::Error("ChestOpenEffect: no animation data for box kind " + std::to_string(index), ToString());
    graphic->Initialize(true);
    graphic->SetAnimation(0, "open", false);
    handler_ = engine::Delegate<engine::ui::TrackEntry&>::Owned(
        this, ++shows_, [this, graphic, callback](engine::ui::TrackEntry&) {
            // Cleared before the callback, which may open the next box; clearing afterwards would
            // wipe that box's new handler.
            graphic->Complete.Remove(handler_);
            handler_ = {};
            callback();
        });
    graphic->Complete.Add(handler_);
}
