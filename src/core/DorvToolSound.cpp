/*
 * Looks up an audio id's sound name and plays it; an empty name is logged and nothing plays.
 */
#include <string>

#include "core/SoundSeams.h"
#include "core/DorvTool.h"
#include "core/VoAudio.h"
#include "engine/util/Log.h"

void DorvTool::PlaySound(int id) {
    const std::string name = SoundData::Bound().AudioName(id);
    if (name.empty()) {
        engine::Log::Error("没有找见这个音乐");
        return;
    }
    VoWork::VoAudio::PlayOnShortSound(name, 1);
}
