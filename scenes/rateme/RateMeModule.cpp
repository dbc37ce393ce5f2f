/*
 * Decides when the rating dialogue may appear, shows and hides it, and turns stars, rate and close
 * presses into stored counters. All state sits in one structure that is filled on first need and
 * replaced when the run resets. A positive star rates by itself after a delay, while other
 * verdicts wait for a button. Both endings hide the dialogue first and then tell the listeners,
 * which is how an interrupted scene switch gets its continuation.
 */
#include "scenes/rateme/RateMeModule.h"

#include <charconv>
#include <functional>
#include <optional>
#include <string_view>

#include "audio/AudioControllerBase.h"
#include "audio/SoundLookup.h"
#include "engine/audio/AudioClips.h"
#include "engine/content/PrefsStore.h"
#include "engine/content/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/format/EnumNames.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Network.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/StartupInitializers.h"
#include "engine/time/Time.h"
#include "foundation/ConstSettings.h"
#include "foundation/NextFrameCall.h"
#include "foundation/RoutineHandler.h"
#include "scenes/RateMeHook.h"
#include "scenes/rateme/CloseButton.h"
#include "scenes/rateme/RateButtonScript.h"
#include "scenes/rateme/StarScript.h"

namespace RateMePlugin {

namespace {

using Language = TOLM::Localization::Language;

struct ModuleState {
  bool set_up = false;
  // The three counters are copies of the stored preferences, and stay 0 until EnsureSetUp has read
  // them.
  int closed_val = 0;
  int negative_val = 0;
  int positive_val = 0;
  float time_interval = 60;
  // The time after which the dialogue may appear again, with the interval already added.
  double last_time = 0;
  RateMeModule::DialogState is_shown = RateMeModule::DialogState::Hided;
  bool positive = false;
  int shown_this_run = 0;
  TOLM::SafeEvent<bool> on_close_dialogue;
  TOLM::Audio::PlayingSound playing_sound;
  std::map<Language, RateMeModule::LocalisedData> localised_data;
  Engine::Ref<Engine::SceneObject> rate_me_panel;
  std::optional<Engine::RoutineHandle> d_rate;
  // The offer's continuation of the interrupted switch, run once when the dialogue closes.
  std::function<void()> offer_closed;
};

// Built on first use, so callers do not depend on the order in which static objects are
// initialised.
ModuleState& S() {
  static ModuleState state;
  return state;
}

const Engine::RunState::Registration kRunState{Engine::RunLayer::Scenes, "RateMeModule",
                                               &RateMeModule::Reset};

// A language by its name or its number; none for anything else.
std::optional<Language> ParseLanguage(std::string_view text) {
  // The name is tried first. A number must use up the whole text, so "7x" is refused, and so is a
  // number that no language has.
  if (auto named = Engine::EnumNames<Language>::Parse(text)) return named;
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  const auto language = static_cast<Language>(number);
  if (Engine::EnumNames<Language>::ToString(language).empty()) return std::nullopt;
  return language;
}

}  // namespace

void RateMeModule::Reset() {
  // The pending rate is stopped before the state is replaced, as its handle would be lost with it.
  if (S().d_rate) TOLM::RoutineHandler::Stop(*S().d_rate);
  // Only a finished set-up has subscribed to the buttons and stars.
  if (S().set_up) {
    RateButtonScript::OnRateClicked(&RateMeModule::OnRate, false);
    CloseButton::OnClose(&RateMeModule::OnClosed, false);
    StarScript::OnStarClicked(&RateMeModule::OnStarClicked, false);
  }
  S() = ModuleState{};
}

void RateMeModule::EnsureSetUp() {
  ModuleState& s = S();
  // Besides saving work, this keeps the handlers from being subscribed twice, which would count
  // each press twice.
  if (s.set_up) return;
  s.set_up = true;
  LoadTexts();
  LoadClips();
  s.closed_val = Engine::PrefsStore::GetInt(kClosedKey);
  s.negative_val = Engine::PrefsStore::GetInt(kNegativeKey);
  s.positive_val = Engine::PrefsStore::GetInt(kPositiveKey);
  RateButtonScript::OnRateClicked(&RateMeModule::OnRate);
  CloseButton::OnClose(&RateMeModule::OnClosed);
  StarScript::OnStarClicked(&RateMeModule::OnStarClicked);
}

void RateMeModule::LoadTexts() {
  const std::optional<std::string> text = Engine::Resources::LoadText(kTextPath);
  if (!text) return;
  std::string_view rest = *text;
  while (!rest.empty()) {
    // Either line-end character ends a line, so "\r\n" gives an additional empty line, which the
    // colon test skips.
    const std::size_t end = rest.find_first_of("\r\n");
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) continue;
    if (const auto language = ParseLanguage(line.substr(0, colon)))
      S().localised_data[*language].txt = std::string(line.substr(colon + 1));
  }
}

