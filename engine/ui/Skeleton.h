#pragma once
// A stand-in for 2D skeletal animation on screens: named clips with durations,
// played on tracks, with completion events.
//
// SkeletonData is an asset: "<path>.skel", a JSON object
//     {"clips": {"green": 0.8, "open": 1.25}, "skins": ["free", "junior"]}
// SkeletonGraphic shows one: SetAnimation(track, name, loop) starts a clip on a
// track (replacing what played there); time runs on the scaled clock while the
// component is active. A clip that does not loop completes once at its end and
// stays on its last frame; a looping clip completes at the end of every loop.
// Complete handlers may add or remove handlers, themselves included, while
// they run (the run uses the list as it stood). An unknown clip name logs an
// error and plays nothing.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/util/Delegate.h"
#include "engine/util/OrderedMap.h"

namespace engine::ui {

class SkeletonData {
public:
    SkeletonData(std::string name, OrderedMap<std::string, float> clips, std::vector<std::string> skins = {})
        : name_(std::move(name)), clips_(std::move(clips)), skins_(std::move(skins)) {}
    const std::string& Name() const { return name_; }
    // Seconds; negative when there is no such clip.
    float Duration(std::string_view clip) const;
    const OrderedMap<std::string, float>& Clips() const { return clips_; }
    const std::vector<std::string>& Skins() const { return skins_; }

    static constexpr std::array<std::string_view, 1> kAssetExtensions{".skel"};
    static std::shared_ptr<const SkeletonData> DecodeAsset(const AssetFile& file);
    static std::shared_ptr<const SkeletonData> Parse(std::string name, std::string_view json, std::string* error);

private:
    std::string name_;
    OrderedMap<std::string, float> clips_;
    std::vector<std::string> skins_;
};

struct TrackEntry {
    int trackIndex = 0;
    std::string animation;
    float duration = 0;
    bool loop = false;
    float trackTime = 0;
    int completions = 0;
    bool done = false;  // a non-looping clip that reached its end
};

class SkeletonGraphic : public Graphic {
public:
    static constexpr std::string_view kTypeName = "UI.SkeletonGraphic";
    static void Describe(Schema& s) {
        Graphic::Describe(s);
        s.Field("skeletonData", &SkeletonGraphic::skeletonData)
            .Field("initialSkin", &SkeletonGraphic::initialSkin)
            .Field("startingAnimation", &SkeletonGraphic::startingAnimation)
            .Field("startingLoop", &SkeletonGraphic::startingLoop)
            .Field("timeScale", &SkeletonGraphic::timeScale);
    }

    SkeletonGraphic() { raycastTarget = false; }

    std::shared_ptr<const SkeletonData> skeletonData;
    std::string initialSkin;
    std::string startingAnimation;
    bool startingLoop = false;
    float timeScale = 1;

    // Clears the tracks and starts the starting animation again; with
    // `overwrite` also when it was initialised before.
    void Initialize(bool overwrite);
    bool isValid() const { return static_cast<bool>(skeletonData); }

    // Starts a clip on a track; null (with an error log) for an unknown clip.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    void ClearTrack(int track);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    // The clip on a track ("" when none), for front ends.
    std::string CurrentAnimation(int track = 0) const;

    MulticastDelegate<TrackEntry&> Complete;

    // Moves the tracks on by `seconds` (x timeScale); Update does it each frame.
    void Advance(float seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    bool initialized_ = false;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
};

}  // namespace engine::ui
