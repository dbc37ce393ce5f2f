/*
 * Checks vibration through a fake Java bridge and the settings switches that control sound, music
 * and vibration. The bridge records every call, so a test can tell a vibration that was sent from
 * one held back by the platform, the stored choice or a failed plug-in. Platform, plug-in class
 * and stored preferences are set before Start() where the start has to see them. The switches are
 * inverted: on means muted or disabled, and each change goes to the audio or vibration state and
 * to the stored preferences.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "audio/AudioControllerBase.h"
#include "audio/AudioToggle.h"
#include "audio/Vibration.h"
#include "engine/audio/AudioListener.h"
#include "engine/content/PrefsStore.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/FakeJavaBridge.h"
#include "engine/platform/JavaException.h"
#include "engine/ui/Toggle.h"
#include "tests/audio/AudioFixture.h"

namespace TOLM::Audio {
namespace {

using Engine::LogType;
using Engine::PrefsStore;
using Engine::RuntimePlatform;

class VibrationTest : public AudioFixture {
 protected:
  // Start() is left to each test, because some add the plug-in class or write preferences first.
  void SetUp() override {
    harness.SetPlatform(RuntimePlatform::Android);
    java = &Engine::JavaBridge::InstallDefault();
  }
  // Counts attempts, not successes: a call whose member throws is recorded as well.
  std::size_t Vibrations() const {
    return java->CallsTo(Vibration::kNativeClass, "Vibrate").size();
  }

  // Points to the bridge installed in SetUp(); the fixture does not own it.
  Engine::FakeJavaBridge* java = nullptr;
};

TEST_F(VibrationTest, VibratesThroughThePlugInOnAndroidOnly) {
  java->AddClass(Vibration::kNativeClass);
  Start();
  Vibration::Vibrate(20);
  const auto calls = java->CallsTo(Vibration::kNativeClass, "Vibrate");
  ASSERT_EQ(calls.size(), 1u);
  // The duration must cross the bridge as a 64-bit integer; the value is compared together with
  // its type.
  EXPECT_EQ(calls[0].args, std::vector<Engine::JavaValue>{std::int64_t{20}});

  // Off Android the request is dropped without touching the setting, so IsEnabled() stays true.
  harness.SetPlatform(RuntimePlatform::IPhonePlayer);
  Vibration::Vibrate(20);
  EXPECT_EQ(Vibrations(), 1u);
  EXPECT_TRUE(Vibration::IsEnabled());
}

// The class is absent at the first Vibrate(), which marks vibration unavailable. That state
// outlasts both the class turning up later and SetEnabled(true), so no call reaches the bridge.
TEST_F(VibrationTest, AMissingPlugInSwitchesVibrationOffForTheRun) {
  Start();
  Vibration::Vibrate(20);
  EXPECT_EQ(Vibration::State(), Vibration::kUnavailable);
  EXPECT_FALSE(Vibration::IsEnabled());
  java->AddClass(Vibration::kNativeClass);
  Vibration::SetEnabled(true);
  Vibration::Vibrate(20);
  EXPECT_EQ(Vibrations(), 0u);
}

TEST_F(VibrationTest, AFailingPlugInIsLoggedAndSwitchedOff) {
  java->SetMember(Vibration::kNativeClass, "Vibrate", [](Engine::JavaArgs) -> Engine::JavaValue {
    throw Engine::JavaException("no vibrator");
  });
  Start();
  Vibration::Vibrate(20);
  // The first call throws and switches vibration off, so this second one stops before the bridge
  // and the count stays at 1.
  Vibration::Vibrate(20);
  EXPECT_EQ(Vibrations(), 1u);
  EXPECT_EQ(Vibration::State(), Vibration::kUnavailable);
  EXPECT_TRUE(harness.Log().ContainsSubstring(
      LogType::Exception,
      "Vibration: com.rirozuvedev.nativevibration.Vibration class not found!\n"));
}

TEST_F(VibrationTest, TheStoredChoiceIsRestoredAtStart) {
  java->AddClass(Vibration::kNativeClass);
  // Written before Start(), which reads it; without a stored value vibration starts enabled.
  PrefsStore::SetInt(Vibration::kPrefsKey, 0);
  Start();
  EXPECT_FALSE(Vibration::IsEnabled());
  Vibration::Vibrate(20);
  EXPECT_EQ(Vibrations(), 0u);

  std::vector<bool> told;
  Vibration::OnVibroEnabled([&](bool on) { told.push_back(on); });
  Vibration::SetEnabled(true, true);
  EXPECT_EQ(PrefsStore::GetInt(Vibration::kPrefsKey), 1);
  // The listener hears the one change made after it was added, with the new value.
  EXPECT_EQ(told, std::vector<bool>{true});
  Vibration::Vibrate(20);
  EXPECT_EQ(Vibrations(), 1u);
}

class AudioToggleTest : public VibrationTest {
 protected:
  // The components are added while the object is inactive, so ToggleType is already set when
  // activation makes the switch choose what it shows. Activated earlier, it would act on the
  // default type.
  AudioToggle& MakeToggle(AudioToggle::Toggles type) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Switch");
    object.SetActive(false);
    object.AddComponent<Engine::Toggle>();
    auto& toggle = object.AddComponent<AudioToggle>();
    toggle.ToggleType = type;
    object.SetActive(true);
    harness.RunFrames(1);  // a toggle button hears its toggle from its first step
    return toggle;
  }
};

TEST_F(AudioToggleTest, TheSoundsSwitchShowsAndStoresTheMasterMute) {
  PrefsStore::SetFloat(AudioControllerBase::kMainVolumeKey, 0);
  Start();
  AudioToggle& sounds = MakeToggle(AudioToggle::Toggles::Sounds);
  Engine::Toggle& toggle = *sounds.toggle;
  EXPECT_TRUE(toggle.IsOn()) << "on shows the sounds are off";
  EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 0) << "setting it did not change anything";
  // Turning the switch off lifts the mute: the listener's volume goes from 0 to 1, and the same
  // value is stored for the next start.
  toggle.SetIsOn(false);
  EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 1);
  EXPECT_FLOAT_EQ(PrefsStore::GetFloat(AudioControllerBase::kMainVolumeKey), 1);
}

TEST_F(AudioToggleTest, TheVibrationSwitchStoresTheChoiceOnAndroid) {
  Start();
  AudioToggle& vibro = MakeToggle(AudioToggle::Toggles::Vibro);
  ASSERT_TRUE(vibro.Owner().ActiveSelf());
  EXPECT_FALSE(vibro.toggle->IsOn());
  vibro.toggle->SetIsOn(true);
  EXPECT_FALSE(Vibration::IsEnabled());
  // The default of 1 makes sure that the 0 was stored; a missing entry would read as 1.
  EXPECT_EQ(PrefsStore::GetInt(Vibration::kPrefsKey, 1), 0);
}

TEST_F(AudioToggleTest, TheMusicSwitchShowsAndStoresTheMusicMute) {
  Start();
  AudioToggle& music = MakeToggle(AudioToggle::Toggles::Music);
  ASSERT_FALSE(music.toggle->IsOn());
  music.toggle->SetIsOn(true);
  // GetGroups(true) gives the music groups and GetGroups(false) the others. Only the first may be
  // muted, and the master mute stays off.
  for (const auto& group : AudioControllerBase::GetGroups(true)) EXPECT_TRUE(group->IsMuted());
  for (const auto& group : AudioControllerBase::GetGroups(false)) EXPECT_FALSE(group->IsMuted());
  EXPECT_FALSE(AudioControllerBase::IsMuted());
  // Hiding and showing the object makes the switch take its position anew, as happens when a
  // settings window is opened again.
  music.Owner().SetActive(false);
  music.Owner().SetActive(true);
  EXPECT_TRUE(music.toggle->IsOn()) << "shown again as stored";
}

TEST_F(AudioToggleTest, VibrationIsNotOfferedOffAndroid) {
  Start();
  harness.SetPlatform(RuntimePlatform::WindowsPlayer);
  // On this platform the vibration switch deactivates its own object as it is activated. The empty
  // call list then shows that nothing went to Java.
  EXPECT_FALSE(MakeToggle(AudioToggle::Toggles::Vibro).Owner().ActiveSelf());
  Vibration::Vibrate(20);
  EXPECT_TRUE(java->Calls().empty());
}

}  // namespace
}  // namespace TOLM::Audio
