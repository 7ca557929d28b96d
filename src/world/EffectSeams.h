#pragma once
// What the scene's effects, signs and props ask of the layers above the scene
// (the customer-flow simulation, the reward offers, the panels).
//
// Services reached without an object in hand are seams: an interface that the
// layer implementing it binds at start-up; until that layer exists the start-up
// binds the named stand-in (StandIn classes below). The simulation binds
// ServiceRobots and ToolProps (sim/SimSeams.h), the platform layer RewardAds.
// Objects that the layers above hand to a widget (a waypoint's service-call marker, the action that owns a tappable
// ring, the agent a skin belongs to) implement the small per-object interfaces
// here, so the scene never names their classes.
#include <string_view>

#include "core/IRewardAdCallBack.h"
#include "engine/object/GameObject.h"
#include "engine/util/RunContext.h"
#include "world/EffectEnums.h"

// ---- per-object interfaces, implemented by the layers above ----

// A waypoint's service-call marker (the simulation's ActionCallAI).
class IServiceCallMarker {
public:
    virtual ~IServiceCallMarker() = default;
    // Marks the call as made and sends a waiting service robot to it.
    virtual void SetCallbackEvent() = 0;
};

// The offer to unlock a service robot, beside a service-call marker (the
// reward offers' OpenRobotAD).
class IRobotOffer {
public:
    virtual ~IRobotOffer() = default;
    virtual void SendOpenADEvent() = 0;
};

// The waypoint action that owns a tappable ring (ActionConnectTouchableProgress).
class ITouchProgressOwner {
public:
    virtual ~ITouchProgressOwner() = default;
    // One tap on the ring.
    virtual void TouchProgress() = 0;
};

// The agent on a character's object (the simulation's VoAILerp).
class IAgentRoom {
public:
    virtual ~IAgentRoom() = default;
    // The room the agent works in.
    virtual int AgentRoomID() const = 0;
};

// ---- seams ----

// The waypoint registry of the simulation (VoPath).
class ServiceRobots {
public:
    static constexpr std::string_view kTypeName = "ServiceRobots";
    virtual ~ServiceRobots() = default;
    // Agents standing on the robot waypoints registered for a sign type.
    virtual int GetRobotTargetsAICount(TouchableSignEnum signEnum) = 0;

    static ServiceRobots& Bound() { return engine::Seam<ServiceRobots>(); }
};

// The tool-prop registry of the simulation (AIEquipmentsManager).
class ToolProps {
public:
    static constexpr std::string_view kTypeName = "ToolProps";
    virtual ~ToolProps() = default;
    // A pooled prop of the kind, inactive (the caller places and activates it);
    // none, with the registry's error log, for a kind it does not know.
    virtual engine::GameObject* GetEquip(VoWork::AIEquipPrefabEnum equipEnum) = 0;

    static ToolProps& Bound() { return engine::Seam<ToolProps>(); }
};

// The prop pools registered under the kinds' names (the registry hands props out
// of those same pools), with the registry's error for a kind without a pool:
// what the simulation answers while its registry has not started.
class ToolPropsStandIn final : public ToolProps {
public:
    engine::GameObject* GetEquip(VoWork::AIEquipPrefabEnum equipEnum) override;
};

// The reward manager (ADManager).
class RewardAds {
public:
    static constexpr std::string_view kTypeName = "RewardAds";
    virtual ~RewardAds() = default;
    // Requests an interstitial; the callback may never be called.
    virtual void ShowInterAd(IRewardAdCallBack* callback) = 0;

    static RewardAds& Bound() { return engine::Seam<RewardAds>(); }
};

// The visitor-event panel of the economy panels (NpcEventPanel).
class VisitorPanels {
public:
    static constexpr std::string_view kTypeName = "VisitorPanels";
    virtual ~VisitorPanels() = default;
    virtual void ShowNpcEventPanel(int npcId) = 0;

    static VisitorPanels& Bound() { return engine::Seam<VisitorPanels>(); }
};

// Until the panel exists: the request is logged and nothing opens.
class VisitorPanelsStandIn final : public VisitorPanels {
public:
    void ShowNpcEventPanel(int npcId) override;
};
