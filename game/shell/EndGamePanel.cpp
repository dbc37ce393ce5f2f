/*
 * Runs the closing sequence of a level. Show switches the objects over at once and starts the
 * CountUp routine, which spreads the rest over many frames: the number climbs, the result goes to
 * AppData, the stars pop and onLevelEnd fires last. The star pictures it walks through are
 * gathered in Awake, so endGamePanel has to be set before then.
 */
#include "game/shell/EndGamePanel.h"

#include <algorithm>
#include <string>

#include "audio/AudioController.h"
#include "audio/SoundLookup.h"
#include "engine/runtime/RunState.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LogException.h"
#include "game/progress/AppData.h"
#include "game/shell/Score.h"
#include "game/shell/ScreenOpacity.h"
#include "game/shell/TrainerController.h"
#include "scenes/SceneLoader.h"

TOLM::SafeEvent<> EndGamePanel::onLevelEnd;
// The event is static and would otherwise carry its handlers over into the next run.
const Engine::RunState::Registration kRunState{Engine::RunLayer::Game, "EndGamePanel",
                                               [] { EndGamePanel::onLevelEnd.Clear(); }};

namespace {

constexpr int kStarsChild = 2;
constexpr float kCountUpDelay = 0.5f;
constexpr float kCountUpStep = 0.004f;
constexpr float kDimmerOpacity = 0.3f;
constexpr float kDimmerFade = 1;
constexpr float kStarFade = 0.7f;
constexpr float kStarGrow = 0.6f;
constexpr float kStarShrink = 0.5f;
constexpr float kStarScale = 1.5f;
constexpr float kStarSpacing = 0.5f;

constexpr const char* kFanfare = "tadam6";
constexpr const char* kStarSound = "Zvezdochki";
constexpr const char* kPraise = "hp-11";

void PlayEffect(const char* name) {
  TOLM::Audio::AudioController::PlaySound(name, TOLM::Audio::StreamGroup::FX, 1, false);
}

}  // namespace

void EndGamePanel::Awake() {
  Publish(*this);
  for (const char* sound : {kFanfare, kStarSound, kPraise})
    TOLM::Audio::SoundLookup::Prepare(sound);
  // Without a star holder the list stays empty; CountUp then still stores the stars but pops none.
  if (!endGamePanel || endGamePanel->GetTransform().ChildCount() <= kStarsChild) return;
  const Engine::Transform& holder = *endGamePanel->GetTransform().GetChild(kStarsChild);
  for (int i = 0; i < holder.ChildCount(); ++i)
    if (auto* star = holder.GetChild(i)->Owner().GetComponent<Engine::Image>())
      stars_.emplace_back(star);
}

void EndGamePanel::Show() {
  // A second CountUp would add the same total to the progress again.
  if (shown_) return;
  shown_ = true;
  // Activating the panel lets its EndLevelButton subscribe to onLevelEnd well before CountUp fires
  // it.
  if (endGamePanel) endGamePanel->SetActive(true);
  for (const auto& control : objUI)
    if (control) control->SetActive(false);
  if (score) score->SetText("0");
  PlayEffect(kFanfare);
  Engine::StartRoutine(*this, CountUp());
  if (ScreenOpacity* dimmer = ScreenOpacity::GetInstance()) {
    dimmer->BlockScreen();
    dimmer->MakeSmoothDarker(kDimmerOpacity, kDimmerFade);
  }
}

void EndGamePanel::GoToMap() {
  TOLM::SceneLoader::SwitchToScene(TOLM::Scenes::MapScene);
}

// Takes the largest step that divides what is left, with 5 as the fallback. For a total of 135 the
// numbers run 15, 35, 85, 135: 135 left takes 15, 120 left takes 20, then 100 and 50 left take 50
// each.
int EndGamePanel::NextCountUpValue(int shown, int total) {
  const int left = total - shown;
  int step = 5;
  if (left % 50 == 0 && shown + 50 <= total)
    step = 50;
  else if (left % 20 == 0 && shown + 20 <= total)
    step = 20;
  else if (left % 15 == 0 && shown + 25 <= total)
    step = 15;
  // Awards are multiples of 5; anything else still ends on the total.
  return std::min(shown + step, total);
}

// The cast drops the fraction: at 250 per star, 620 gives 2, while 100 gives 0 and is raised to 1.
// There is no upper limit here.
int EndGamePanel::StarsFor(int total, float kkalToOneStar) {
  const int stars = static_cast<int>(static_cast<float>(total) / kkalToOneStar);
  return stars == 0 ? 1 : stars;
}

Engine::Routine EndGamePanel::CountUp() {
  co_yield Engine::Wait::Seconds(kCountUpDelay);
  // The total is fixed here, after the opening delay; what the counter gains later is neither
  // shown nor stored. Without a Score it is 0 and the loop is skipped.
  const int total = Score::GetInstance() ? Score::GetInstance()->GetBurntKkal() : 0;
  for (int shown = 0; shown < total;) {
    shown = NextCountUpValue(shown, total);
    if (score) score->SetText(std::to_string(shown));
    co_yield Engine::Wait::Seconds(kCountUpStep);
  }
  PraisePlayer();
  AppData& progress = AppData::GetInstance();
  // Total and stars are stored before the first star pops, so they do not depend on the animation
  // running to its end.
  progress.IncreaseBurntKkal(total);
  const int stars = StarsFor(total, kkalToOneStar);
  progress.SetStars(progress.GetCurrentGameScene(), stars);
  const auto shown_stars = static_cast<std::size_t>(std::min(stars, MAX_STARS));
  for (std::size_t i = 0; i < shown_stars && i < stars_.size(); ++i) {
    if (stars_[i]) PopStar(*stars_[i]);
    PlayEffect(kStarSound);
    co_yield Engine::Wait::Seconds(kStarSpacing);
  }
  progress.IncreaseTotalGamesPlayed();
  onLevelEnd.Invoke();
}

// A trainer that cannot speak must not cost the player the result.
void EndGamePanel::PraisePlayer() {
  TrainerController* trainer = TrainerController::GetInstance();
  if (!trainer) return;
  try {
    trainer->Say(kPraise, false);
  } catch (const std::exception& e) {
    TOLM::LogException(e, "EndGamePanel");
  }
}

void EndGamePanel::PopStar(Engine::Image& star) {
  Engine::Transform& transform = star.GetTransform();
  // The resting scale is read before the tween starts, so the shrink can return to it. The grow
  // runs alongside the fade and the shrink follows; stars start 0.5 s apart, so neighbouring
  // animations overlap.
  const Engine::Vector3 scale = transform.LocalScale();
  Engine::Tweens::Sequence()
      .Append(Engine::Tweens::To(
          star, [&star] { return star.color.a; }, [&star](float a) { star.color.a = a; }, 1.0f,
          kStarFade))
      .Join(Engine::TransformTweens::Scale(transform, scale * kStarScale, kStarGrow))
      .Append(Engine::TransformTweens::Scale(transform, scale, kStarShrink))
      .SetEase(Engine::Ease::Linear);
}
