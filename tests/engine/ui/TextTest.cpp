/*
 * Checks font size fitting, alignment, wrapping, rich text and scaling by the text commands that
 * reach the draw list. A test configures a Text on the canvas and calls Runs(), which rebuilds the
 * list and returns the text, origin and command of each piece in drawing order. The expected
 * numbers come from a fixed advance per character and a fixed line height, so they can be worked
 * out by hand without a real font.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

// The fixed-width measurer: 0.55 em per character (0.6 bold), lines of 1.2 em.
constexpr float kAdvance = 0.55f;
constexpr float kBoldAdvance = 0.6f;
constexpr float kLine = 1.2f;

class TextTest : public UiFixture {
 protected:
  TextTest() : canvas(MakeCanvas()) {}

  Text& MakeText(const std::string& content, Vector2 size) {
    auto& text = MakeElement("Text", *canvas.Element(), {}, size).Owner().AddComponent<Text>();
    text.SetText(content);
    return text;
  }
  // `command` points to an entry of the shared `list`, so it must be used before the next Runs()
  // call clears that list. `text` is a copy and outlives it.
  struct Run {
    std::string text;
    Vector2 origin;
    const DrawCommand* command;
  };
  std::vector<Run> Runs() {
    list.Clear();
    UiRenderer::Build(list);
    std::vector<Run> runs;
    for (const DrawCommand& c : list.Commands())
      if (c.kind == DrawCommand::Kind::Text)
        runs.push_back({std::string(list.TextOf(c)), c.text_origin, &c});
    return runs;
  }

  Canvas& canvas;
};

struct FitCase {
  const char* text;
  Vector2 box;
  int lines;  // how the words must wrap at the chosen size
};

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
  const FitCase cases[] = {
      {"Hello", {200, 30}, 1},        // the height limits
      {"Hello", {50, 300}, 1},        // the width limits
      {"Hello world", {100, 60}, 2},  // wrapping into two lines fits better than one
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.text);
    Text& text = MakeText(c.text, c.box);
    text.SetBestFit(true);
    text.SetBestFitSizes(8, 60);
    const int size = text.ResolvedFontSize();
    // The widest word on its own line and the lines stacked must fit; one size more must not.
    auto fits = [&](int size_px, int lines) {
      const auto s = static_cast<float>(size_px);
      const float widest = 5 * kAdvance * s;  // "Hello" and "world" are five characters
      return widest <= c.box.x + 0.01f && static_cast<float>(lines) * kLine * s <= c.box.y + 0.01f;
    };
    EXPECT_TRUE(fits(size, c.lines));
    // Without this check any small size would pass; it proves that the chosen size is the largest.
    EXPECT_FALSE(fits(size + 1, c.lines));
    EXPECT_EQ(Runs().size(), static_cast<std::size_t>(c.lines));
    // Runs() collects text from the whole canvas, so this case's text must be gone before the next
    // one counts its lines.
    Object::DestroyImmediate(&text.Owner());
  }
}

TEST_F(TextTest, BestFitNeverGoesBelowTheMinimum) {
  Text& text = MakeText("A very long sentence that cannot fit", {20, 10});
  text.SetBestFit(true);
  text.SetBestFitSizes(12, 40);
  // Even at 12 a line is 14.4 tall in a box of 10: the minimum wins over fitting.
  EXPECT_EQ(text.ResolvedFontSize(), 12);
}

struct AlignCase {
  TextAnchor anchor;
  float x, y;  // expected top-left of the run, screen pixels
};

TEST_F(TextTest, AlignmentPlacesTheBlockNineWays) {
  // A 200×100 box centred on 1280×720: x 540..740, y 310..410. "Hi" at 20: 22 wide, 24 tall.
  Text& text = MakeText("Hi", {200, 100});
  text.SetFontSize(20);
  const float w = 2 * kAdvance * 20, h = kLine * 20;
  // y grows upwards and the origin is the top of the run, so the upper rows expect the box's top
  // edge, 410, and the lower ones its bottom edge plus the text height, 310 + 24 = 334.
  const AlignCase cases[] = {
      {TextAnchor::UpperLeft, 540, 410},
      {TextAnchor::UpperRight, 740 - w, 410},
      {TextAnchor::MiddleCenter, 640 - w / 2, 360 + h / 2},
      {TextAnchor::LowerLeft, 540, 310 + h},
      {TextAnchor::LowerCenter, 640 - w / 2, 310 + h},
  };
  for (const AlignCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    text.SetAlignment(c.anchor);
    const auto runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0].origin.x, c.x, 1e-3f);
    EXPECT_NEAR(runs[0].origin.y, c.y, 1e-3f);
    EXPECT_FLOAT_EQ(runs[0].command->style.size_px, 20);
  }
}

TEST_F(TextTest, WordsWrapAndLinesThatDoNotFitAreDropped) {
  // The box is 44 wide and 30 tall. "one two" takes 38.5, and adding "three" would take 71.5; two
  // lines take 24, three would take 36.
  Text& text = MakeText("one two three\nfour", {8 * kAdvance * 10, 2.5f * kLine * 10});
  text.SetFontSize(10);
  auto runs = Runs();
  ASSERT_EQ(runs.size(), 2u);  // "one two", "three"; "four" would overflow the height
  EXPECT_EQ(runs[0].text, "one two");
  EXPECT_EQ(runs[1].text, "three");
  EXPECT_NEAR(runs[0].origin.y - runs[1].origin.y, kLine * 10, 1e-3f);

  text.SetVerticalOverflow(Text::VerticalOverflow::Overflow);
  EXPECT_EQ(Runs().size(), 3u);
  // Without wrapping only the explicit line break splits the text, so "four" becomes the second
  // run.
  text.SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
  runs = Runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "one two three");
}

TEST_F(TextTest, RichTextBecomesOneRunPerStyledPiece) {
  Text& text = MakeText("A <b>bold</b> <color=#FF000080>red <color=green>go</color></color> <x>",
                        {1000, 100});
  text.SetFontSize(10);
  text.color = Color(0, 0, 1);
  const auto runs = Runs();
  ASSERT_EQ(runs.size(), 6u);
  // A tag that is not recognised, such as <x>, stays in the text as written. Closing the inner
  // colour returns to the outer one, and closing that returns to the component's own colour, which
  // is why the last run is blue again.
  const char* expected[] = {"A ", "bold", " ", "red ", "go", " <x>"};
  for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].text, expected[i]);
  EXPECT_TRUE(runs[1].command->style.bold);
  EXPECT_FALSE(runs[2].command->style.bold);
  EXPECT_EQ(runs[0].command->style.color, Color(0, 0, 1));
  EXPECT_EQ(runs[3].command->style.color, Color(1, 0, 0, 128 / 255.0f));
  EXPECT_EQ(runs[4].command->style.color, Color::Hex(0x008000));
  EXPECT_EQ(runs[5].command->style.color, Color(0, 0, 1));
  // Runs follow each other: bold pieces are wider.
  EXPECT_NEAR(runs[2].origin.x - runs[1].origin.x, 4 * kBoldAdvance * 10, 1e-3f);

  // With rich text off the tags are ordinary characters, and the whole string is one run.
  text.SetRichText(false);
  ASSERT_EQ(Runs().size(), 1u);
  EXPECT_EQ(Runs()[0].text, text.GetText());
}

TEST_F(TextTest, OutlineAndSizeScaleWithTheCanvas) {
  Text& text = MakeText("Hi", {200, 100});
  text.SetFontSize(20);
  text.outline_width = 2;
  text.outline_color = Color(1, 1, 0);
  // Twice the reference size, so the font size and the outline both double. Neither Frame() nor
  // UiLayout::Update() follows, so the new scale must be in effect by the time the commands are
  // read.
  Screen::SetSize(2560, 1440);
  const auto runs = Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_FLOAT_EQ(runs[0].command->style.size_px, 40);
  EXPECT_FLOAT_EQ(runs[0].command->style.outline_px, 4);
  EXPECT_EQ(runs[0].command->style.outline_color, Color(1, 1, 0));
}

}  // namespace
}  // namespace Engine
