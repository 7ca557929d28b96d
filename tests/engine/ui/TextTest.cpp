#include "tests/engine/ui/UiFixture.h"

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::ui::Font;
using engine::ui::LayoutText;
using engine::ui::ParseRichText;
using engine::ui::TextSettings;
using engine::ui::TypedText;
using uitest::UiFixture;

std::shared_ptr<const Font> CjkFont() {
    static auto f = Font::FromFile(engine::ui::kDefaultFontFile);
    return f;
}

TEST(RichText, ColourTagsNestAndAnythingElseStaysText) {
    const Color white = Color::white();
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, Color>> spans;
    };
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, half{0, 0, 1, 128 / 255.0f};
    const Case cases[] = {
        {"plain", {{"plain", white}}},
        {"a<color=#FF0000>b<color=#00ff00>c</color>d</color>e",
         {{"a", white}, {"b", red}, {"c", green}, {"d", red}, {"e", white}}},
        {"<color=#0000FF80>x", {{"x", half}}},                     // eight digits, left open
        {"1 < 2 <b>bold</b> <color=red>", {{"1 < 2 <b>bold</b> <color=red>", white}}},
        {"</color>stray", {{"stray", white}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto spans = ParseRichText(c.text, white);
        ASSERT_EQ(spans.size(), c.spans.size());
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, c.spans[i].first);
            EXPECT_EQ(spans[i].color, c.spans[i].second);
        }
    }
    EXPECT_EQ(ParseRichText("<color=#FF0000>a</color>", white, false)[0].text, "<color=#FF0000>a</color>");
}

TEST(FontMetrics, AdvancesComeFromTheFontFile) {
    auto f = CjkFont();
    ASSERT_NE(f, nullptr) << "the CJK font is installed by scripts/deps.sh";
    EXPECT_FALSE(f->IsFallback());
    EXPECT_TRUE(f->HasGlyph(U'车'));
    EXPECT_LT(f->Advance(U'i', 32), f->Advance(U'W', 32));
    EXPECT_GT(f->Advance(U'车', 32), f->Advance(U'i', 32));
    EXPECT_FLOAT_EQ(f->Advance(U'W', 64), 2 * f->Advance(U'W', 32));
    EXPECT_GT(f->LineHeight(32), 32 * 0.9f);
    // Without the file a fixed metric stands in.
    auto fixed = Font::Fallback();
    EXPECT_EQ(fixed->Advance(U'a', 20), 10);
    EXPECT_EQ(fixed->Advance(U'车', 20), 20);
}

TEST(TextLayout, LinesBreakAtSpacesAndBetweenCjkCharacters) {
    auto f = Font::Fallback();  // 0.5 em narrow, 1 em wide: easy to reckon
    TextSettings s;
    s.font = f.get();
    s.fontSize = 20;
    s.wrapWidth = 100;  // ten narrow or five wide characters
    auto lines = [&](const std::string& text) {
        std::vector<std::string> out;
        for (const auto& line : LayoutText(text, s).lines) {
            std::string t;
            for (const auto& r : line.runs) t += r.text;
            out.push_back(t);
        }
        return out;
    };
    using Lines = std::vector<std::string>;
    const std::pair<const char*, Lines> cases[] = {
        {"hello big world", {"hello big ", "world"}},
        {"abcdefghijklmno", {"abcdefghij", "klmno"}},  // a word wider than the line
        {"abcdefghij.klm", {"abcdefghi", "j.klm"}},    // ... not broken before its full stop
        {"a\nb", {"a", "b"}},
        {"二手车车行老板好", {"二手车车行", "老板好"}},
        // A closing mark takes the character before it down; an opening one goes
        // down with the character after it.
        {"二手车车行。老板", {"二手车车", "行。老板"}},
        {"二手车车行，老板好", {"二手车车", "行，老板好"}},
        {"二手车车行……", {"二手车车", "行……"}},
        {"二手车车「行」", {"二手车车", "「行」"}},
        {"二手车车行, ok", {"二手车车", "行, ok"}},
        {"二手车车(行)", {"二手车车", "(行)"}},
        {"車行老闆說：「好」", {"車行老闆", "說：「好」"}},
        {"車行老闆「好」。", {"車行老闆", "「好」。"}},
        {"車行老闆！？", {"車行老", "闆！？"}},
        {"「『（車）』」", {"「『（車）", "』」"}},  // no break the marks allow: broken at the width
    };
    for (const auto& [text, want] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(lines(text), want);
    }
    s.wrap = false;
    EXPECT_EQ(lines("hello big world"), (std::vector<std::string>{"hello big world"}));
    // Alignment within the rectangle; colours split a line into runs.
    s.wrap = true;
    s.rectSize = {200, 100};
    s.alignment = engine::ui::TextAnchor::MiddleCenter;
    const auto layout = LayoutText("ab<color=#FF0000>cd</color>", s);
    ASSERT_EQ(layout.lines.size(), 1u);
    ASSERT_EQ(layout.lines[0].runs.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lines[0].runs[0].x, (200 - 40) / 2.0f);
    EXPECT_FLOAT_EQ(layout.lines[0].runs[1].x, (200 - 40) / 2.0f + 20);
    EXPECT_FLOAT_EQ(layout.lines[0].top, (100 - layout.height) / 2);
}

