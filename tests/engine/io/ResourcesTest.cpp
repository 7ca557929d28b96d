/*
 * Builds a small resource tree in a temporary folder and checks how paths, kinds, folders, the
 * cache and delayed loads behave against it. The fixture points the runtime's resource root at
 * that tree, so the static Resources calls in the tests find these files. Log captures tell a
 * silent miss from a reported failure, and are scoped to a block or a loop turn where counts must
 * not mix. Async requests finish in the pumps the tests call, which fixes their order. Blueprint
 * plugs in its own loader specialization and goes through the same load calls.
 */
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/Assets.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/util/Log.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;
using engine::Resources;

// Makes only the start of a PNG: 16 bytes of signature and chunk head, 8 of size and 5 of format,
// 29 in all, with no pixel data.
std::string Png(uint32_t w, uint32_t h) {
    // The length is passed because the literal holds NUL bytes; without it the string would end
    // after the 8-byte signature.
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores its sizes high byte first, so a width of 64 becomes 00 00 00 40.
    for (uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<char>((v >> s) & 0xFF));
    return b + std::string("\x08\x06\0\0\0", 5);
}

// A kind from another area: its own handle type and no caching here.
struct Blueprint {
    std::string text;
};
int gBlueprintDecodes = 0;

}  // namespace

template <>
struct engine::AssetLoader<Blueprint> {
    using Ptr = std::shared_ptr<Blueprint>;
    static constexpr bool kCached = false;
    static constexpr std::array<std::string_view, 1> Extensions() { return {".blueprint"}; }
    static Ptr Decode(const AssetFile& f) {
        ++gBlueprintDecodes;
        return std::make_shared<Blueprint>(Blueprint{*f.ReadBytes()});
    }
};

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel runs and neighbouring tests out of each
        // other's folders.
        root_ = fs::temp_directory_path() / ("sg-res-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        run_.paths().SetResourceRoot(root_);
        Write("Config/ConfigData.bytes", std::string("RP\0\x01\xff", 5));
        Write("Texts/hello.txt", "\xEF\xBB\xBFhi");
        // This file and the next share a path once the extension is dropped, so one load has to
        // choose between them.
        Write("Texts/sub/deep.json", "{}");
        Write("Texts/sub/deep.txt", "preferred over the json");
        Write("Texts/icon.png", Png(4, 2));
        Write("Textures/方形表情/生气.png", Png(64, 32));
        Write("Textures/broken.png", "not a png");
        Write("Materials/CardGray.mat",
              R"({"shader": "UI/Gray", "floats": {"_XZ": 0.5}, "colors": {"_Color": [0.5, 0.5, 0.5]},
                  "textures": {"_MainTex": "Textures/方形表情/生气"}})");
        // A text where a number belongs makes this a material that is found but cannot be decoded.
        Write("Materials/Bad.mat", R"({"floats": {"_XZ": "half"}})");
        Write("Prefab/thing.blueprint", "bp");
    }
    void TearDown() override { fs::remove_all(root_); }
    void Write(const std::string& rel, const std::string& bytes) {
        const fs::path p = root_ / fs::path(rel);
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    testsupport::TestRuntime run_;
    fs::path root_;
};

TEST_F(ResourcesTest, TypedLoadByPathWithoutExtension) {
    engine::LogCapture log;
    auto config = Resources::Load<engine::TextAsset>("Config/ConfigData");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->Bytes(), std::string("RP\0\x01\xff", 5));
    EXPECT_EQ(config->Name(), "ConfigData");
    EXPECT_EQ(Resources::Load<engine::TextAsset>("Texts/hello")->Text(), "hi");
    // Two loads give the same object, not merely equal ones, since the comparison is between the
    // returned handles.
    EXPECT_EQ(Resources::Load<engine::TextAsset>("Texts/hello"), Resources::Load<engine::TextAsset>("Texts/hello"));

    auto sprite = Resources::Load<engine::Sprite>("Textures/方形表情/生气");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Name(), "生气");
    EXPECT_EQ(sprite->Width(), 64);
    EXPECT_EQ(sprite->Height(), 32);
    EXPECT_EQ(sprite->GetTexture(), Resources::Load<engine::Texture>("Textures/方形表情/生气"));

    auto gray = Resources::Load<engine::Material>("Materials/CardGray");
    ASSERT_TRUE(gray);
    EXPECT_EQ(gray->Shader(), "UI/Gray");
    EXPECT_EQ(gray->GetFloat("_XZ"), 0.5f);
    // The file lists three colour components; the fourth, alpha, is filled in as 1.
    EXPECT_EQ(gray->GetColor("_Color"), (engine::Material::Vector4{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(gray->GetTexture("_MainTex")->Width(), 64);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ResourcesTest, MissingOrOtherKindGivesNoneSilentlyAndEscapesAreRefused) {
    {
        engine::LogCapture log;
        EXPECT_FALSE(Resources::Load<engine::Sprite>("Config/ConfigData"));   // a text asset, not a sprite
        EXPECT_FALSE(Resources::Load<engine::TextAsset>("Texts/icon"));       // an image, not a text
        EXPECT_FALSE(Resources::Load<engine::TextAsset>("Texts/nothing"));
        EXPECT_FALSE(Resources::Load<engine::TextAsset>("Texts"));            // a folder
        // Load paths carry no extension, so the full file name finds nothing.
        EXPECT_FALSE(Resources::Load<engine::TextAsset>("Config/ConfigData.bytes"));
        EXPECT_TRUE(log.Entries().empty());
    }
    for (const char* bad : {"../outside", "/etc/passwd", "Texts/../../x", ""}) {
        engine::LogCapture log;
        EXPECT_FALSE(Resources::Load<engine::TextAsset>(bad)) << bad;
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "refused"), 1u) << bad;
    }
    // A file of the kind that cannot be decoded is reported.
    for (const char* broken : {"Textures/broken", "Materials/Bad"}) {
        engine::LogCapture log;
        // Only one of the two kinds matches each file: the other load misses silently, and the
        // matching one logs the single error counted below.
        EXPECT_FALSE(Resources::Load<engine::Material>(broken) || Resources::Load<engine::Texture>(broken));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << broken;
    }
}

