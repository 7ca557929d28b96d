#pragma once
// The game-wide notification bus: one chain of listeners of a single signature
// per event id, run synchronously on the sender's call stack.
//
// Each id carries a fixed argument list (EventSignature below). The typed forms
// check it at compile time:
//     bus.AddListener<EventType::UpdateCurrency>(this, &CoinLabel::OnCurrency);
//     bus.Broadcast<EventType::UpdateCurrency>(2);
// The forms that take the id as a value check the stored chain's type at run
// time and throw on a mismatch, with the bus's own messages.
//
// Listeners are engine::Delegate values: identity is (owner, method), and an
// entry whose owner has died is skipped and never called. Dead entries are
// dropped when the id's chain is next extended; that never removes the id's
// entry, so an owner that removes its listeners in its destroy hook finds them.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "core/EnumCache.h"
#include "core/EventArgs.h"
#include "core/EventTypeList.h"
#include "core/Singleton.h"
#include "engine/util/Delegate.h"

namespace Veltrix {

enum class EventType : int { SG_EVENT_TYPE_LIST(SG_ENUM_MEMBER) };

}  // namespace Veltrix

SG_ENUM_TRAITS(Veltrix::EventType, SG_EVENT_TYPE_LIST, false);

namespace Veltrix {

template <class Param, class Arg>
concept BusArgFits =
    std::is_same_v<std::remove_cvref_t<Arg>, Param> ||
    (!std::is_arithmetic_v<Param> && !std::is_arithmetic_v<std::remove_cvref_t<Arg>> &&
     !std::is_enum_v<Param> && std::is_convertible_v<Arg, Param>);

// An argument list of the bus.
template <class... P>
struct Signature {
    using CallBackType = engine::Delegate<P...>;
    template <class T>
    using Method = void (T::*)(P...);
    template <class... A>
    static constexpr bool Accepts = [] {
        if constexpr (sizeof...(A) != sizeof...(P)) return false;
        else return (BusArgFits<P, A> && ...);
    }();
};

// Ids without an entry below carry no arguments.
template <EventType E>
struct EventSignature {
    using type = Signature<>;
};

// The argument list of an id (inside namespace Veltrix).
#define SG_EVENT_ARGS(id, ...)                    \
    template <>                                   \
    struct EventSignature<EventType::id> {        \
        using type = Signature<__VA_ARGS__>;      \
    }

SG_EVENT_ARGS(G_SelectItem, int);
SG_EVENT_ARGS(G_CancelSelectItem, int);
SG_EVENT_ARGS(G_FocusRoomUp, int);
SG_EVENT_ARGS(G_Unlock_Build, int);
SG_EVENT_ARGS(G_Unlock_Item, int);
SG_EVENT_ARGS(G_Update_Item_Lv, int);
SG_EVENT_ARGS(G_Update_Item_Data, int);
SG_EVENT_ARGS(G_Update_Room, int);
SG_EVENT_ARGS(G_Update_Building, int);
SG_EVENT_ARGS(G_UIToSelectItem, int);
SG_EVENT_ARGS(G_SceneItemLoaded, int);
SG_EVENT_ARGS(Btn_Swicth1, int);
SG_EVENT_ARGS(Btn_Swicth2, int);
SG_EVENT_ARGS(CardClickForUse, int);
SG_EVENT_ARGS(TianFuBtnSwicthSel, int);
SG_EVENT_ARGS(TianFuBtnSelWillBuy, int);
SG_EVENT_ARGS(TianFuBtnSelBuyDone, int);
SG_EVENT_ARGS(MergeLvUpMaxLV, int);
SG_EVENT_ARGS(MergeLvupOutSideUpdate, int);
SG_EVENT_ARGS(UpdateCurrency, int);
SG_EVENT_ARGS(PopBtnHide, int);
SG_EVENT_ARGS(PlaySceneAnimation, int);
SG_EVENT_ARGS(ShowSceneAnimation, int);
SG_EVENT_ARGS(HideSceneAnimation, int);
SG_EVENT_ARGS(ShowSceneEquip, int);
SG_EVENT_ARGS(HideSceneEquip, int);
SG_EVENT_ARGS(AD_OpenRobotAD, int);
SG_EVENT_ARGS(Trigger_Leave_By_RoomID, int);
SG_EVENT_ARGS(VoPath_Create_AI, int);
SG_EVENT_ARGS(CarHC_Create_SellCar, int);
SG_EVENT_ARGS(PlayDiamondBloomWithParameter, int);
SG_EVENT_ARGS(VoPath_AddDropStarAICount, int);
SG_EVENT_ARGS(RoomAI_Move_To_Init_Target, int);
SG_EVENT_ARGS(Step_Action_Next_Trigger, int);
SG_EVENT_ARGS(PlayLevelSpecialEffects, int);
SG_EVENT_ARGS(JumpCarPage, int);
SG_EVENT_ARGS(AD_ShowICon_Car, int);
SG_EVENT_ARGS(AD_ShowICon_Bus, int);
SG_EVENT_ARGS(AD_ShowICon_TuHao, int);
SG_EVENT_ARGS(AD_ShowICon_TuNvLang, int);

SG_EVENT_ARGS(ShowTaskOut, bool);
SG_EVENT_ARGS(AI_TuHao_Leave, bool);
SG_EVENT_ARGS(U_ShowOutOfBuildingButton, bool);
SG_EVENT_ARGS(ShowAllUI, bool);

SG_EVENT_ARGS(ShowAllSceneSpeedUpEF, float);
SG_EVENT_ARGS(PlayCoinBloomWithParameter, double);
SG_EVENT_ARGS(MergeCarStart, std::string);


SG_EVENT_ARGS(G_Focus_Object_TuHao, Action);
SG_EVENT_ARGS(G_Focus_Object_TuanGou, Action);
SG_EVENT_ARGS(G_Focus_Object_VIP_Car, Action);

SG_EVENT_ARGS(MergeAttrackPartCentre, engine::Transform*);

SG_EVENT_ARGS(G_Update_Worker, int, int);
SG_EVENT_ARGS(StartPartCardBoxCDTime, int, int);
SG_EVENT_ARGS(RoomAI_Move_To_Target_ByIndex, int, int);
SG_EVENT_ARGS(DestroyGarageCar, int, int);

SG_EVENT_ARGS(PopBtnHideLeft, int, bool);
SG_EVENT_ARGS(AD_CloseRobotAD, int, bool);
SG_EVENT_ARGS(VoPath_Dynamic_Unlock_Target, int, bool);

SG_EVENT_ARGS(AD_WatchedAD_Car, bool, int);
SG_EVENT_ARGS(AD_WatchedAD_Bus, bool, int);
SG_EVENT_ARGS(AD_WatchedAD_TuHao, bool, int);
SG_EVENT_ARGS(AD_WatchedAD_TuNvLang, bool, int);

SG_EVENT_ARGS(G_UIToFocusRoom, int, Action);
SG_EVENT_ARGS(G_UIToFocusBuilding, int, Action);

SG_EVENT_ARGS(RoomAI_Change_Walk_State, int, std::string);
SG_EVENT_ARGS(RoomAI_Play_Animation, int, std::string);
SG_EVENT_ARGS(Worker_Show_UI_Effect, int, std::string);

SG_EVENT_ARGS(Worker_Receive_Color, int, engine::Color);

SG_EVENT_ARGS(Worker_PutDown_Equip, int, VoWork::AIEquipTargetEnum);
SG_EVENT_ARGS(Worker_PutOn_Equip, int, VoWork::AIEquipTargetEnum, std::string);
SG_EVENT_ARGS(Worker_Show_Hide_Equip_Effect, int, VoWork::AIEquipTargetEnum, bool);

SG_EVENT_ARGS(G_FocusBackToRoom, float, engine::Vector3);
SG_EVENT_ARGS(G_FocusBackToBuilding, float, engine::Vector3);

SG_EVENT_ARGS(U_BuildRoomID, int, float, engine::Vector3);
SG_EVENT_ARGS(U_BuildBuildingID, int, float, engine::Vector3);

SG_EVENT_ARGS(halfPanelShow, int, int, float, engine::Vector3);

// Ids whose arguments are types of the layers above. The layer that owns the
// types gives the signature (SG_EVENT_ARGS inside namespace Veltrix, in its own
// events header); without that header the id cannot be used.
#define SG_EVENT_ARGS_ABOVE(id) \
    template <>                 \
    struct EventSignature<EventType::id>
SG_EVENT_ARGS_ABOVE(VoPath_Area2_Trigger);       // agents: (VoAILerp*)
SG_EVENT_ARGS_ABOVE(VoPath_Area3_Trigger);       // agents: (VoAILerp*)
SG_EVENT_ARGS_ABOVE(RoomAI_Move_To_Target);      // agents: (int, TargetBase*)
SG_EVENT_ARGS_ABOVE(MergeLvupItemClick);         // data/config/ConfigEvents.h
SG_EVENT_ARGS_ABOVE(UsedCardForMerge);           // data/config/ConfigEvents.h
SG_EVENT_ARGS_ABOVE(AI_CarGarage_Create_Car);    // data/state/StateEvents.h
SG_EVENT_ARGS_ABOVE(AddHistory);                 // data/state/StateEvents.h
#undef SG_EVENT_ARGS_ABOVE

template <EventType E>
using EventSignatureOf = typename EventSignature<E>::type;

// The type a runtime Broadcast argument is heard as: texts become std::string.
template <class A>
using BusArg = std::conditional_t<
    std::is_same_v<std::decay_t<A>, const char*> || std::is_same_v<std::decay_t<A>, char*> ||
        std::is_same_v<std::decay_t<A>, std::string_view>,
    std::string, std::decay_t<A>>;

class EventManager : public Singleton<EventManager> {
public:
    static constexpr std::string_view kTypeName = "Veltrix.EventManager";

