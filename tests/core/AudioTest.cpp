/*
 * Runs the audio services against a small game that the tests step by hand, so every position,
 * fade and voice end is exact. The fixture writes tiny clip files, then binds itself as both the
 * sound table and the scene, which lets a test change a flag or item level and see the services
 * react. Music and screen sounds go through VoAudio, keyed by clip name and gated by its switches.
 * Positional sounds go through AudioManager, keyed by id and gated by the saved flag. Time moves
 * only in Step, so checks made before a step see the state the calls themselves left.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/SoundSeams.h"
#include "core/AudioManager.h"
#include "core/DorvTool.h"
#include "core/Log.h"
#include "core/SoundComponents.h"
#include "core/VoAudio.h"
#include "engine/io/Paths.h"
#include "tests/support/TestGame.h"
#include "engine/object/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/util/Log.h"

namespace {

namespace fs = std::filesystem;
using VoWork::VoAudio;

// Clips of the fixture: path -> seconds. "Env/missing" has a row but no file.
const std::map<std::string, double> kClips = {
    {"Music/A", 10}, {"Music/B", 10}, {"Music/Bar1", 10}, {"UI/click", 1}, {"UI/tap", 0.5}, {"Env/hum", 2},
};
// Each row covers one lookup outcome: a clip that loads, a name whose file is absent (302), and an
// empty name (400). An id with no row, such as 999, also comes back as an empty name, so callers
// cannot tell it from 400.
const std::map<int, std::string> kRows = {
    {1001, "Music/Bar1"}, {102, "UI/click"}, {104, "UI/tap"}, {301, "Env/hum"}, {302, "Env/missing"}, {400, ""},
};

// The fixture stands in for the game's data and the scene.
class AudioFixture : public ::testing::Test, public SoundData, public SceneAudio {
protected:
    // Writes one text file per clip, for example "Music/A.clip" holding "length 10". The process
    // id in the directory name keeps test processes that run at the same time from deleting each
    // other's files. The derived parameterized suite inherits this and builds the directory again
    // for itself.
    static void SetUpTestSuite() {
        root() = fs::temp_directory_path() / ("sg_core_audio_" + std::to_string(::getpid()));
        for (const auto& [path, length] : kClips) {
            // An output stream does not create directories, so the parent must exist first.
            // Repeating this for "Music/B" after "Music/A" does no harm.
            fs::create_directories((root() / path).parent_path());
            std::ofstream(root() / (path + ".clip")) << "length " << length << "\n";
        }
    }
    static void TearDownTestSuite() { fs::remove_all(root()); }
    static fs::path& root() {
        static fs::path r;
        return r;
    }

    // Must run before any test body: the resource root lets clip names resolve to the files, and
    // the two bindings make the services call back into this object.
    void SetUp() override {
        player.paths().SetResourceRoot(root());
        player.game().Bind<SoundData>(*this);
        player.game().Bind<SceneAudio>(*this);
    }

    std::string AudioName(int id) override {
        auto it = kRows.find(id);
        return it == kRows.end() ? std::string() : it->second;
    }
    bool SystemSEStatus() override { return savedSound; }
    bool SystemBGMStatus() override { return true; }
    // Indexing the map inserts 0 for an item not seen before, so an item stays at level 0 until a
    // test assigns one.
    int WuPinLevel(int id) override { return itemLevels[id]; }
    bool SceneInitIsOk() override { return sceneReady; }
    // The scene manager's music by id, as it plays it.
    void PlaySceneBGM(int id, float volume) override {
        // The request is recorded before the name is looked up, so the list counts what was asked
        // for, whether or not anything plays.
        sceneRequests.push_back(id);
        const std::string name = AudioName(id);
        if (!name.empty()) VoAudio::PlayBGM(name, volume, -1);
    }

    // Gives null when the name has no entry, which is how tests tell a dropped or never created
    // piece from one that is merely silent.
    static engine::AudioSource* Music(const std::string& name) {
        auto* entry = VoAudio::MusicDic().get(name);
        return entry ? (*entry)->Audio.Get() : nullptr;
    }
    static engine::AudioSource* Sound(const std::string& name) {
        auto* entry = VoAudio::SoundDic().get(name);
        return entry ? (*entry)->Audio.Get() : nullptr;
    }
    // Keeps list order, which the tests rely on when they index the result, and skips references
    // whose object is destroyed. The raw list can still hold such references until a later
    // Play3DSE call removes them.
    std::vector<engine::GameObject*> EnvironmentObjects() {
        std::vector<engine::GameObject*> out;
        for (auto& r : Veltrix::AudioManager::Instance().environmentSourceList())
            if (r) out.push_back(r);
        return out;
    }

    testsupport::TestGame player;
    engine::LogCapture log;
    // This is the saved setting that AudioManager reads through SystemSEStatus. It is independent
    // of VoAudio's sound switch, which starts off.
    bool savedSound = true;
    // Play3DSound asks for this when it is enabled; while it is false, nothing is played or
    // queued.
    bool sceneReady = true;
    std::map<int, int> itemLevels;
    std::vector<int> sceneRequests;
};

// ---- background music ----

struct BgmStep {
    // On and Off use neither name nor value, which is why both have defaults and a step can be
    // written as {S::On}.
    enum Op { On, Off, Bgm, Wait } op;
    std::string name = {};
    float value = 0;  // volume of Bgm, seconds of Wait
};
// Expected state of one piece after the last step. With inMap false the other fields are not
// checked.
struct PieceState {
    std::string name;
    bool inMap = true;
    bool playing = false;
    float volume = 0;
    // Seconds into the clip, counting only time spent playing: 1.5 s before Off, 3 s paused and
    // 0.25 s after On give 1.75.
    double position = 0;  // checked while playing
};
struct BgmCase {
    const char* title;
    std::vector<BgmStep> steps;
    // Empty and unset differ here: nullopt means no piece was ever accepted, while "" means there
    // was one and it was given up, as when a new piece is requested with music off.
    std::optional<std::string> current;
    std::vector<PieceState> pieces;
    // An On step adds 1001 if there is no current piece at that moment. Resuming a paused piece
    // adds nothing.
    std::vector<int> sceneRequests = {};
};

// The test framework finds this overload by argument lookup and prints the title on failure
// instead of the object's raw bytes.
void PrintTo(const BgmCase& c, std::ostream* os) { *os << c.title; }

class BackgroundMusic : public AudioFixture, public ::testing::WithParamInterface<BgmCase> {};

// Replays the steps in order, then checks only the end state, so a case that needs an intermediate
// state checked has to be its own row.
TEST_P(BackgroundMusic, Transitions) {
    const BgmCase& c = GetParam();
    for (const auto& s : c.steps) {
        switch (s.op) {
            case BgmStep::On: VoAudio::SetMusicSwitch(true); break;
            case BgmStep::Off: VoAudio::SetMusicSwitch(false); break;
            case BgmStep::Bgm: VoAudio::PlayBGM(s.name, s.value, -1); break;
            case BgmStep::Wait: player.Step(s.value); break;
        }
    }
    EXPECT_EQ(VoAudio::BgmAudioSourceName(), c.current);
    for (const auto& p : c.pieces) {
        SCOPED_TRACE(p.name);
        engine::AudioSource* src = Music(p.name);
        // The assertion ends the test on a mismatch, so past this point a null source is an
        // expected absence and can be skipped.
        ASSERT_EQ(src != nullptr, p.inMap);
        if (!src) continue;
        EXPECT_EQ(src->IsPlaying(), p.playing);
        // Faded volumes are computed, so they get a tolerance. A quarter through an out-quad fade
        // the progress is 1 - 0.75 * 0.75 = 0.4375, which leaves 0.5625 of 0.6, or 0.3375.
        EXPECT_NEAR(src->Volume(), p.volume, 1e-5);
        if (p.playing) {
            EXPECT_DOUBLE_EQ(src->Time(), p.position);
        }
        // Looping holds for every piece in the map, including one that has faded out and stopped.
        EXPECT_TRUE(src->Loop());
    }
    EXPECT_EQ(sceneRequests, c.sceneRequests);
}

using S = BgmStep;
// Nearly every case begins with On while no piece is current, so Bar1 is requested first and the
// following Bgm step replaces it; that explains the single 1001 in those rows. The row with two On
// steps around a cleared name has 1001 twice, while the pause and resume row has it once. In the
// A, B, A row, B has played 0.25 s before the return and 0.125 s during its fade, hence 0.375,
// while A starts again from zero and stands at 0.125.
INSTANTIATE_TEST_SUITE_P(
    Table, BackgroundMusic,
    ::testing::Values(
        BgmCase{"the same piece again changes nothing, not even the volume",
                {{S::On}, {S::Bgm, "Music/A", 0.8f}, {S::Wait, "", 1}, {S::Bgm, "Music/A", 0.3f}, {S::Wait, "", 1}},
                "Music/A",
                {{"Music/A", true, true, 0.8f, 2.0}},
                {1001}},
        BgmCase{"a new piece while music is off fades the old one and plays nothing",
                {{S::On}, {S::Bgm, "Music/A", 0.8f}, {S::Wait, "", 1}, {S::Off}, {S::Bgm, "Music/B", 0.8f},
                 {S::Wait, "", 0.25f}, {S::Wait, "", 0.25f}},
                "",
                {{"Music/A", true, false, 0.f}, {"Music/B", false}},
                {1001}},
        BgmCase{"switching on after that starts Bar1 through the scene manager",
                {{S::On}, {S::Bgm, "Music/A", 0.8f}, {S::Wait, "", 1}, {S::Off}, {S::Bgm, "Music/B", 0.8f},
                 {S::Wait, "", 0.5f}, {S::On}, {S::Wait, "", 0.25f}},
                "Music/Bar1",
                {{"Music/A", true, false, 0.f}, {"Music/B", false}, {"Music/Bar1", true, true, 1.f, 0.25}},
                {1001, 1001}},
        BgmCase{"A to B and back to A within the fade: A restarts on its source, B fades out",
                {{S::On}, {S::Bgm, "Music/A", 0.8f}, {S::Wait, "", 1}, {S::Bgm, "Music/B", 0.6f},
                 {S::Wait, "", 0.25f}, {S::Bgm, "Music/A", 0.7f}, {S::Wait, "", 0.125f}},
                "Music/A",
                // B's out-quad fade of 0.5 s is a quarter through: 0.6 * (1 - 0.4375).
                {{"Music/A", true, true, 0.7f, 0.125}, {"Music/B", true, true, 0.3375f, 0.375}},
                {1001}},
        BgmCase{"and once B's fade is over it stops",
                {{S::On}, {S::Bgm, "Music/A", 0.8f}, {S::Wait, "", 1}, {S::Bgm, "Music/B", 0.6f},
                 {S::Wait, "", 0.25f}, {S::Bgm, "Music/A", 0.7f}, {S::Wait, "", 0.25f}, {S::Wait, "", 0.25f}},
                "Music/A",
                {{"Music/A", true, true, 0.7f, 0.5}, {"Music/B", true, false, 0.f}},
                {1001}},
        BgmCase{"music off and on resumes where it paused, at full volume",
                {{S::On}, {S::Bgm, "Music/A", 0.8f}, {S::Wait, "", 1.5f}, {S::Off}, {S::Wait, "", 3},
                 {S::On}, {S::Wait, "", 0.25f}},
                "Music/A",
                {{"Music/A", true, true, 0.8f, 1.75}},
                {1001}},
        BgmCase{"a piece asked for before music was ever on is dropped",
                {{S::Bgm, "Music/A", 0.8f}, {S::Wait, "", 1}},
                std::nullopt,
                {{"Music/A", false}}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Off and On follow each other without a step between them, so the source is already playing again
// while its volume is still 0. Only the next step, however short, brings it to 1.
TEST_F(AudioFixture, MusicOffPausesAndTheResumeFadesInAtTheNextTweenStep) {
    VoAudio::SetMusicSwitch(true);  // no piece yet: asks the scene for Bar1
    ASSERT_EQ(VoAudio::BgmAudioSourceName(), "Music/Bar1");
    player.Step(0.5);
    VoAudio::SetMusicSwitch(false);
    EXPECT_FALSE(Music("Music/Bar1")->IsPlaying());
    VoAudio::SetMusicSwitch(true);
    EXPECT_TRUE(Music("Music/Bar1")->IsPlaying());
    EXPECT_EQ(Music("Music/Bar1")->Volume(), 0.f);  // the 0-s fade lands in the tween phase
    player.Step(0.125);
    EXPECT_EQ(Music("Music/Bar1")->Volume(), 1.f);
    // The second On found Bar1 still current and resumed it, so the scene was not asked again.
    EXPECT_EQ(sceneRequests, std::vector<int>{1001});

    // The music sources hang under the resource loader's surviving object.
    auto* holder = Music("Music/Bar1")->gameObject()->parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->name(), "(singleton) VoWork.VoResource");
    EXPECT_EQ(Music("Music/Bar1")->gameObject()->name(), "Music/Bar1");

    // Stopping drops the entry; the stop of an unknown piece logs and keeps the name.
    VoAudio::StopBGM(false, 0);
    EXPECT_EQ(VoAudio::BgmAudioSourceName(), "");
    VoAudio::StopMusic("Music/Bar1");
    EXPECT_EQ(Music("Music/Bar1"), nullptr);
    // Clearing first makes the count cover only the next call. The current name is empty by now,
    // so the logged message ends right after "contain ".
    log.Clear();
    VoAudio::StopBGM(true, 0.5f);
    EXPECT_EQ(log.Count("=== === MusicDic Stop dosen't contain "), 1u);
}

// ---- screen sounds ----

TEST_F(AudioFixture, ScreenSoundsOverlapOnOneSourceAndNeedTheSoundSwitch) {
    DorvTool::PlaySound(102);  // switch off: no trace, no source
    EXPECT_TRUE(VoAudio::SoundDic().empty());
    EXPECT_EQ(engine::Find("UI/click"), nullptr);

    // Everything after this needs the switch on, because a sound requested while it is off is not
    // remembered and will not start later.
    VoAudio::SetSoundSwitch(true);
    EXPECT_TRUE(log.Contains("SwitchSound :True"));
    DorvTool::PlaySound(102);
    player.Step(0.25);
    DorvTool::PlaySound(102);
    ASSERT_EQ(VoAudio::SoundDic().size(), 1u);
    auto voices = Sound("UI/click")->Voices();
    ASSERT_EQ(voices.size(), 2u);  // heard twice, overlapping
    // Both voices last 1 s and the second began 0.25 s after the first, so their ends are 0.25 s
    // apart. One shared source carries both, which is why the dictionary holds a single entry.
    EXPECT_DOUBLE_EQ(voices[1].endTime - voices[0].endTime, 0.25);
    EXPECT_EQ(log.Count("click1"), 2u);  // the clip's name and length

    VoAudio::SetSoundSwitch(false);  // pauses every sound source
    EXPECT_FALSE(Sound("UI/click")->IsPlaying());
    // Two seconds is longer than the clip, yet both voices survive, because paused time does not
    // use them up.
    player.Step(2);
    VoAudio::SetSoundSwitch(true);
    EXPECT_EQ(Sound("UI/click")->Voices().size(), 2u);
    // The first voice had played 0.25 s before the pause, so 0.75 s more completes its 1 s. The
    // second still has 0.25 s left.
    player.Step(0.75);
    EXPECT_EQ(Sound("UI/click")->Voices().size(), 1u);

    log.Clear();
    DorvTool::PlaySound(400);  // a row with an empty name
    DorvTool::PlaySound(999);  // no row
    // The empty name and the missing row end in the same error, one for each call.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "没有找见这个音乐"), 2u);
}

TEST_F(AudioFixture, PlaySoundComponentOnButtonsAndToggles) {
    VoAudio::SetSoundSwitch(true);
    auto* obj = engine::GameObject::Create("button");
    auto* ps = obj->AddComponent<PlaySound>();
    ps->Play();  // None: no clip path
    EXPECT_TRUE(log.Contains("True"));
    EXPECT_TRUE(VoAudio::SoundDic().empty());

    // Click resolves to the clip "UI/tap", not to "UI/click", so the checks below look for that
    // name.
    ps->curSound = PlaySound::UISoundType::Click;
    ps->OnToggleValueChanged(false);
    EXPECT_TRUE(VoAudio::SoundDic().empty());
    ps->OnToggleValueChanged(true);
    ASSERT_NE(Sound("UI/tap"), nullptr);
    // A single voice shows that only the change to true made a sound.
    EXPECT_EQ(Sound("UI/tap")->Voices().size(), 1u);
}

// An operation on an unknown name must leave both dictionaries empty, so a lookup must not create
// an entry as a side effect.
TEST_F(AudioFixture, SingleNamesNotInTheirMapOnlyLog) {
    struct Case {
        void (*call)(const std::string&);
        const char* message;
    };
    // The lambdas capture nothing, so they convert to the plain function pointer that the table
    // stores.
    const Case cases[] = {
        {VoAudio::PauseSound, "=== === SoundDic Pause dosen't contain x"},
        {[](const std::string& n) { VoAudio::PauseMusic(n); }, "=== === MusicDic Pause dosen't contain x"},
        {VoAudio::ResumeSound, "=== === SoundDic Resume dosen't contain x"},
        {[](const std::string& n) { VoAudio::ResumeMusic(n); }, "=== === MusicDic Resume dosen't contain x"},
        {VoAudio::StopSound, "=== === SoundDic Stop dosen't contain x"},
        {[](const std::string& n) { VoAudio::StopMusic(n); }, "=== === MusicDic Stop dosen't contain x"},
    };
    for (const auto& c : cases) {
        log.Clear();
        c.call("x");
        EXPECT_EQ(log.Count(c.message), 1u) << c.message;
        EXPECT_TRUE(VoAudio::SoundDic().empty() && VoAudio::MusicDic().empty());
    }
}

TEST_F(AudioFixture, MasterVolumesScaleEverySourceOfTheirKind) {
    VoAudio::SetSoundSwitch(true);
    VoAudio::SetMusicSwitch(true);  // Bar1 at 1
    VoAudio::PlayLoopingSound("UI/click", 0.5f);
    // The audible volume is the sound's own volume times the master of its kind: 0.5 * 0.5 = 0.25
    // for the click and 1 * 0.25 = 0.25 for Bar1. Both sources already exist here, so a master
    // change has to reach running sources.
    VoAudio::SetSoundVolume(0.5f);
    VoAudio::SetMusicVolume(0.25f);
    EXPECT_EQ(Sound("UI/click")->Volume(), 0.25f);
    EXPECT_EQ(Music("Music/Bar1")->Volume(), 0.25f);
    VoAudio::PlayLoopingSound("Music/A", 0.5f);  // later plays take the master volume too
    EXPECT_EQ(Sound("Music/A")->Volume(), 0.25f);
    // A clip that does not load still gets a source, which plays nothing.
    VoAudio::PlayOnShortSound("UI/none", 1);
    ASSERT_NE(Sound("UI/none"), nullptr);
    EXPECT_FALSE(Sound("UI/none")->IsPlaying());
}

// ---- positional sounds ----

TEST_F(AudioFixture, PositionalSoundsFollowTheSavedFlagAndReuseIdleSources) {
    auto& am = Veltrix::AudioManager::Instance();
    auto* a = engine::GameObject::Create("a");
    a->transform()->SetPosition({1, 5, 2});
    auto* b = engine::GameObject::Create("b");

    savedSound = false;
    am.Play3DSE(301, a->transform(), 0, 30, true);
    EXPECT_TRUE(EnvironmentObjects().empty());  // nothing made

    savedSound = true;
    VoAudio::SetSoundSwitch(false);  // the music service's switch plays no part here
    // The carrier stands at (1, 5, 2) and the offset is (0, 1, 0), but the source ends at (1, 0,
    // 2): x and z follow the carrier, while height comes from neither value.
    am.Play3DSE(301, a->transform(), {0, 1, 0}, 0, 30, true);
    am.Play3DSE(301, b->transform(), 0, 30, true);
    auto env = EnvironmentObjects();
    ASSERT_EQ(env.size(), 2u);  // two looping callers hold two sources
    EXPECT_EQ(env[0]->name(), "301");
    EXPECT_EQ(env[0]->parent(), a);
    const auto pos = env[0]->transform()->position();
    EXPECT_EQ(pos.x, 1.f);
    EXPECT_EQ(pos.y, 0.f);  // world height 0
    EXPECT_EQ(pos.z, 2.f);
    auto* src = env[0]->GetComponent<engine::AudioSource>();
    EXPECT_TRUE(src->IsPlaying());
    EXPECT_TRUE(src->Loop());
    EXPECT_EQ(src->SpatialBlend(), 1.f);
    EXPECT_EQ(src->RolloffMode(), engine::AudioRolloffMode::Linear);
    EXPECT_EQ(src->MaxDistance(), 30.f);
    EXPECT_EQ(src->DopplerLevel(), 0.f);
    EXPECT_FALSE(src->PlayOnAwake());

    // A finished one-shot is taken by the next call, wherever it attaches.
    am.Play3DSE(104, b->transform(), 0, 10, false);
    ASSERT_EQ(EnvironmentObjects().size(), 3u);
    // Exactly the length of clip 104, so its source becomes idle. The two looping sources never
    // do, which leaves one candidate for reuse.
    player.Step(0.5);
    auto* c = engine::GameObject::Create("c");
    am.Play3DSE(301, c->transform(), 0, 10, false);
    env = EnvironmentObjects();
    ASSERT_EQ(env.size(), 3u);
    // The third entry has moved from b to c and changed its name from 104 to 301, while the list
    // kept its size.
    EXPECT_EQ(env[2]->parent(), c);
    EXPECT_EQ(env[2]->name(), "301");

    // A destroyed carrier takes its source along; the next call drops the entry.
    engine::DestroyImmediate(a);
    am.Play3DSE(301, c->transform(), 0, 10, true);
    // Reads the raw list, since EnvironmentObjects would hide a dead entry. The entry under a is
    // gone, b's loop and c's unfinished one-shot remain, and the new loop makes three.
    EXPECT_EQ(am.environmentSourceList().size(), 3u);
    for (auto& r : am.environmentSourceList()) EXPECT_TRUE(r);

    // A missing clip still plays, silently; the error goes to the facade.
    Veltrix::Log::IsDebuger = true;
    am.Play3DSE(302, c->transform(), 0, 10, true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "找不到302的音频文件"), 1u);
}

TEST_F(AudioFixture, SoundStatusStopsAndReplaysEveryPositionalSource) {
    auto& am = Veltrix::AudioManager::Instance();
    auto* a = engine::GameObject::Create("a");
    am.Play3DSE(301, a->transform(), 0, 30, true);
    am.Play3DSE(104, a->transform(), 0, 30, false);
    // Clip 104 lasts 0.5 s and clip 301 lasts 2 s, so after 1 s the loop is midway. A return to
    // time 0 later therefore proves a restart and not a resume.
    player.Step(1);  // the one-shot has finished, the loop runs
    auto env = EnvironmentObjects();
    ASSERT_EQ(env.size(), 2u);
    auto* loop = env[0]->GetComponent<engine::AudioSource>();
    auto* once = env[1]->GetComponent<engine::AudioSource>();
    ASSERT_FALSE(once->IsPlaying());

    am.SetSeAudioStatus(false);
    EXPECT_FALSE(loop->IsPlaying());
    // Switching off stops the positional sources but mutes the ones in this separate list.
    for (auto& s : am.seAudios()) EXPECT_TRUE(s->Mute());

    am.SetSeAudioStatus(true);  // every source from the start, the finished one-shot too
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_EQ(loop->Time(), 0);
    for (auto& s : am.seAudios()) EXPECT_FALSE(s->Mute());
    EXPECT_EQ(am.seAudios().size(), 1u);  // one idle source, made on first read
}

TEST_F(AudioFixture, Play3DSoundWaitsForTheSceneAndForItsItem) {
    // The object is made inactive before the component is added, so enabling cannot trigger
    // playback until the id, item and offset are set.
    auto make = [](int itemId) {
        auto* obj = engine::GameObject::Create("lamp");
        obj->SetActive(false);
        auto* p = obj->AddComponent<Play3DSound>();
        p->cur3DSound = 301;
        p->itemId = itemId;
        p->offset = {0, 0, 1};
        return p;
    };
    auto& am = Veltrix::AudioManager::Instance();

    sceneReady = false;
    // Item 0 means the sound depends on no item: it plays later although no level was ever set for
    // it.
    auto* early = make(0);
    early->gameObject()->SetActive(true);
    EXPECT_TRUE(am.environmentSourceList().empty());
    sceneReady = true;
    // The object is already active, so it has to be disabled first for the next activation to
    // count as an enabling.
    early->gameObject()->SetActive(false);
    early->gameObject()->SetActive(true);  // the next enabling plays
    ASSERT_EQ(EnvironmentObjects().size(), 1u);
    EXPECT_EQ(EnvironmentObjects()[0]->parent(), early->gameObject());

    auto* locked = make(10010101);
    locked->gameObject()->SetActive(true);
    EXPECT_EQ(EnvironmentObjects().size(), 1u);
    itemLevels[10010101] = 1;
    // The object is active already and a level change by itself starts nothing, so Play has to be
    // called once the item has a level.
    locked->Play();  // the unlock path
    ASSERT_EQ(EnvironmentObjects().size(), 2u);
    EXPECT_EQ(EnvironmentObjects()[1]->parent(), locked->gameObject());
    EXPECT_TRUE(EnvironmentObjects()[1]->GetComponent<engine::AudioSource>()->Loop());

    locked->cur3DSound = 400;  // empty clip path: only a log
    log.Clear();
    locked->Play();
    EXPECT_TRUE(log.Contains("True"));
    EXPECT_EQ(EnvironmentObjects().size(), 2u);
}

TEST_F(AudioFixture, ScenesConfigureSoundsAndTheMusicOutlivesThem) {
    // The scene text names Play3DSound, so the component types must be registered before the scene
    // is loaded.
    RegisterSoundComponents();
    engine::SceneManager::Register("SoundScene", R"(object "Workshop"
  transform position=(4, 2, 0)
  component AudioSource
    clip = @"Env/hum"
    loop = true
    rolloffMode = 1
  component Play3DSound
    cur3DSound = 301
    offset = (0, 0, 1)
    maxDistance = 12
)");
    VoAudio::SetMusicSwitch(true);  // Bar1 through the scene manager
    player.Step(0.5);
    ASSERT_TRUE(engine::SceneManager::LoadScene("SoundScene"));
    // Removes the registered scene text, so it does not carry over to other tests; the loaded
    // objects stay.
    engine::SceneManager::ClearRegistered();

    auto* workshop = engine::Find("Workshop");
    ASSERT_NE(workshop, nullptr);
    // This is the source written in the scene itself. The one made by Play3DSound sits on a child
    // object, so the two are checked separately.
    auto* ambience = workshop->GetComponent<engine::AudioSource>();
    ASSERT_NE(ambience, nullptr);
    ASSERT_NE(ambience->Clip(), nullptr);
    EXPECT_EQ(ambience->Clip()->Name(), "hum");
    EXPECT_TRUE(ambience->IsPlaying());  // play on awake
    EXPECT_EQ(ambience->RolloffMode(), engine::AudioRolloffMode::Linear);
    auto env = EnvironmentObjects();
    ASSERT_EQ(env.size(), 1u);
    EXPECT_EQ(env[0]->parent(), workshop);
    EXPECT_EQ(env[0]->GetComponent<engine::AudioSource>()->MaxDistance(), 12.f);
    // The workshop at (4, 2, 0) with offset (0, 0, 1) gives (4, 0, 1), again with the height set
    // to 0.
    const auto pos = env[0]->transform()->position();
    EXPECT_EQ(pos.x, 4.f);
    EXPECT_EQ(pos.y, 0.f);
    EXPECT_EQ(pos.z, 1.f);

    player.Step(0.25);
    // 0.5 s before the load plus 0.25 s after it; a restart would have given 0.25.
    EXPECT_DOUBLE_EQ(Music("Music/Bar1")->Time(), 0.75);  // the load did not touch the music
}

}  // namespace
