#pragma once
#include <map>
#include <string>

#include "audio/AudioTypes.h"
#include "audio/PlayingSound.h"
#include "engine/routine/RoutineScheduler.h"
#include "foundation/Language.h"
#include "foundation/SafeEvent.h"

namespace RateMePlugin {

// The rate-me dialogue's state: texts and voice lines per language, the answer counters that
// decide whether it may ever show again, and the handlers of its stars and buttons. Set up on
// first use.
class RateMeModule {
 public:
  enum class DialogState { Hided = 0, ShowOnScene = 1, ShowPopup = 2 };
  struct LocalisedData {
    TOLM::Audio::Clip audio;
    std::string txt;
  };

  static constexpr const char* kClosedKey = "RateMeModule:closed";
  static constexpr const char* kNegativeKey = "RateMeModule:negative";
  static constexpr const char* kPositiveKey = "RateMeModule:positive";
  static constexpr int negative_limit = 2;
  static constexpr int closed_limit = 3;
  static constexpr const char* clip_prefix = "rateme";
  static constexpr const char* kTextPath = "RateMeModuleRes/RateMeText";
  static constexpr const char* kClipsFolder = "RateMeModuleRes/";
  static constexpr const char* kPopupPath = "RateMeModuleRes/RateMeCanvas";
  // A positive star rates by itself after this much game time.
  static constexpr float kPositiveRateDelay = 1.0f;
  static constexpr int kVoiceGroup = 1;

  // Only on Android (and in the editor); answers whether it did anything.
  static bool ShowDialogue(bool show, bool forse, bool load_scene);
  static bool IsValidEvaluation();
  static bool CanShow(double t);
  static bool IsVisible();
  static bool IsOnline();
  static void SetInterval(float delay);
  static void SetIntervalNotScene(float delay);
  static void OnCloseDialogue(TOLM::SafeEvent<bool>::Handler handler, bool subscribe = true);

  static std::string GetLocalisedText();
  static TOLM::Audio::Clip GetLocalisedAudio();
  // True starts the voice line (stopping one already playing), false stops it.
  static void PlaySound(bool play);
  // The player's current choice; a rate button that ignores the stars rates positively.
  static void SetPositive(bool positive);

  static int ClosedCount();
  static int NegativeCount();
  static int PositiveCount();
  static int ShownThisRun();
  static DialogState State();

  // Lets the loader's rate-me offer ask and show the dialogue, at every start.
  static void RegisterStartup();
  static void InstallOfferHook();

  // A fresh run: nothing set up, nothing shown.
  static void Reset();

 private:
  static void EnsureSetUp();
  static void LoadTexts();
  static void LoadClips();
  static TOLM::Localization::Language GetLang();
  static void ActivatePanel(bool show);
  static void StoreCounter(const char* key, int value);
  static void CancelDelayedRate();

  static void OnStarClicked(bool positive, float x);
  static void OnRate();
  static void OnClosed();
  static void RateApplication();
  static void OnOfferDialogueClosed(bool positive);
};

}  // namespace RateMePlugin