TEST_F(ResourcesTest, LoadAllWalksTheFolderInPathOrder) {
    std::vector<std::string> names;
    for (const auto& t : Resources::LoadAll<engine::TextAsset>("Texts")) names.push_back(t->Name() + "=" + t->Bytes());
    // Files directly in the folder come before those in sub, the image is left out, and the two
    // deep files give one entry. Bytes keeps the byte order mark that Text drops.
    EXPECT_EQ(names, (std::vector<std::string>{"hello=\xEF\xBB\xBFhi", "deep=preferred over the json"}));
    engine::LogCapture log;
    EXPECT_EQ(Resources::LoadAll<engine::Sprite>("Textures/").size(), 1u);  // the broken one is left out
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Not a PNG"), 1u);
    EXPECT_EQ(Resources::LoadAll<engine::TextAsset>("").size(), 3u);
    EXPECT_TRUE(Resources::LoadAll<engine::TextAsset>("Nothing").empty());
}

TEST_F(ResourcesTest, AsyncLoadCompletesInALaterPump) {
    std::vector<std::string> heard;
    auto req = Resources::LoadAsync<engine::TextAsset>(
        "Texts/hello", [&](const auto& t) {
            heard.push_back(t ? std::string(t->Text()) : "none");
            // A load asked for inside a completion waits for the next pump.
            Resources::LoadAsync<engine::TextAsset>("Texts/nothing", [&](const auto& u) { heard.push_back(u ? "?" : "none"); });
        });
    EXPECT_FALSE(req.IsDone());
    EXPECT_TRUE(heard.empty());
    run_.resources().Pump();
    EXPECT_TRUE(req.IsDone());
    EXPECT_EQ(req.Progress(), 1.0f);
    EXPECT_EQ(req.Asset()->Text(), "hi");
    EXPECT_EQ(heard, (std::vector<std::string>{"hi"}));
    run_.resources().Pump();
    EXPECT_EQ(heard, (std::vector<std::string>{"hi", "none"}));

    // A dead owner's callback is skipped; the request still completes.
    auto owner = std::make_shared<int>(0);
    bool called = false;
    // The setting is shared by later requests, so it is put back to 1 after this one, which needs
    // two pumps.
    Resources::SetAsyncFrames(2);
    auto r2 = Resources::LoadAsync<engine::Sprite>("Textures/方形表情/生气", [&](const auto&) { called = true; }, owner);
    run_.resources().Pump();
    EXPECT_FALSE(r2.IsDone());
    // Dropping the last reference between the pumps works only because the request does not keep
    // its owner alive.
    owner.reset();
    run_.resources().Pump();
    Resources::SetAsyncFrames(1);
    EXPECT_TRUE(r2.IsDone());
    EXPECT_TRUE(r2.Asset());
    EXPECT_FALSE(called);
    EXPECT_EQ(Resources::PendingAsync(), 0u);
}

TEST_F(ResourcesTest, CacheAndOtherAreasKinds) {
    std::weak_ptr<const engine::TextAsset> weak = Resources::Load<engine::TextAsset>("Texts/hello");
    EXPECT_FALSE(weak.expired());  // the cache holds it
    // Holding this handle is what separates the two assets: the unload drops the text that only
    // the cache owns and keeps this one, so the later load returns the same object.
    auto held = Resources::Load<engine::TextAsset>("Config/ConfigData");
    Resources::UnloadUnused();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(Resources::Load<engine::TextAsset>("Config/ConfigData"), held);

    gBlueprintDecodes = 0;
    EXPECT_EQ(Resources::Load<Blueprint>("Prefab/thing")->text, "bp");
    EXPECT_EQ(Resources::LoadAll<Blueprint>("Prefab").size(), 1u);
    // One decode comes from Load and one from LoadAll; a cached kind would have stopped at 1.
    EXPECT_EQ(gBlueprintDecodes, 2);
    EXPECT_FALSE(Resources::Load<Blueprint>("Texts/hello"));
}

}  // namespace
