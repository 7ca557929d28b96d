/*
 * Loads named clip lengths and skins from JSON and plays the clips as timers on numbered tracks;
 * no pose is computed here. SetAnimation() looks up a length and puts a fresh TrackEntry on a
 * track, and Update() passes the frame time to Advance(), which counts completions and raises
 * Complete. Entries are shared with callers, so what a caller changes in one also affects its
 * playback.
 */
#include "engine/ui/Skeleton.h"

#include <nlohmann/json.hpp>

#include "engine/util/Log.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

// A missing clip gives -1 and not 0, because a clip of length zero is valid.
float SkeletonData::Duration(std::string_view clip) const {
    const float* d = clips_.get(std::string(clip));
    return d ? *d : -1.0f;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string name, std::string_view json, std::string* error) {
    // The last argument turns exceptions off; malformed input comes back as a discarded value,
    // which the next check catches.
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    auto fail = [&](const std::string& why) -> std::shared_ptr<const SkeletonData> {
        if (error) *error = why;
        return nullptr;
    };
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    OrderedMap<std::string, float> clips;
    if (auto it = doc.find("clips"); it != doc.end()) {
        if (!it->is_object()) return fail("\"clips\" is not an object");
        for (auto c = it->begin(); c != it->end(); ++c) {
            // Zero passes, negative lengths do not. One bad entry rejects the whole asset, so
            // callers never get partly read data.
            if (!c->is_number() || c->get<double>() < 0) return fail("clip \"" + c.key() + "\" has no length");
            clips.insert_or_assign(c.key(), c->get<float>());
        }
    }
    std::vector<std::string> skins;
    if (auto it = doc.find("skins"); it != doc.end()) {
        if (!it->is_array()) return fail("\"skins\" is not a list");
        for (const auto& s : *it) {
            if (!s.is_string()) return fail("a skin is not a text");
            skins.push_back(s.get<std::string>());
        }
    }
    return std::make_shared<const SkeletonData>(std::move(name), std::move(clips), std::move(skins));
}

std::shared_ptr<const SkeletonData> SkeletonData::DecodeAsset(const AssetFile& file) {
    auto bytes = file.ReadBytes();
    if (!bytes) return nullptr;
    std::string error;
    auto data = Parse(file.Name(), *bytes, &error);
    if (!data) Log::Error(file.file.string() + ": " + error);
    return data;
}

void SkeletonGraphic::Awake() { Initialize(false); }

void SkeletonGraphic::Initialize(bool overwrite) {
    // An explicit call made before Awake() therefore keeps its running tracks.
    if (initialized_ && !overwrite) return;
    initialized_ = true;
    tracks_.clear();
    if (skeletonData && !startingAnimation.empty()) SetAnimation(0, startingAnimation, startingLoop);
}

std::shared_ptr<TrackEntry> SkeletonGraphic::SetAnimation(int track, std::string_view name, bool loop) {
    if (track < 0) return nullptr;
    // The length is copied into the entry, so replacing skeletonData later does not change a clip
    // already playing.
    const float d = skeletonData ? skeletonData->Duration(name) : -1.0f;
    if (d < 0) {
        Log::Error("Animation not found: " + std::string(name), ToString());
        return nullptr;
    }
    // Slots skipped over stay null: track 3 on an empty list makes four slots, three of them
    // empty. Readers of tracks_ must expect null.
    if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(static_cast<size_t>(track) + 1);
    auto e = std::make_shared<TrackEntry>();
    e->trackIndex = track;
    e->animation = std::string(name);
    e->duration = d;
    e->loop = loop;
    tracks_[static_cast<size_t>(track)] = e;
    return e;
}

void SkeletonGraphic::ClearTrack(int track) {
    if (track >= 0 && static_cast<size_t>(track) < tracks_.size()) tracks_[static_cast<size_t>(track)].reset();
}

std::shared_ptr<TrackEntry> SkeletonGraphic::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)];
}

std::string SkeletonGraphic::CurrentAnimation(int track) const {
    auto e = GetCurrent(track);
    return e ? e->animation : std::string();
}

void SkeletonGraphic::Advance(float seconds) {
    const float dt = seconds * timeScale;
    // A timeScale of zero or less freezes playback; clips do not run backwards.
    if (dt <= 0) return;
    const auto tracks = tracks_;  // a handler may start other clips
    for (const auto& e : tracks) {
        if (!e || e->done) continue;
        e->trackTime += dt;
        // With no length the loop below would find its threshold reached forever, so such a clip
        // completes once per call, and only once if it does not loop.
        if (e->duration <= 0) {
            if (!e->loop) e->done = true;
            ++e->completions;
            Complete.Prune();
            Complete.Invoke(*e);
            continue;
        }
        // trackTime is never wrapped, so the next end is a multiple of the length. At 0.5 seconds
        // a clip, one step to 1.2 completes at 0.5 and at 1.0, then stops below 1.5.
        while (e->trackTime >= e->duration * static_cast<float>(e->completions + 1)) {
            ++e->completions;
            // Set before the handlers run, so they already see the clip as finished.
            if (!e->loop) e->done = true;
            Complete.Prune();
            Complete.Invoke(*e);
            // A handler may have ended this component, so looping clips must stop here as well.
            if (e->done || !Alive()) break;
        }
        if (!Alive()) return;
    }
}

void SkeletonGraphic::Update() {
    const UiSystem* ui = UiSystem::Of(this);
    if (ui) Advance(ui->clock().deltaTime);
}

}  // namespace engine::ui
