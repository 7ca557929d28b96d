/*
 * Carries out the developer commands and lists them in a table for whoever displays them. Commands
 * that change the player's progress or the game speed run as DeveloperGrant actions, those for
 * waiting times and UI visibility are broadcast as events, and a language switch writes the state
 * and the preferences directly. The single instance belongs to the running Game and is found
 * through it.
 */
#include "platform/DebugOptions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "core/EventManager.h"
#include "core/Game.h"
#include "data/state/DataManager.h"
#include "engine/io/Preferences.h"
#include "engine/loop/Clock.h"
#include "engine/util/RunContext.h"
#include "platform/DevActions.h"

using Veltrix::Actions;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::CurLanguageEnum;
using Veltrix::Data::DataManager;

// Null both when no game is bound and when the game holds no options yet.
DebugOptions* DebugOptions::Current() {
    secondgear::Game* game = engine::TryBound<secondgear::Game>();
    return game ? game->Find<DebugOptions>() : nullptr;
}

// Repeated calls return the same object. The first one hands ownership to the game, so callers
// must not delete the result or keep it beyond the game.
DebugOptions& DebugOptions::Create() {
    if (DebugOptions* d = Current()) return *d;
    return secondgear::Game::Bound().Adopt(std::make_unique<DebugOptions>());
}

void DebugOptions::SetTimeScale(float value) {
    // Rounding comes before the limits: 2.4 becomes 2 and 2.5 becomes 3, while a value outside the
    // range lands on the nearer limit.
    const float kept = std::clamp(std::round(value), kMinTimeScale, kMaxTimeScale);
    // The stored value follows only an accepted action, so after a refusal it still shows the last
    // accepted speed.
    if (Actions::Run(DeveloperGrant::TimeScale(kept))) _timeScale = kept;
}

void DebugOptions::ResetTimeScale() {
    if (Actions::Run(DeveloperGrant::TimeScale(1))) _timeScale = 1;
}

// Sets the engine clock alone, without an action, and leaves _timeScale as it was. Whatever counts
// scaled time follows it: at scale 2 the reward manager's 0.2 s pass in 0.1 s of real time.
void DebugOptions::SetEngineTimeScale(float scale) { engine::Time::SetTimeScale(scale); }

// These four only announce the change; no record of the current mode is kept here, so the effect
// lies with the listeners.
void DebugOptions::DebugCD1() { EventManager::Instance().Broadcast<EventType::Debug_CD1>(); }
void DebugOptions::RecoverCD() { EventManager::Instance().Broadcast<EventType::Debug_CDNormal>(); }
void DebugOptions::DebugPoolCD1() { EventManager::Instance().Broadcast<EventType::Debug_PoolCD1>(); }
void DebugOptions::RecoverPoolCD() { EventManager::Instance().Broadcast<EventType::Debug_PoolCDNormal>(); }

// The argument is the power of ten: 3 gives 1,000 coins, and each following command grants a
// thousand times more. The last, 10 to the 18th, is far beyond an int, hence the BigInt.
void DebugOptions::AddMoney1K() { Actions::Run(DeveloperGrant::Coins(engine::BigInt::Pow10(3))); }
void DebugOptions::AddMoney1M() { Actions::Run(DeveloperGrant::Coins(engine::BigInt::Pow10(6))); }
void DebugOptions::AddMoney1B() { Actions::Run(DeveloperGrant::Coins(engine::BigInt::Pow10(9))); }
void DebugOptions::AddMoney1T() { Actions::Run(DeveloperGrant::Coins(engine::BigInt::Pow10(12))); }
void DebugOptions::AddMoney1Quad() { Actions::Run(DeveloperGrant::Coins(engine::BigInt::Pow10(15))); }
void DebugOptions::AddMoney1Quint() { Actions::Run(DeveloperGrant::Coins(engine::BigInt::Pow10(18))); }

