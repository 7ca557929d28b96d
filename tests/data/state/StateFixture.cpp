#include "StateFixture.h"

#include <algorithm>
#include <sstream>

#include "core/EventManager.h"
#include "core/Screens.h"
#include "core/SoundSeams.h"
#include "data/config/ConfigManager.h"
#include "data/state/RepairMathHelper.h"
#include "data/state/StateEvents.h"

namespace statetest {

using Veltrix::EventManager;
using Veltrix::EventType;

namespace {
std::string Text(int v) { return std::to_string(v); }
// Separate from the int version so that a flag is logged as true or false, not 1 or 0.
std::string Text(bool v) { return v ? "true" : "false"; }
std::string Text(double v) {
    // The stream's default format keeps six significant digits: 600.0 prints as 600, but 1234567.0
    // as 1.23457e+06. Expected log entries must be written that way.
    std::ostringstream out;
    out << v;
    return out.str();
}
std::string Text(float v) { return Text(static_cast<double>(v)); }
// Yields two values joined by a comma, so a history entry looks like two arguments in the log.
std::string Text(const Veltrix::HistoryItemData& h) {
    return Text(static_cast<int>(h.historyType)) + "," + Text(h.money);
}

// Formats one broadcast: the name alone without arguments, otherwise the arguments in brackets, as
// in "Name(1,true)". The fold runs from left to right, and a comma is added only once the inner
// text has something in it.
template <class... A>
std::string Entry(std::string_view name, const A&... args) {
    std::string out(name);
    if constexpr (sizeof...(A) > 0) {
        std::string inner;
        ((inner += (inner.empty() ? "" : ",") + Text(args)), ...);
        out += "(" + inner + ")";
    }
    return out;
}
}  // namespace

struct EventRecorder::Subscriptions {
    // Type-erased, because the callback type differs from event to event while the destructor
    // needs a single list.
    std::vector<std::function<void()>> removers;
};

EventRecorder::EventRecorder() : subs_(std::make_unique<Subscriptions>()) {
    auto& bus = EventManager::Instance();
    // Subscribes to one event given as a template argument. The inner lambda is called at once
    // with an empty signature object, just to deduce the event's argument types, and returns a
    // callback taking exactly those.
    auto listen = [this, &bus]<EventType E>(std::string_view name) {
        using Sig = Veltrix::EventSignatureOf<E>;
        auto callback = [this, name]<class... A>(Veltrix::Signature<A...>) {
            return Sig::CallBackType::Make([this, name](A... args) { log_.push_back(Entry(name, args...)); }, this,
                                           static_cast<uintptr_t>(E));
        }(Sig{});
        bus.AddListener<E>(callback);
        // Keeps a copy of the same callback for the removal. The callback holds a pointer to this
        // recorder, so it must not stay on the bus after the recorder is gone.
        subs_->removers.push_back([callback] { EventManager::Instance().RemoveListener<E>(callback); });
    };
// Turns the enumerator's own name into the logged name, so the two cannot drift apart. An event
// missing from the list below is not recorded.
#define SG_RECORD(id) listen.template operator()<EventType::id>(#id)
    SG_RECORD(UpdateCurrency);
    SG_RECORD(UpdateExpSlider);
    SG_RECORD(AddHistory);
    SG_RECORD(G_Update_Room);
    SG_RECORD(G_Update_Building);
    SG_RECORD(ShowAllSceneSpeedUpEF);
    SG_RECORD(RefreshCarGarage);
    SG_RECORD(ShowCarCountMaxTip);
    SG_RECORD(VoPath_Dynamic_Unlock_Target);
    SG_RECORD(AI_ChangZhang_Skin_Change);
    SG_RECORD(PlayCoinBloomWithParameter);
#undef SG_RECORD
}

EventRecorder::~EventRecorder() {
    for (auto& remove : subs_->removers) remove();
}

size_t EventRecorder::Count(const std::string& entry) const {
    // Compares whole entries, so the arguments must be part of the text searched for.
    return static_cast<size_t>(std::count(log_.begin(), log_.end(), entry));
}

void StateTest::SetUp() {
    player_ = std::make_unique<testsupport::TestGame>();
    // A fixed seed makes the draws repeatable from run to run.
    player_->random().Seed(1);
    Veltrix::Data::BindGameStateSeams(player_->game());
    // One object serves all three interfaces. The fixture owns it and declares it before the game,
    // so it outlives the game.
    player_->game().Bind<Veltrix::Data::RecordService>(above_);
    player_->game().Bind<Veltrix::Data::TimerRegistry>(above_);
    player_->game().Bind<Veltrix::Analytics>(above_);
    player_->game().Bind<SceneAudio>(std::make_unique<SceneAudioStandIn>());
    player_->game().Bind<Screens>(std::make_unique<ScreensStandIn>());
    pending_ = std::make_unique<RowPakSpace::Table>();
    // Lets T() work before the first Commit(), while the fixture still owns the table.
    table_ = pending_.get();
    // Rows are handed out by reference while a test adds more.
    T().WupinConfigData.reserve(256);
    T().WuPinGetCostConfigData.reserve(256);
    T().CarConfigData.reserve(256);
    T().CardConfigData.reserve(256);
    T().TianFuConfigData.reserve(256);
    // The configuration service gets its table before the data manager is first asked for.
    Commit();
    dm_ = Veltrix::Data::DataManager::Instance();
    dm_->systemData = std::make_shared<Veltrix::SystemData>();
    // Map 1 must exist before the next line asks for the current map.
    dm_->systemData->mapDataDic.insert_or_assign(1, Veltrix::MapData{});
    // Leaves room for items, whose records tests hold by reference while adding more.
    dm_->GetMapData()->repairItemDic.reserve(1024);
    // Created last, so broadcasts made during the setup do not end up in a test's log.
    events_ = std::make_unique<EventRecorder>();
}

void StateTest::TearDown() {
    // Goes first: its destructor removes the listeners from the bus, which has to be there still.
    events_.reset();
    dm_ = nullptr;
    player_.reset();  // the run ends with its state manager, repair helper and configuration
    pending_.reset();
    table_ = nullptr;
}

void StateTest::Commit() {
    if (pending_) {
        // The service owns the table from now on; rows added later go into its
        // lists (reserved in SetUp, so nothing moves) and the next Commit
        // rebuilds the indexes.
        Veltrix::ConfigManager::SetConfigForTests(std::move(pending_));
        // The service hands its table out as const; the cast lets the fixture go on appending rows
        // to the table now in use.
        table_ = const_cast<RowPakSpace::Table*>(Veltrix::ConfigManager::Instance().Config());
    } else {
        Veltrix::ConfigManager::Instance().RebuildIndexesForTests();
    }
}

// The row is copied into the table and the stored copy is returned, so the caller can set further
// fields, such as the price, before Commit().
RowPakSpace::WupinConfigData& StateTest::AddItemRow(int id, RowPakSpace::GoodsTypeEnum type, int level) {
    RowPakSpace::WupinConfigData row;
    row.ID = id;
    row.level = level;
    row.goodsTypeEnum = type;
    row.isWokrer = type == RowPakSpace::GoodsTypeEnum::Staff;
    T().WupinConfigData.push_back(row);
    return T().WupinConfigData.back();
}

RowPakSpace::WuPinGetCostConfigData& StateTest::AddCostRow(int item) {
    RowPakSpace::WuPinGetCostConfigData row;
    // Numbers the rows 1, 2, 3 in the order added; the item they belong to is in wupinID.
    row.ID = static_cast<int>(T().WuPinGetCostConfigData.size()) + 1;
    row.wupinID = item;
    T().WuPinGetCostConfigData.push_back(row);
    return T().WuPinGetCostConfigData.back();
}

RowPakSpace::CarConfigData& StateTest::AddCarRow(int id, int carLevel, const std::string& carType) {
    RowPakSpace::CarConfigData row;
    row.ID = id;
    row.carLevel = carLevel;
    row.carType = carType;
    T().CarConfigData.push_back(row);
    return T().CarConfigData.back();
}

RowPakSpace::CardConfigData& StateTest::AddCardRow(int id, int pingzhi, int cardType, float dropOdds) {
    RowPakSpace::CardConfigData row;
    row.ID = id;
    row.pingzhi = pingzhi;
    row.cardType = cardType;
    row.dropOdds = dropOdds;
    T().CardConfigData.push_back(row);
    return T().CardConfigData.back();
}

RowPakSpace::TianFuConfigData& StateTest::AddTalentRow(int id, std::vector<int> codes, std::vector<float> values) {
    RowPakSpace::TianFuConfigData row;
    row.ID = id;
    row.skillArr = std::move(codes);
    row.skillValueArr = std::move(values);
    T().TianFuConfigData.push_back(row);
    return T().TianFuConfigData.back();
}

Veltrix::RepairItemInfo& StateTest::AddItem(int id, RowPakSpace::GoodsTypeEnum type, int currentLevel, int grade,
                                            int level) {
    Veltrix::RepairItemInfo info;
    info.ID = id;
    info.goodsType = type;
    info.currentLevel = currentLevel;
    info.grade = grade;
    // A negative level means it was not given: it then follows currentLevel but is at least 1, so
    // 0 gives 1 and 5 gives 5. An explicit 0 is kept and stands for an item not bought.
    info.level = level < 0 ? std::max(1, currentLevel) : level;
    info.isWokrer = type == RowPakSpace::GoodsTypeEnum::Staff;
    // An item already stored under this id is replaced.
    map().repairItemDic.insert_or_assign(id, info);
    return *map().repairItemDic.get(id);
}

uint64_t StateTest::SeedWhere(const std::function<bool(engine::Random&)>& pred) {
    // Tries the seeds in ascending order, each on a new generator, so the result is the lowest
    // match and the same on every run. The predicate must draw in the same order and with the same
    // calls as the code under test.
    for (uint64_t seed = 1; seed < 2000000; ++seed) {
        engine::Random r(seed);
        if (pred(r)) return seed;
    }
    // Marks the test as failed without stopping it, so the caller carries on with seed 0.
    ADD_FAILURE() << "no seed gives the wanted draws";
    return 0;
}

}  // namespace statetest
