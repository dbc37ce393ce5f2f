/*
 * Runs the font chain and the text renderer on the system's fonts and judges them by font
 * pointers, logged errors, cached run counts and the pixels that land in a memory target. Frames
 * are simulated: Sweep is given a frame number, and the draws after it count as that frame's,
 * which decides what the cache keeps.
 */
#include <gtest/gtest.h>

#include "engine/backend/sdl/FontChain.h"
#include "engine/backend/sdl/TextRenderer.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/backend/sdl/SoftwareTarget.h"

namespace Engine::Testing {
namespace {

TEST(FontChainTest, EveryScriptGetsAFontWithItsLetters) {
  FontChain chain(FontFiles::System());
  const struct {
    Script script;
    char32_t letter;
  } cases[] = {
      {Script::Latin, U'A'},  {Script::Greek, U'Ω'},   {Script::Cyrillic, U'Ж'},
      {Script::Arabic, U'ب'}, {Script::Hebrew, U'א'},  {Script::Devanagari, U'क'},
      {Script::Thai, U'ก'},   {Script::Hangul, U'한'}, {Script::Han, U'你'},
      {Script::Han, U'あ'},
  };
  for (const auto& c : cases)
    for (bool bold : {false, true}) {
      TTF_Font* font = chain.Get(c.script, 24, bold, 0);
      ASSERT_NE(font, nullptr);
      EXPECT_TRUE(TTF_GlyphIsProvided32(font, c.letter))
          << static_cast<int>(c.script) << (bold ? " bold" : "");
    }
}

TEST(FontChainTest, AMissingFaceFallsBackToLatinWithOneError) {
  LogCapture log;
  FontFiles files = FontFiles::System();
  files.thai = {"/nowhere/thai.ttf", ""};
  FontChain chain(files);
  TTF_Font* first = chain.Get(Script::Thai, 20, false, 0);
  TTF_Font* again = chain.Get(Script::Thai, 20, false, 0);
  // Comparing pointers shows that the fallback hands out the Latin font itself, not a second copy;
  // the repeated request must not log again.
  EXPECT_EQ(first, chain.Get(Script::Latin, 20, false, 0));
  EXPECT_EQ(again, first);
  EXPECT_EQ(log.Count(LogType::Error), 1u);
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "/nowhere/thai.ttf"));
}

class TextRendererTest : public ::testing::Test {
 protected:
  // Declared before text, which is built on its renderer and must be destroyed first.
  SoftwareTarget target{400, 100};
  TextRenderer text{target.Renderer(), FontFiles::System()};
};

TEST_F(TextRendererTest, DrawsAsWideAsItMeasuresAcrossScripts) {
  for (const char* line : {"Hello", "Score 10 очков", "ab你好", "안녕"}) {
    target.Clear();
    const Vector2 size = text.Measure(line, 30, false);
    text.Draw(line, TextStyle{30, Color::White()}, {20, 20}, 1);
    const Pixels image = target.Read();
    // Inverted start values: a blank image leaves right at -1 and left at 400, so the assertion
    // below fails before any distance is judged.
    int left = image.Width(), right = -1;
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x)
        if (Bright(image.At(x, y))) left = std::min(left, x), right = std::max(right, x);
    ASSERT_GE(right, left) << line;
    EXPECT_NEAR(left - 20, 0, 4) << line;
    // right is the last bright column, hence the + 1: bright columns 20 to 99 make a width of 80
    // to set against the measured one.
    EXPECT_NEAR(right + 1 - 20, size.x, 5) << line;
  }
  EXPECT_GT(text.Measure("Hello", 30, true).x, text.Measure("Hello", 30, false).x);
  EXPECT_NEAR(text.LineHeight(30), 35, 2);
}

TEST_F(TextRendererTest, ColourAndOutlineAreAppliedWhenDrawn) {
  TextStyle style{40, Color(0, 1, 0), false, 3, Color(1, 0, 0)};
  text.Draw("I", style, {50, 20}, 1);
  const Pixels image = target.Read();
  const int row = 45;
  int first_green = -1;
  for (int x = 0; x < image.Width() && first_green < 0; ++x)
    if (Green(image.At(x, row))) first_green = x;
  // The scan leaves -1 when it finds no green, which stops the test before the pixel to the left
  // is read.
  ASSERT_GT(first_green, 0);
  EXPECT_TRUE(Red(image.At(first_green - 2, row))) << "outline left of the letter";

  text.Draw("I", TextStyle{40, Color(0, 0, 1), false, 3, Color(1, 1, 0)}, {150, 20}, 1);
  EXPECT_EQ(text.CachedRuns(), 1u) << "colours do not make new runs";
  EXPECT_GT(target.Read().Count({140, 0, 60, 100}, Blue), 10);
}

TEST_F(TextRendererTest, RunsUnusedForAWhileAreDropped) {
  const TextStyle style{20, Color::White()};
  text.Sweep(1);
  text.Draw("kept", style, {0, 0}, 1);
  text.Draw("dropped", style, {0, 0}, 1);
  text.Draw("kept", TextStyle{30, Color::White()}, {0, 0}, 1);
  // The same text at size 30 is a run of its own, beside the two at size 20.
  EXPECT_EQ(text.CachedRuns(), 3u);
  for (long frame = 2; frame <= 420; ++frame) {
    text.Sweep(frame);
    text.Draw("kept", style, {0, 0}, 1);
  }
  // Just the size 20 "kept" was redrawn; by the last sweep the other two had gone 419 frames
  // without a draw.
  EXPECT_EQ(text.CachedRuns(), 1u);
}

TEST_F(TextRendererTest, DropUnusedKeepsOnlyTheLinesOfTheCurrentFrame) {
  const TextStyle style{20, Color::White()};
  text.Sweep(1);
  text.Draw("kept", style, {0, 0}, 1);
  text.Draw("dropped", style, {0, 0}, 1);
  text.Sweep(2);
  text.Draw("kept", style, {0, 0}, 1);
  // No ageing is needed here: one frame without a draw is enough to lose the run.
  text.DropUnused();
  EXPECT_EQ(text.CachedRuns(), 1u);
  text.Draw("dropped", style, {0, 0}, 1);
  EXPECT_GT(target.Read().Count({0, 0, 100, 30}, Bright), 20)
      << "drawn again after its font closed";
}

}  // namespace
}  // namespace Engine::Testing