    using EventType = Veltrix::EventType;
    template <class... A>
    using CallBack = engine::Delegate<A...>;

    void Init() override { m_EventTable.clear(); }

    // ---- forms with the id known at compile time: the signature is checked ----

    template <EventType E>
    void AddListener(typename EventSignatureOf<E>::CallBackType callBack) {
        AddListener(E, std::move(callBack));
    }
    template <EventType E, class T>
    void AddListener(T* owner, typename EventSignatureOf<E>::template Method<T> method) {
        AddListener(E, EventSignatureOf<E>::CallBackType::Bind(owner, method));
    }
    template <EventType E>
    void RemoveListener(typename EventSignatureOf<E>::CallBackType callBack) {
        RemoveListener(E, std::move(callBack));
    }
    template <EventType E, class T>
    void RemoveListener(T* owner, typename EventSignatureOf<E>::template Method<T> method) {
        RemoveListener(E, EventSignatureOf<E>::CallBackType::Bind(owner, method));
    }
    template <EventType E, class... A>
        requires(EventSignatureOf<E>::template Accepts<A...>)
    void Broadcast(A&&... args) {
        BroadcastAs(E, EventSignatureOf<E>{}, std::forward<A>(args)...);
    }

    // ---- forms with the id as a value: the stored chain's type is checked ----

