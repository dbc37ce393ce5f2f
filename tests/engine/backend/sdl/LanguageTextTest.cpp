// The text of every language's table through the real fonts: every letter has a glyph in the
// face its script picks, right-to-left lines read right to left, and every language's name and
// question come out as ink where they were measured (language_text.png shows them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/backend/sdl/FontChain.h"
#include "engine/backend/sdl/TextRenderer.h"
#include "engine/backend/sdl/TextSegmenter.h"
#include "tests/engine/backend/sdl/SoftwareTarget.h"

namespace Engine::Testing {
namespace {

namespace fs = std::filesystem;

struct TableText {
  std::string language, key, text;
};

// Every text of every committed table.
std::vector<TableText> TableTexts() {
  const char* env = std::getenv("FLUMO_ASSETS");
  const fs::path folder = fs::path(env ? env : "assets") / "LanguageText";
  std::vector<TableText> texts;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path());
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("data")) {
      ADD_FAILURE() << entry.path() << " does not parse";
      continue;
    }
    const std::string language = entry.path().stem().string().substr(4);
    for (const auto& row : doc["data"])
      texts.push_back({language, row.value("key", ""), row.value("text", "")});
  }
  return texts;
}

std::string Text(const std::vector<TableText>& texts, const std::string& language,
                 const std::string& key) {
  for (const TableText& t : texts)
    if (t.language == language && t.key == key) return t.text;
  return {};
}

bool IsSpace(char32_t c) {
  return c == U' ' || c == 0x3000;
}

// The renderer draws what a script's face lacks from the Latin face; one of the two must have it.
TEST(LanguageTextTest, EveryLetterOfEveryTableHasAGlyphInItsScriptsFaceOrTheLatinOne) {
  FontChain chain(FontFiles::System());
  std::vector<ScriptRun> runs;
  const auto texts = TableTexts();
  ASSERT_FALSE(texts.empty());
  for (const TableText& t : texts) {
    TextSegmenter::Split(t.text, runs);
    for (const ScriptRun& run : runs) {
      TTF_Font* font = chain.Get(run.script, 24, false, 0);
      TTF_Font* latin = chain.Get(Script::Latin, 24, false, 0);
      ASSERT_NE(font, nullptr);
      const std::string_view part = std::string_view(t.text).substr(run.offset, run.length);
      for (std::size_t at = 0; at < part.size();) {
        const char32_t c = TextSegmenter::Next(part, at);
        EXPECT_TRUE(IsSpace(c) || TTF_GlyphIsProvided32(font, c) || TTF_GlyphIsProvided32(latin, c))
            << t.language << " " << t.key << ": U+" << std::hex << static_cast<unsigned>(c);
      }
    }
  }
}

// Ink in the leftmost columns of a drawn line: what is written first stands there in a
// left-to-right line and last in a right-to-left one.
int InkAtLeft(SoftwareTarget& target, TextRenderer& text, const char* line) {
  constexpr int kStrip = 14;
  target.Clear();
  text.Draw(line, TextStyle{48, Color::White()}, {10, 10}, 1);
  const Pixels image = target.Read();
  int left = image.Width();
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      if (Bright(image.At(x, y))) left = std::min(left, x);
  return image.Count({left, 0, kStrip, image.Height()}, Bright);
}

int Ink(SoftwareTarget& target, TextRenderer& text, const char* line) {
  target.Clear();
  text.Draw(line, TextStyle{48, Color::White()}, {10, 10}, 1);
  const Pixels image = target.Read();
  return image.Count({0, 0, image.Width(), image.Height()}, Bright);
}

TEST(LanguageTextTest, ACharacterTheScriptsFaceLacksIsDrawnFromTheLatinFace) {
  SoftwareTarget target(300, 100);
  TextRenderer text(target.Renderer(), FontFiles::System());
  const auto ink = [&](const char* line) { return Ink(target, text, line); };
  // The Hebrew and Thai faces have no full stop: the line's stop is the Latin one, not a box.
  const int stop = ink("a.") - ink("a");
  ASSERT_GT(stop, 10);
  for (const char* word : {"\u05D0\u05D0", "\u0E01\u0E01"}) {
    const std::string with_stop = std::string(word) + ".";
    EXPECT_NEAR(ink(with_stop.c_str()) - ink(word), stop, stop / 3) << word;
  }
}

TEST(LanguageTextTest, RightToLeftLinesReadRightToLeft) {
  SoftwareTarget target(300, 100);
  TextRenderer text(target.Renderer(), FontFiles::System());
  const auto ink = [&](const char* line) { return InkAtLeft(target, text, line); };
  // The heavy alef written first stands on the right, leaving the light yod at the left.
  EXPECT_LT(ink("\u05D0\u05D9"), ink("\u05D9\u05D0"));
  // A number keeps its digits in order and stands left of the word written before it.
  EXPECT_GT(ink("\u05D9 81"), ink("\u05D9 18"));
  // Punctuation the face lacks comes from the Latin face, in its place: a full stop written last
  // stands on the left.
  EXPECT_LT(ink("\u05D0\u05D0."), ink(".\u05D0\u05D0"));
}

TEST(LanguageTextTest, EveryLanguagesNameAndQuestionAreDrawnWhereMeasured) {
  const auto texts = TableTexts();
  std::vector<std::string> lines;
  for (const TableText& t : texts)
    if (t.key == "language.name")
      lines.push_back(t.text + "  " + Text(texts, t.language, "quit.question"));
  ASSERT_FALSE(lines.empty());
  constexpr float kSize = 26;
  constexpr int kRow = 36, kLeft = 10;
  SoftwareTarget target(900, kRow * static_cast<int>(lines.size()) + 10);
  TextRenderer text(target.Renderer(), FontFiles::System());
  for (std::size_t i = 0; i < lines.size(); ++i)
    text.Draw(lines[i], TextStyle{kSize, Color::White()},
              {kLeft, static_cast<float>(5 + kRow * static_cast<int>(i))}, 1);
  const Pixels image = target.Read();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int top = 5 + kRow * static_cast<int>(i);
    int right = -1;
    for (int y = top; y < top + kRow; ++y)
      for (int x = 0; x < image.Width(); ++x)
        if (Bright(image.At(x, y))) right = std::max(right, x);
    // Full-width punctuation at the end keeps its space to the right of its ink.
    const float width = text.Measure(lines[i], kSize, false).x;
    EXPECT_LE(right + 1 - kLeft, width + 4) << lines[i];
    EXPECT_GE(right + 1 - kLeft, width - kSize / 2) << lines[i];
  }
  const fs::path sheet = fs::temp_directory_path() / "language_text.png";
  EXPECT_TRUE(target.SavePng(sheet)) << sheet;
}

}  // namespace
}  // namespace Engine::Testing