TEST(TypedText, TagsComeWholeAndTheStartTailStays) {
    const std::string rich = "a<color=#FF0000>bc</color>d";
    const char* expected[] = {"", "a", "a<color=#FF0000>b", "a<color=#FF0000>bc</color>", "a<color=#FF0000>bc</color>d"};
    for (size_t n = 0; n <= 4; ++n) EXPECT_EQ(TypedText("", rich, n, true), expected[n]) << n;
    // Characters above U+FFFF count two units and show only when both are typed.
    EXPECT_EQ(TypedText("", "x😀y", 2, false), "x");
    EXPECT_EQ(TypedText("", "x😀y", 3, false), "x😀");
    // From another text: the end text's first n, then the rest of the start.
    EXPECT_EQ(TypedText("12345", "abc", 2, false), "ab345");
    EXPECT_EQ(TypedText("你好", "你好吗", 1, false), "你好");
}

class TextWidget : public UiFixture {};

TEST_F(TextWidget, ATextTypesItselfOutOverTheTween) {
    auto* t = MakeWith<engine::ui::Text>("Line", nullptr, {}, {600, 100});
    t->SetText("");
    engine::ui::TweenText(t, "车<color=#00FF00>行</color>开", 0.75f);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        Step(0.25);
        seen.push_back(t->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"车", "车<color=#00FF00>行</color>", "车<color=#00FF00>行</color>开",
                                              "车<color=#00FF00>行</color>开"}));
    EXPECT_EQ(t->VisibleText(), "车行开");
    // A text names no font: the UI's default, the CJK font.
    EXPECT_FALSE(t->ResolvedFont()->IsFallback());
    EXPECT_GT(t->preferredWidth(), 0);
}

TEST_F(TextWidget, ATextTypedOutKeepsTheLinesItWillHave) {
    auto* t = MakeWith<engine::ui::Text>("Line", nullptr, {}, {100, 100});
    t->font = Font::Fallback();  // five wide characters a line at size 20
    t->fontSize = 20;
    t->SetText("");
    // Whole, the full stop takes 行 down; typed up to 行, that line would still fit.
    engine::ui::TweenText(t, "二手车车行。老板", 0.8f);
    auto lines = [&] {
        std::vector<std::string> out;
        for (const auto& line : t->ComputeLayout().lines) {
            std::string text;
            for (const auto& r : line.runs) text += r.text;
            out.push_back(text);
        }
        return out;
    };
    using Lines = std::vector<std::string>;
    const Lines seen[] = {{"二手车车", ""}, {"二手车车", "行"}, {"二手车车", "行。老板"}};
    Step(0.4);
    EXPECT_EQ(lines(), seen[0]);
    Step(0.1);
    EXPECT_EQ(t->text(), "二手车车行");
    EXPECT_EQ(lines(), seen[1]);
    // A text set meanwhile is laid out as itself; the tween's next step types on.
    t->SetText("二手车车行");
    EXPECT_EQ(lines(), (Lines{"二手车车行"}));
    Step(0.4);
    EXPECT_EQ(lines(), seen[2]);
}

}  // namespace