    template <class... A>
    void AddListener(EventType eventType, CallBack<A...> callBack) {
        auto& slot = OnListenerAdding(eventType);
        if (slot && slot->Type() != typeid(Chain<A...>))
            throw std::runtime_error("尝试为事件" + EnumText(eventType) + "添加不同类型的委托，当前事件所对应的委托是" +
                                     slot->TypeName() + "，要添加的委托类型为" + Chain<A...>::Name());
        if (!callBack) return;  // adding none leaves the entry as it was
        if (!slot) slot = std::make_shared<Chain<A...>>();
        auto& list = static_cast<Chain<A...>&>(*slot).list;
        list.Prune();
        list.Add(std::move(callBack));
    }
    template <class T, class... A>
    void AddListener(EventType eventType, T* owner, void (T::*method)(A...)) {
        AddListener(eventType, CallBack<A...>::Bind(owner, method));
    }

    template <class... A>
    void RemoveListener(EventType eventType, const CallBack<A...>& callBack) {
        auto it = OnListenerRemoving(eventType, typeid(Chain<A...>), Chain<A...>::Name());
        static_cast<Chain<A...>&>(*it->second).list.Remove(callBack);
        OnListenerRemoved(it);
    }
    template <class T, class... A>
    void RemoveListener(EventType eventType, T* owner, void (T::*method)(A...)) {
        RemoveListener(eventType, CallBack<A...>::Bind(owner, method));
    }

