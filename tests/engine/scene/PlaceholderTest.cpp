/*
 * Loads a template whose sprite and material do not exist and checks how each is handled. The
 * sprite field gets a placeholder that keeps the requested path, with one warning, so the object
 * can still be drawn with a size above zero. The material field stays null with one error, and a
 * direct load by path returns null.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/io/Assets.h"
#include "tests/support/TestRuntime.h"
#include "engine/scene/Templates.h"
#include "engine/util/Log.h"

namespace {

class Picture : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Test.Picture";
    std::shared_ptr<const engine::Sprite> sprite;
    std::shared_ptr<const engine::Material> material;
    static void Describe(engine::Schema& s) { s.Field("sprite", &Picture::sprite).Field("material", &Picture::material); }
};

TEST(MissingPictures, AMissingSpriteBecomesAPlaceholderWithAWarning) {
    testsupport::TestRuntime player;
    engine::RegisterComponent<Picture>();
    // The capture has to exist before the template is added, since the missing assets are reported
    // during that call.
    engine::LogCapture log;
    engine::GameObject* tpl = engine::Templates::AddFromText("UI/Pic", R"(object "Pic"
  component Test.Picture
    sprite = @"carPic/none_such"
    material = @"Materials/none_such"
)");
    ASSERT_NE(tpl, nullptr);
    const auto& sprite = tpl->GetComponent<Picture>()->sprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->IsPlaceholder());
    EXPECT_EQ(sprite->Path(), "carPic/none_such");
    // The name is the last part of the path.
    EXPECT_EQ(sprite->Name(), "none_such");
    EXPECT_GT(sprite->Width(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "carPic/none_such"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "carPic/none_such"), 0u);
    // Kinds without a stand-in stay empty and are errors.
    EXPECT_EQ(tpl->GetComponent<Picture>()->material, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Materials/none_such"), 1u);
    // Code that loads by path still gets none, silently.
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("carPic/none_such"), nullptr);
}

}  // namespace