void RateMeModule::LoadClips() {
  for (TOLM::Audio::Clip& clip : Engine::AudioClips::LoadFolder(kClipsFolder)) {
    const std::string_view name = clip->Name();
    const std::size_t cut = name.find('_');
    if (cut == std::string_view::npos || name.substr(0, cut) != clip_prefix) continue;
    const std::string_view rest = name.substr(cut + 1);
    // The language lies between the first and second underscore, or runs to the end: after the
    // prefix, both "_English" and "_English_2" give English. It is parsed before the clip is moved
    // away, because the name is only a view.
    if (const auto language = Engine::EnumNames<Language>::Parse(rest.substr(0, rest.find('_'))))
      S().localised_data[*language].audio = std::move(clip);
  }
}

Language RateMeModule::GetLang() {
  const auto& data = S().localised_data;
  Language language = TOLM::Audio::SoundLookup::GetLanguage();
  // Belarusian and Ukrainian try Russian before English. One entry holds both text and clip, so
  // either of them is enough for a language to count as present.
  if (!data.contains(language) &&
      (language == Language::Belarusian || language == Language::Ukrainian))
    language = Language::Russian;
  // English is returned even when it has no entry, so callers still have to look it up.
  if (!data.contains(language)) language = Language::English;
  return language;
}

std::string RateMeModule::GetLocalisedText() {
  EnsureSetUp();
  const auto found = S().localised_data.find(GetLang());
  return found == S().localised_data.end() ? std::string() : found->second.txt;
}

TOLM::Audio::Clip RateMeModule::GetLocalisedAudio() {
  EnsureSetUp();
  const auto& data = S().localised_data;
  // A language that has a text but no clip is spoken in English; with no English entry the result
  // is null.
  if (const auto found = data.find(GetLang()); found != data.end() && found->second.audio)
    return found->second.audio;
  const auto english = data.find(Language::English);
  return english == data.end() ? nullptr : english->second.audio;
}

bool RateMeModule::IsValidEvaluation() {
  EnsureSetUp();
  const ModuleState& s = S();
  // One positive rating ends the asking for good, since its counter is stored; refusals and
  // closings are allowed up to their limits.
  return s.positive_val < 1 && s.negative_val < negative_limit && s.closed_val < closed_limit;
}

bool RateMeModule::IsOnline() {
  return Engine::Network::IsReachable();
}

bool RateMeModule::CanShow(double t) {
  // The comparison is strict: with last_time at 160, a request at 160 is refused and one at 160.5
  // passes this test.
  return IsOnline() && S().last_time < t && IsValidEvaluation();
}

bool RateMeModule::IsVisible() {
  return S().is_shown != DialogState::Hided;
}
void RateMeModule::SetInterval(float delay) {
  // Takes effect when the next pause is computed; a last_time already set does not move.
  S().time_interval = delay;
}
void RateMeModule::SetIntervalNotScene(float delay) {
  S().time_interval = delay;
}

void RateMeModule::OnCloseDialogue(TOLM::SafeEvent<bool>::Handler handler, bool subscribe) {
  if (subscribe)
    S().on_close_dialogue += std::move(handler);
  else
    S().on_close_dialogue -= handler;
}

bool RateMeModule::ShowDialogue(bool show, bool forse, bool load_scene) {
  const Engine::RuntimePlatform platform = Engine::Application::Platform();
  // On other platforms neither showing nor hiding changes anything.
  if (platform != Engine::RuntimePlatform::Android && !Engine::Application::IsEditor())
    return false;
  EnsureSetUp();
  ModuleState& s = S();
  const double now = Engine::Time::TimeSinceStart();
  // Forcing skips the network, the pause and the counters, but not the platform test.
  if (show && !forse && !CanShow(now)) return false;
  // A verdict from an earlier dialogue must not count for this one.
  if (show) s.positive = false;
  // Applies only if a dialogue was up: closed at 100 s with the default 60, it may return after
  // 160 s.
  if (s.is_shown != DialogState::Hided) s.last_time = now + s.time_interval;
  if (show) {
    s.is_shown = load_scene ? DialogState::ShowOnScene : DialogState::ShowPopup;
    ++s.shown_this_run;
    // With load_scene no popup is made; the dialogue is then taken to belong to a scene.
    if (!load_scene) ActivatePanel(true);
    return true;
  }
  const DialogState previous = s.is_shown;
  s.is_shown = DialogState::Hided;
  // What was shown outweighs the argument. OnRate and OnClosed pass load_scene as true, yet a
  // popup on show is still deactivated, since its previous state is ShowPopup.
  const bool scene_owns_it =
      previous == DialogState::ShowOnScene || (previous == DialogState::Hided && load_scene);
  if (!scene_owns_it) ActivatePanel(false);
  PlaySound(false);
  return true;
}

void RateMeModule::ActivatePanel(bool show) {
  ModuleState& s = S();
  // The popup is created at the first showing and reused later; hiding never creates one.
  if (show && !s.rate_me_panel) {
    Engine::SceneObject* panel = Engine::Resources::Instantiate(kPopupPath);
    if (!panel) {
      Engine::Log::Error(
          std::string("RateMeDialogue: the folder RateMeModuleRes/ holds no "
                      "template RateMeCanvas"));
      return;
    }
    // Lets the popup survive scene switches, so the kept reference can be used again.
    panel->MarkPersistent();
    s.rate_me_panel = panel;
  }
  if (s.rate_me_panel) s.rate_me_panel->SetActive(show);
}

