/*
 * Looks clips up by name and checks which one wins when several sources could answer. Clips live
 * in two sets, one for the current language and one independent of it; the language set is asked
 * first, and names match whatever their case. Bad input such as an unknown name, a duplicate or a
 * null clip ends in a log line instead of a failure, so the tests read the log as well as the
 * result.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "audio/LanguageAudio.h"
#include "audio/SoundLookup.h"
#include "tests/audio/AudioFixture.h"

namespace TOLM::Audio {
namespace {

using Engine::LogType;
using Localization::Language;

class SoundLookupTest : public AudioFixture {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(SoundLookupTest, FindsTheGameClipsIgnoringCase) {
  for (const char* name : {"VISTOK", "vistok", "Loop 4 song", "hp-2", "HP-2"}) {
    SCOPED_TRACE(name);
    const Clip clip = SoundLookup::GetSound(name);
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->Length(), 0.1f);
  }
  EXPECT_EQ(harness.Log().Count(LogType::Error), 0u);
}

TEST_F(SoundLookupTest, TheCurrentLanguageDecidesTheVoiceLines) {
  // The clips are compared by identity, so the first language's clip is fetched and held before
  // the language changes.
  const Clip english = LanguageAudio::GetSoundByName("hp-2");
  SoundLookup::SetLanguage(Language::Russian);
  const Clip russian = LanguageAudio::GetSoundByName("hp-2");
  ASSERT_TRUE(english && russian);
  EXPECT_NE(english, russian);
  EXPECT_EQ(SoundLookup::GetSound("VISTOK"), SoundLookup::GetSound("vistok"));
}

TEST_F(SoundLookupTest, TheLanguageClipComesBeforeTheLanguageIndependentOne) {
  const Clip voiced = MakeClip("VISTOK", 0.3);
  // The flag true files the clip under the current language, false among the language-independent
  // ones.
  SoundLookup::AddSound(voiced, true);
  EXPECT_EQ(SoundLookup::GetSound("vistok"), voiced);
}

TEST_F(SoundLookupTest, AnUnknownNameIsNoneWithOneErrorLine) {
  EXPECT_FALSE(SoundLookup::GetSound("No such sound"));
  EXPECT_TRUE(Logged(LogType::Error, "LocalizationManager: Sound [No such sound] not found!"));
  EXPECT_EQ(harness.Log().Count(LogType::Error), 1u);
}

TEST_F(SoundLookupTest, ADuplicateNameKeepsTheFirstClip) {
  const Clip first = AddClip("twice", 0.2);
  // "Twice" collides with "twice" because case is ignored. The clip added first stays, and the
  // refusal is logged as an exception without reaching the caller.
  SoundLookup::AddSound(MakeClip("Twice", 0.4), false);
  EXPECT_EQ(SoundLookup::GetSound("twice"), first);
  EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Exception,
                                              "LocalizationManager: Can't add sound [Twice]"));
  SoundLookup::AddSound(nullptr, false);
  EXPECT_TRUE(Logged(LogType::Error, "LocalizationManager: You try to add the NULL AudioClip"));
}

TEST_F(SoundLookupTest, WithoutLanguageIndependentClipsAMissingNameIsSilent) {
  UseSettings({});  // an assets folder without sounds
  // Reset() follows the new settings, so that clips found under the earlier assets folder no
  // longer answer.
  SoundLookup::Reset();
  SoundLookup::AddSound(MakeClip("only voice", 0.2), true);
  EXPECT_TRUE(SoundLookup::GetSound("only voice"));
  EXPECT_FALSE(SoundLookup::GetSound("VISTOK"));
  // With the independent set empty, a missing name still gives no clip but logs nothing, unlike
  // the unknown name looked up among the game's clips.
  EXPECT_EQ(harness.Log().Count(LogType::Error), 0u);
}

}  // namespace
}  // namespace TOLM::Audio