    template <class... A>
    void Broadcast(EventType eventType, A&&... args) {
        BroadcastAs(eventType, Signature<BusArg<A>...>{}, std::forward<A>(args)...);
    }

    // Whether the table holds an entry for the id (test and tool support).
    bool HasEntry(EventType eventType) const { return m_EventTable.count(eventType) != 0; }
    // Listeners in the id's chain, dead owners' included until it is next extended
    // (test and tool support).
    size_t ListenerCount(EventType eventType) const {
        auto it = m_EventTable.find(eventType);
        return it == m_EventTable.end() || !it->second ? 0 : it->second->Size();
    }

    // Told the id of every broadcast before its listeners run, whether or not
    // it has any (test support: the event recorder). None by default.
    std::function<void(EventType)> broadcastObserver;

private:
    struct ChainBase {
        virtual ~ChainBase() = default;
        virtual const std::type_info& Type() const = 0;
        virtual std::string TypeName() const = 0;
        virtual bool Empty() const = 0;
        virtual size_t Size() const = 0;
    };

    template <class... A>
    struct Chain final : ChainBase {
        engine::MulticastDelegate<A...> list;

        static std::string Name() {
            std::string name = "CallBack";
            if constexpr (sizeof...(A) > 0) {
                std::string args;
                ((args += (args.empty() ? "" : ", ") + BusArgName<A>()), ...);
                name += "<" + args + ">";
            }
            return name;
        }
        const std::type_info& Type() const override { return typeid(Chain); }
        std::string TypeName() const override { return Name(); }
        bool Empty() const override { return list.Empty(); }
        size_t Size() const override { return list.Size(); }
    };

    // A null chain is an entry holding none.
    using Table = std::unordered_map<EventType, std::shared_ptr<ChainBase>>;

    std::shared_ptr<ChainBase>& OnListenerAdding(EventType eventType) { return m_EventTable[eventType]; }

    Table::iterator OnListenerRemoving(EventType eventType, const std::type_info& type, const std::string& typeName) {
        auto it = m_EventTable.find(eventType);
        if (it == m_EventTable.end())
            throw std::runtime_error("移除监听错误：没有事件码" + EnumText(eventType));
        if (!it->second)
            throw std::runtime_error("移除监听错误：事件" + EnumText(eventType) + "没有对应的委托");
        if (it->second->Type() != type)
            throw std::runtime_error("移除监听错误：尝试为事件" + EnumText(eventType) + "移除不同类型的委托，当前委托类型为" +
                                     it->second->TypeName() + "，要移除的委托类型为" + typeName);
        return it;
    }

    void OnListenerRemoved(Table::iterator it) {
        if (it->second->Empty()) m_EventTable.erase(it);
    }

    [[noreturn]] static void BroadCastError(EventType eventType) {
        throw std::runtime_error("广播事件错误：事件" + EnumText(eventType) + "对应委托具有不同的类型");
    }

    template <class... P, class... A>
    void BroadcastAs(EventType eventType, Signature<P...>, A&&... args) {
        if (broadcastObserver) broadcastObserver(eventType);
        auto it = m_EventTable.find(eventType);
        if (it == m_EventTable.end()) return;
        // Hold the chain: listeners may remove the id's entry while it runs.
        std::shared_ptr<ChainBase> chain = it->second;
        if (!chain || chain->Type() != typeid(Chain<P...>)) BroadCastError(eventType);
        static_cast<const Chain<P...>&>(*chain).list.Invoke(static_cast<P>(std::forward<A>(args))...);
    }

    Table m_EventTable;
};

}  // namespace Veltrix