// The question in the dialogue's language, on the voice group.
void RateMeModule::PlaySound(bool play) {
  // Stopped first, so two questions never overlap when the dialogue reappears.
  S().playing_sound.Stop();
  S().playing_sound = TOLM::Audio::PlayingSound();
  if (!play) return;
  if (TOLM::Audio::Clip clip = GetLocalisedAudio()) {
    const TOLM::Audio::Clip clips[] = {clip};
    S().playing_sound = TOLM::Audio::AudioControllerBase::Play(clips).Group(kVoiceGroup).Start();
  }
}

void RateMeModule::SetPositive(bool positive) {
  S().positive = positive;
}

void RateMeModule::StoreCounter(const char* key, int value) {
  Engine::PrefsStore::SetInt(key, value);
  TOLM::NextFrameCall::SavePrefs();
}

// Without this, a rate or close within the delay counted twice and opened the store twice.
void RateMeModule::CancelDelayedRate() {
  if (S().d_rate) TOLM::RoutineHandler::Stop(*S().d_rate);
  S().d_rate.reset();
}

void RateMeModule::OnStarClicked(bool positive, float /*x*/) {
  S().positive = positive;
  if (!positive) return;
  // Another positive star restarts the delay instead of adding a second rating.
  CancelDelayedRate();
  S().d_rate = TOLM::RoutineHandler::Start(
      Engine::Wait::Seconds(kPositiveRateDelay),
      [] {
        // Cleared before OnRate, whose CancelDelayedRate would otherwise stop the very routine
        // that is running.
        S().d_rate.reset();
        OnRate();
      },
      false);
}

void RateMeModule::OnRate() {
  CancelDelayedRate();
  ModuleState& s = S();
  // Copied, so the listeners get the verdict that was counted.
  const bool positive = s.positive;
  if (positive) {
    StoreCounter(kPositiveKey, ++s.positive_val);
    RateApplication();
  } else {
    StoreCounter(kNegativeKey, ++s.negative_val);
  }
  // Hidden before the event, so a listener finds the dialogue closed and may open another.
  ShowDialogue(false, false, true);
  s.on_close_dialogue.Invoke(positive);
}

void RateMeModule::OnClosed() {
  CancelDelayedRate();
  ModuleState& s = S();
  // Closing after a positive star, before the delay is over, counts as a rating and not as a
  // closing.
  if (s.positive) {
    OnRate();
    return;
  }
  StoreCounter(kClosedKey, ++s.closed_val);
  ShowDialogue(false, false, true);
  s.on_close_dialogue.Invoke(false);
}

void RateMeModule::RateApplication() {
  const std::string url = TOLM::ConstSettings::GetApplicationMarketURL();
  // An address of at most one character is treated as missing, and nothing is opened.
  if (url.size() <= 1) {
    Engine::Log::Error("RateMeDialogue: package_name is empty");
    return;
  }
  Engine::Log::Info("RateMeDialogue: open URL=" + url);
  Engine::Application::OpenURL(url);
}

void RateMeModule::RegisterStartup() {
  Engine::StartupInitializers::Register(Engine::StartupPhase::AfterSceneLoad,
                                        "RateMeModule.InstallOfferHook", &InstallOfferHook);
}

void RateMeModule::InstallOfferHook() {
  TOLM::SceneManagement::RateMeHook& hook = TOLM::SceneManagement::RateMeHook::Current();
  hook.IsValidEvaluation = &RateMeModule::IsValidEvaluation;
  hook.ShowDialogue = [](std::function<void()> closed) {
    // The continuation and the subscription are in place before the dialogue is shown. It is
    // forced, so the scene code asks IsValidEvaluation through the hook beforehand if the counters
    // are to matter.
    S().offer_closed = std::move(closed);
    OnCloseDialogue(&RateMeModule::OnOfferDialogueClosed);
    ShowDialogue(true, true, true);
  };
}

void RateMeModule::OnOfferDialogueClosed(bool /*positive*/) {
  // Unsubscribed at once, so a later dialogue that is not an offer does not come here.
  OnCloseDialogue(&RateMeModule::OnOfferDialogueClosed, false);
  const std::function<void()> closed = std::move(S().offer_closed);
  // The slot is emptied before the call, so a continuation that starts another offer can store its
  // own without having it wiped.
  S().offer_closed = nullptr;
  if (closed) closed();
}

// The counter getters do not trigger the set-up, so they give 0 before it.
int RateMeModule::ClosedCount() {
  return S().closed_val;
}
int RateMeModule::NegativeCount() {
  return S().negative_val;
}
int RateMeModule::PositiveCount() {
  return S().positive_val;
}
int RateMeModule::ShownThisRun() {
  return S().shown_this_run;
}
RateMeModule::DialogState RateMeModule::State() {
  return S().is_shown;
}

}  // namespace RateMePlugin
