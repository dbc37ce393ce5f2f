/*
 * Checks that loading a folder registers its usable clips without decoding them, returns the same
 * clips when asked again, and warns about a missing folder. Each test copies sound files into its
 * own temporary folder, which the fixture sets as the root of Resources. AudioClips and Resources
 * keep static state, so the fixture clears it around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioClips.h"
#include "tests/engine/content/ContentFixture.h"

namespace Engine {
namespace {

const fs::path kData = AUDIO_TEST_DATA;

class AudioClipsTest : public ::testing::Test {
 protected:
  AudioClipsTest() {
    Resources::SetRoot(temp.Path());
    // Clips registered by an earlier test in the same process must not answer for this folder.
    AudioClips::Clear();
  }
  // This body runs before the members are destroyed, so the root is reset while the temporary
  // folder still exists.
  ~AudioClipsTest() override {
    AudioClips::Clear();
    Resources::Reset();
  }

  void Copy(const fs::path& from, const std::string& to) {
    fs::create_directories((temp / to).parent_path());
    // Throws if the target already exists, so each copy needs a name of its own.
    fs::copy_file(from, temp / to);
  }

  TempFolder temp;
  LogCapture log;
};

// Registering a language's voice lines must not grow with their number: nothing is decoded
// until a clip is used.
TEST_F(AudioClipsTest, AFolderIsRegisteredFromHeadersAndEachClipDecodesOnFirstUse) {
  constexpr int kClips = 60;
  for (int i = 0; i < kClips; ++i)
    Copy(kData / "tone.ogg", "Voices/line-" + std::to_string(i) + ".ogg");
  Copy(kData / "huge-comment.ogg", "Voices/broken.ogg");

  const auto clips = AudioClips::LoadFolder("Voices");
  // 61 files are in the folder. The broken one is left out of the result and accounts for the
  // single error.
  ASSERT_EQ(clips.size(), static_cast<std::size_t>(kClips));
  EXPECT_TRUE(
      std::none_of(clips.begin(), clips.end(), [](const auto& c) { return c->IsDecoded(); }));
  EXPECT_TRUE(
      std::all_of(clips.begin(), clips.end(), [](const auto& c) { return c->Frames() == 11025; }));
  EXPECT_EQ(log.Count(LogType::Error), 1u);
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, (temp / "Voices/broken.ogg").string()));

  // Uses one clip, after which exactly one may be decoded. The checks of Frames above must not
  // have decoded any.
  EXPECT_EQ(clips[7]->Samples().size(), 11025u);
  EXPECT_EQ(std::count_if(clips.begin(), clips.end(), [](const auto& c) { return c->IsDecoded(); }),
            1);

  // Asked again, the same clips come back and the bad file is not reported again.
  EXPECT_EQ(AudioClips::LoadFolder("Voices"), clips);
  EXPECT_EQ(log.Count(LogType::Error), 1u);
}

TEST_F(AudioClipsTest, AMissingFolderGivesNoClipsAndOneWarningNamingIt) {
  EXPECT_TRUE(AudioClips::LoadFolder("Sounds/NonLanguage/").empty());
  EXPECT_EQ(log.Count(LogType::Warning), 1u);
  // The folder is named just as it was asked for, with its trailing slash, and the root it was
  // looked up under is named too.
  EXPECT_TRUE(log.ContainsSubstring(LogType::Warning, "'Sounds/NonLanguage/'"));
  EXPECT_TRUE(log.ContainsSubstring(LogType::Warning, temp.Path().string()));
  EXPECT_EQ(log.Count(LogType::Error), 0u);
}

}  // namespace
}  // namespace Engine
