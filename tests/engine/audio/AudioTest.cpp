/*
 * Checks how clip lengths are read from text and WAV headers, how clips are found under the
 * resource root, and how an AudioSource moves through a clip. The readers get bytes built in
 * memory, and the loading test writes real files to a temporary folder. The playback tests attach
 * a source to a game object, set a clip of a chosen length, call Play and step a TestRuntime, then
 * compare the position and the one-shot voices. The clip has to be set before Play, which does
 * nothing without one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Paths.h"
#include "tests/support/TestRuntime.h"
#include "engine/util/Log.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// Gives the four bytes lowest first, the order RIFF files use: 8000 is 0x1F40 and becomes 40 1F 00
// 00. The braces build the string from characters, so zero bytes are kept.
std::string U32(uint32_t v) {
    return {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
}

// A PCM WAV header for `dataBytes` of 8-bit mono at 8000 Hz, with an optional chunk
// before the data; the samples themselves are left out (only the header is read).
std::string Wav(uint32_t dataBytes, bool extraChunk = false, bool formatFirst = true) {
    // The literals are given with their length because they contain zero bytes, at which a plain C
    // string would end. With 8000 bytes per second, 4000 data bytes last 0.5 s.
    std::string fmt = "fmt " + U32(16) + std::string("\x01\x00\x01\x00", 4) + U32(8000) + U32(8000) +
                      std::string("\x01\x00\x08\x00", 4);
    // The chunk states 3 bytes but takes 4, since RIFF pads odd chunks to an even size without
    // counting the padding. A reader that skipped only 3 would miss the start of the data chunk.
    std::string extra = extraChunk ? "LIST" + U32(3) + "abc" + std::string(1, '\0') : "";
    std::string data = "data" + U32(dataBytes);
    std::string body = formatFirst ? fmt + extra + data : data + fmt;
    // The size counts "WAVE" and the samples too, although the samples are not written.
    return "RIFF" + U32(uint32_t(body.size() + 4 + dataBytes)) + "WAVE" + body;
}

// Clips are made from a length alone, so playback needs no files. The steps used in these tests
// are multiples of 1/8 s, which floating point holds exactly, so a step can land right on the end
// of a clip.
class AudioTest : public ::testing::Test {
protected:
    static engine::AudioClipPtr Clip(double length) { return std::make_shared<const AudioClip>("c", length); }
    AudioSource& Source() { return *engine::GameObject::Create("speaker")->AddComponent<AudioSource>(); }
    void Advance(double seconds) { player.Step(seconds); }
    testsupport::TestRuntime player;
};

TEST(AudioClipFormats, ClipTextTable) {
    struct Case {
        const char* text;
        std::optional<double> length;
    };
    const Case cases[] = {
        {"length 1.5\n", 1.5},
        {"# silent stand-in\n\n  length 0.25   # seconds\n", 0.25},
        {"length 0", 0.0},
        {"", std::nullopt},
        {"# only a comment\n", std::nullopt},
        {"length -1\n", std::nullopt},
        {"length nan\n", std::nullopt},
        {"length 2 3\n", std::nullopt},
        {"lenght 2\n", std::nullopt},
        {"length\n", std::nullopt},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(engine::ReadClipText(c.text, &error), c.length) << c.text;
        // A refusal has to come with a message. A length of zero is accepted, unlike a negative
        // one or one that is not a number.
        if (!c.length) {
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
}

TEST(AudioClipFormats, WavHeaderTable) {
    struct Case {
        std::string bytes;
        std::optional<double> length;
    };
    // The format chunk runs from byte 12 to byte 36 (12 bytes of RIFF header, 8 of chunk header,
    // 16 of content), so a cut at 30 leaves it 6 bytes short.
    const Case cases[] = {
        {Wav(4000), 0.5},
        {Wav(8000, true), 1.0},  // an odd-sized chunk before the data, padded
        {Wav(0), 0.0},
        {Wav(4000, false, false), std::nullopt},  // data before its format
        {"RIFX" + Wav(4000).substr(4), std::nullopt},
        {Wav(4000).substr(0, 30), std::nullopt},  // cut inside the format chunk
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.bytes);
        std::string error;
        EXPECT_EQ(engine::ReadWavLength(in, &error), c.length) << c.bytes.size();
        if (!c.length) {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(AudioClipLoading, FindsClipsByResourcePath) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("sg_audio_" + std::to_string(::getpid()));
    fs::create_directories(root / "Audio" / "UI");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before anything is loaded.
    std::ofstream(root / "Audio" / "UI" / "click.clip") << "length 0.3\n";
    std::ofstream(root / "Audio" / "theme.wav", std::ios::binary) << Wav(16000);
    std::ofstream(root / "Audio" / "broken.clip") << "length soon\n";
    testsupport::TestRuntime run;
    run.paths().SetResourceRoot(root);

    engine::LogCapture log;
    auto click = engine::LoadAudioClip("Audio/UI/click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->Name(), "click");
    EXPECT_DOUBLE_EQ(click->Length(), 0.3);
    EXPECT_EQ(engine::LoadAudioClip("Audio/UI/click"), click);  // loaded once
    auto theme = engine::LoadAudioClip("Audio/theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_DOUBLE_EQ(theme->Length(), 2.0);

    EXPECT_EQ(engine::LoadAudioClip("Audio/missing"), nullptr);
    EXPECT_TRUE(log.Entries().empty());  // a missing clip is not an error
    EXPECT_EQ(engine::LoadAudioClip("Audio/broken"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "broken.clip"), 1u);
    EXPECT_EQ(engine::LoadAudioClip("../Audio/UI/click"), nullptr);
    fs::remove_all(root);
}

// The 10 s pause is longer than the 1.5 s left, so a position that kept running would show. After
// the resume 0.5 + 1.25 = 1.75, and the last 0.25 reaches 2.0, which already counts as ended and
// puts the position back to 0.
TEST_F(AudioTest, PositionAdvancesHoldsWhilePausedAndEndsWithTheClip) {
    AudioSource& s = Source();
    s.SetClip(Clip(2.0));
    s.Play();
    Advance(0.5);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_DOUBLE_EQ(s.Time(), 0.5);
    s.Pause();
    Advance(10);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_DOUBLE_EQ(s.Time(), 0.5);
    s.UnPause();
    Advance(1.25);
    EXPECT_DOUBLE_EQ(s.Time(), 1.75);
    Advance(0.25);  // exactly at the end
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(s.Time(), 0);
    s.Pause();  // a finished clip stays finished through pause and resume
    s.UnPause();
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioTest, LoopingWrapsAndLoopChangesKeepThePosition) {
    AudioSource& s = Source();
    s.SetClip(Clip(1.0));
    s.SetLoop(true);
    s.Play();
    Advance(3.25);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_DOUBLE_EQ(s.Time(), 0.25);
    // 3.25 s have passed on a 1 s clip, so turning the loop off must keep the wrapped position of
    // 0.25. Measured from the original start, the clip would be over at once.
    s.SetLoop(false);  // plays out the current pass
    EXPECT_DOUBLE_EQ(s.Time(), 0.25);
    Advance(0.5);
    EXPECT_TRUE(s.IsPlaying());
    Advance(0.25);
    EXPECT_FALSE(s.IsPlaying());
    s.Play();  // from the start again
    Advance(0.125);
    EXPECT_DOUBLE_EQ(s.Time(), 0.125);
}

// If the position were just the elapsed time wrapped by the length, switching the loop on here
// would revive the clip at 0.5. Only a new Play starts it, and then 2.25 s wrap to 0.25.
TEST_F(AudioTest, TurningLoopOnAfterTheClipEndedKeepsItSilent) {
    AudioSource& s = Source();
    s.SetClip(Clip(1.0));
    s.Play();
    Advance(1.5);
    ASSERT_FALSE(s.IsPlaying());
    s.SetLoop(true);  // a finished playback does not come back
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(s.Time(), 0);
    Advance(0.25);
    EXPECT_FALSE(s.IsPlaying());
    s.Play();
    Advance(2.25);
    EXPECT_DOUBLE_EQ(s.Time(), 0.25);
}

TEST_F(AudioTest, OneShotsOverlapOverTheMainPlaybackAndFreezeWithIt) {
    AudioSource& s = Source();
    auto shot = Clip(1.0);
    s.PlayOneShot(shot);
    Advance(0.25);
    s.PlayOneShot(shot, 0.5f);
    EXPECT_TRUE(s.IsPlaying());  // voices alone count as playing
    auto voices = s.Voices();
    ASSERT_EQ(voices.size(), 2u);
    // A voice's end is the clock time at its start plus the clip length: 0 + 1.0 and 0.25 + 1.0.
    EXPECT_DOUBLE_EQ(voices[0].endTime, 1.0);
    EXPECT_DOUBLE_EQ(voices[1].endTime, 1.25);
    EXPECT_EQ(voices[1].volumeScale, 0.5f);
    EXPECT_EQ(s.Time(), 0);  // no main playback

    s.Pause();
    Advance(2);
    EXPECT_EQ(s.Voices().size(), 2u);
    // The pause came at 0.25 and the clock now reads 2.25. The first voice still has 0.75 s to go,
    // so its end is given as 3.0 and moves on for as long as the pause lasts.
    EXPECT_DOUBLE_EQ(s.Voices()[0].endTime, 2.75 + 0.25);  // 0.75 s left, were it resumed now
    s.UnPause();
    Advance(0.75);
    ASSERT_EQ(s.Voices().size(), 1u);
    Advance(0.25);
    EXPECT_TRUE(s.Voices().empty());
    EXPECT_FALSE(s.IsPlaying());

    s.SetClip(Clip(5));
    s.Play();
    s.PlayOneShot(shot);
    s.Stop();  // ends both
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_TRUE(s.Voices().empty());
}

TEST_F(AudioTest, NothingPlaysWithoutAClipAndAClipChangeStopsThePlayback) {
    AudioSource& s = Source();
    s.Play();
    s.PlayOneShot(nullptr);
    EXPECT_FALSE(s.IsPlaying());
    s.SetClip(Clip(0));  // an empty clip ends at once
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
    s.SetClip(Clip(3));
    s.Play();
    Advance(1);
    s.SetClip(s.Clip());  // the same clip: no change
    EXPECT_TRUE(s.IsPlaying());
    // This clip has the same length but is another object, and that is enough to stop the
    // playback.
    s.SetClip(Clip(3));
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioTest, RunsOnUnscaledTimeAndFollowsItsObjectsActivation) {
    AudioSource& s = Source();
    s.SetPlayOnAwake(false);
    s.SetClip(Clip(4));
    // Looping rules out the end of the clip as the reason for any silence below.
    s.SetLoop(true);
    player.clock().SetTimeScale(0);  // a frozen game still sounds
    s.Play();
    Advance(0.5);
    EXPECT_DOUBLE_EQ(s.Time(), 0.5);

    s.gameObject()->SetActive(false);  // a hidden object falls silent
    EXPECT_FALSE(s.IsPlaying());
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
    s.gameObject()->SetActive(true);  // without play-on-awake it stays silent
    EXPECT_FALSE(s.IsPlaying());

    auto* other = engine::GameObject::Create("ambience");
    // The object is hidden before the source is added, so that the clip is in place by the time
    // activation triggers play-on-awake.
    other->SetActive(false);
    auto* a = other->AddComponent<AudioSource>();
    a->SetClip(Clip(4));
    other->SetActive(true);  // play-on-awake starts it on enable
    EXPECT_TRUE(a->IsPlaying());
    a->SetPlayOnAwake(false);
    other->SetActive(false);
    other->SetActive(true);
    EXPECT_FALSE(a->IsPlaying());
}

}  // namespace