// Despite its name this touches no UI: it runs the Troubles grant, and its label in the table
// speaks of how vehicle faults are generated.
void DebugOptions::SwitchUI() { Actions::Run(DeveloperGrant::Troubles()); }
void DebugOptions::TinafuAdd() { Actions::Run(DeveloperGrant::TalentPoints(10)); }
void DebugOptions::ExpAdd() { Actions::Run(DeveloperGrant::Exp(1000)); }
void DebugOptions::GetParts() { Actions::Run(DeveloperGrant::Parts()); }

void DebugOptions::HideAllUi() { EventManager::Instance().Broadcast<EventType::ShowAllUI>(false); }
void DebugOptions::ShowAllUi() { EventManager::Instance().Broadcast<EventType::ShowAllUI>(true); }

namespace {

// The language for texts drawn from now on, and the one the next start picks
// ("debug_language": 1 traditional Chinese, 2 English, 3 simplified Chinese).
void SwitchLanguage(CurLanguageEnum language, int preference) {
    if (DataManager* dm = DataManager::Existing()) dm->CurLanguage = language;
    // Written even when there is no DataManager, so the choice still reaches the next start.
    engine::Preferences::Shared().SetInt("debug_language", preference);
}

}  // namespace

void DebugOptions::SwitchFTLan() { SwitchLanguage(CurLanguageEnum::ChieseFanTi, 1); }
void DebugOptions::SwitchENLan() { SwitchLanguage(CurLanguageEnum::English, 2); }
void DebugOptions::SwitchCNLan() { SwitchLanguage(CurLanguageEnum::Chinese, 3); }

std::span<const DebugOptions::Member> DebugOptions::Members() {
    using D = DebugOptions;
    // Static, so the returned span stays valid after the call. The size must match the rows: one
    // row too many does not compile, one too few leaves an empty entry at the end. TimeScale is
    // the row without a method; it carries the limits that SetTimeScale applies, while the other
    // rows name the method to call.
    static const std::array<Member, 21> members{{
        {"调试功能", "游戏速度", "TimeScale", nullptr, kMinTimeScale, kMaxTimeScale, 1},
        {"调试功能", "恢复游戏速度", "ResetTimeScale", &D::ResetTimeScale},
        {"交互时间", "变为1秒", "DebugCD1", &D::DebugCD1},
        {"交互时间", "恢复正常", "RecoverCD", &D::RecoverCD},
        {"AI生成间隔时间", "变为1秒", "DebugPoolCD1", &D::DebugPoolCD1},
        {"AI生成间隔时间", "恢复正常", "RecoverPoolCD", &D::RecoverPoolCD},
        {"加金钱", "1K", "AddMoney1K", &D::AddMoney1K},
        {"加金钱", "1M", "AddMoney1M", &D::AddMoney1M},
        {"加金钱", "1B", "AddMoney1B", &D::AddMoney1B},
        {"加金钱", "1T", "AddMoney1T", &D::AddMoney1T},
        {"加金钱", "1Quad", "AddMoney1Quad", &D::AddMoney1Quad},
        {"加金钱", "1Quint", "AddMoney1Quint", &D::AddMoney1Quint},
        {"车辆故障生成策略", "全生成/随机生成", "SwitchUI", &D::SwitchUI},
        {"天赋点数增加", "天赋数目", "TinafuAdd", &D::TinafuAdd},
        {"经验值点数增加", "经验值数目", "ExpAdd", &D::ExpAdd},
        {"进行零件随机抽取", "零件抽取", "GetParts", &D::GetParts},
        {"录制相关", "隐藏全部ui", "HideAllUi", &D::HideAllUi},
        {"录制相关", "显示全部ui", "ShowAllUi", &D::ShowAllUi},
        {"录制相关", "切换至繁体", "SwitchFTLan", &D::SwitchFTLan},
        {"录制相关", "切换至英文", "SwitchENLan", &D::SwitchENLan},
        {"录制相关", "切换至中文", "SwitchCNLan", &D::SwitchCNLan},
    }};
    return members;
}
