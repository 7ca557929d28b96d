#pragma once
// The guide's fixed timings, its stage ranges and the string messages it takes
// and sends on the message dispatcher (sent under the member's name).
#include <string_view>

struct VoGuidConfig {
    static constexpr float DialogSpeedPerSec = 15.0f;   // characters typed per second
    static constexpr float DialogSpeedUpTime = 0.25f;   // a tap finishes the line in this time
    static constexpr float DialogDelayNextTime = 1.0f;  // auto-advance wait
    static constexpr float DialogDelayHideTime = 5.0f;  // dialogue hide wait
    static constexpr float HandMoveTime = 0.5f;         // half a bob of the hand
    static constexpr float HandRotateTime = 0.5f;

    static constexpr int Scene1Guid1StartID = 1001, Scene1Guid1EndID = 1030;
    static constexpr int Guide2ComplexCarStartID = 1201, Guide2ComplexCarEndID = 1228;
    static constexpr int Guide3TianFuStartID = 1301, Guide3TianFuEndID = 1312;
    static constexpr int Guide4Build5MinRewardID = 1401, Guide4Build5MinRewardID_End = 1405;
    static constexpr int Guide5UnlockBar2 = 1501, Guide5UnlockBar2_End = 1504;
    static constexpr int Guide6DoublePorfit = 1601;
    static constexpr int Guide7FreeCardBox = 1701, Guide7FreeCardBox_End = 1710;
    static constexpr int Guide8XuanChuanSongRen = 1801;
    static constexpr int SPGuide2ShowMarketButton = 1203;
    static constexpr int SPGuide2ShowMergeButton = 1214;
};

enum class VoGuidMessageEnum { None = 0, NextStep = 1, UNextStep = 2 };
enum class VoGuidAIMessageEnum { None = 0, Pause = 1, Resume = 2, UpdateSpeed = 3 };

constexpr std::string_view MessageName(VoGuidMessageEnum m) {
    switch (m) {
        case VoGuidMessageEnum::NextStep: return "NextStep";
        case VoGuidMessageEnum::UNextStep: return "UNextStep";
        default: return "None";
    }
}

constexpr std::string_view MessageName(VoGuidAIMessageEnum m) {
    switch (m) {
        case VoGuidAIMessageEnum::Pause: return "Pause";
        case VoGuidAIMessageEnum::Resume: return "Resume";
        case VoGuidAIMessageEnum::UpdateSpeed: return "UpdateSpeed";
        default: return "None";
    }
}
