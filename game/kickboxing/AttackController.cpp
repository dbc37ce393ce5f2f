/*
 * Runs the kick boxing round: feeds icons in, slides them to the camera's centre and settles each
 * hit. Intro waits behind a blocked screen, then starts the timer and the Feeder routine, which
 * appends icons to attacksList_ while LevelUpdate moves them. Entries are never erased, so
 * currentActiveAttack_ only counts up and a destroyed icon stays behind as an empty reference. An
 * icon at the centre clears doMove_ and sets isPossibleClicking_; HitCommited reverses both. When
 * the timer ends, over_ shuts out further hits and the end panel follows.
 */
#include "game/kickboxing/AttackController.h"

#include <cmath>

#include "audio/AudioController.h"
#include "engine/anim/Animator.h"
#include "engine/content/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "game/progress/AppData.h"
#include "game/shell/Borders.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/LevelPause.h"
#include "game/shell/Score.h"
#include "game/shell/ScreenOpacity.h"
#include "game/shell/TrainerController.h"

namespace {

// Room for a whole game of icons, so the queue does not grow while it is played.
constexpr std::size_t kQueueCapacity = 256;

AttackTypes Other(AttackTypes type) {
  return type == AttackTypes::HAND ? AttackTypes::LEG : AttackTypes::HAND;
}

}  // namespace

void AttackController::Awake() {
  Publish(*this);
  attacksList_.reserve(kQueueCapacity);
}

void AttackController::Start() {
  if (hero) heroAnimator_ = hero->GetComponent<Engine::Animator>();
  if (GameTimer* timer = GameTimer::GetInstance()) timer->OnGameEnded(TimerHandler());
  ScreenOpacity::SetBlocked(true);
  Engine::StartRoutine(*this, Intro());
  Engine::StartRoutine(*this, Lines(AppData::GetInstance().IsGameFivePlus()));
}

void AttackController::OnDestroy() {
  if (GameTimer* timer = GameTimer::GetInstance()) timer->OnGameEnded(TimerHandler(), false);
}

Engine::Routine AttackController::Intro() {
  co_yield Engine::Wait::Seconds(INTRO_DURATION);
  if (GameTimer* timer = GameTimer::GetInstance()) timer->StartTimer();
  ExecuteAnimation("boxing_Idle");
  Engine::Log::Info("AttackController: hero " + (hero ? hero->Name() : std::string("none")));
  ScreenOpacity::SetBlocked(false);
  Engine::StartRoutine(*this, Feeder());
}

// With five_plus the lines come at 1, 4 and 7 s: the second and third delays both count from the
// first line, hence the subtraction before the last wait.
Engine::Routine AttackController::Lines(bool five_plus) {
  co_yield Engine::Wait::Seconds(FIRST_LINE_DELAY);
  TrainerController::SayLine(five_plus ? "hp-27" : "hp-28");
  co_yield Engine::Wait::Seconds(SECOND_LINE_DELAY);
  TrainerController::SayLine("hp-29");
  if (!five_plus) co_return;
  co_yield Engine::Wait::Seconds(THIRD_LINE_DELAY - SECOND_LINE_DELAY);
  TrainerController::SayLine("hp-30");
}

Engine::Routine AttackController::Feeder() {
  AddAttackToQueue(AttackTypes::HAND);
  attacksList_.front()->MarkAsNeeded();
  GameTimer* timer = GameTimer::GetInstance();
  while (!timer || !timer->GameEnded()) {
    // At most one icon a frame. A conveyor at rest also holds back the feed, as the last icon then
    // gets no farther from the spawn point.
    if (!LevelPause::Paused() && HasRoom()) AddAttackToQueue(Other(lastAdded_));
    co_yield Engine::Wait::NextFrame();
    // Fetched anew after each wait, since the timer may be gone by then.
    timer = GameTimer::GetInstance();
  }
}

// An icon already consumed and gone has left the conveyor: there is room behind it.
bool AttackController::HasRoom() const {
  if (attacksList_.empty() || !attacksList_.back() || !iconSpawningPosition) return true;
  const float last = attacksList_.back()->GetTransform().Position().x;
  const float spawn = iconSpawningPosition->GetTransform().Position().x;
  // At HitIcon::SPEED, 0.1 a frame, a gap of more than 3 takes about 31 moving frames.
  return std::abs(last - spawn) > ICON_SPACING;
}

void AttackController::AddAttackToQueue(AttackTypes type) {
  hitIsPossible = true;
  lastAdded_ = type;
  const std::string& path = iconTemplates[static_cast<std::size_t>(type)];
  Engine::SceneObject* made = Engine::Resources::Instantiate(path, &GetTransform());
  HitIcon* icon = made ? made->GetComponent<HitIcon>() : nullptr;
  if (!icon) {
    Engine::Log::Error("AttackController: no icon template " + path);
    if (made) Engine::Object::Destroy(made);
    return;
  }
  if (iconSpawningPosition)
    icon->GetTransform().SetPosition(iconSpawningPosition->GetTransform().Position());
  attacksList_.emplace_back(icon);
  // HitCommited sets the flag when it has used up the queue: this icon is then already the current
  // one and must be green from the start. The flag begins false, so Feeder marks the first icon
  // itself.
  if (nextIconShouldBeNeeded_) {
    icon->MarkAsNeeded();
    nextIconShouldBeNeeded_ = false;
  } else {
    icon->MarkAsWait();
  }
}

void AttackController::LevelUpdate() {
  StepConveyor();
}

// The icons move together; the leading one reaching the camera's x stops them all.
void AttackController::StepConveyor() {
  if (!doMove_) return;
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return;
  const float centre = camera->GetTransform().Position().x;
  // The test comes before the move, so the icons rest where the last step left them, with the
  // leading one at the centre or a little past it.
  for (std::size_t i = currentActiveAttack_; i < attacksList_.size(); ++i) {
    const HitIcon* icon = attacksList_[i].Get();
    if (icon && !icon->IsMovingTop() && icon->GetTransform().Position().x >= centre) {
      doMove_ = false;
      isPossibleClicking_ = true;
      return;
    }
  }
  // With a top edge of 5, only icons higher than 3.5 move.
  const float lowest = CONVEYOR_MIN_HEIGHT * Borders::GetInstance().GetHeightInWorldPosition();
  for (std::size_t i = currentActiveAttack_; i < attacksList_.size(); ++i) {
    HitIcon* icon = attacksList_[i].Get();
    if (!icon || icon->IsMovingTop()) continue;
    Engine::Transform& transform = icon->GetTransform();
    if (transform.Position().y > lowest) transform.Translate({HitIcon::SPEED, 0, 0});
  }
}

// Callers check hitIsPossible and IsPossibleClicking first; this guards only against a finished
// round and a queue with no icon left. The icon is used up whatever its kind; type decides the pay
// alone.
void AttackController::HitCommited(AttackTypes type) {
  // Hits between the end of the time and the panel change nothing.
  if (over_ || currentActiveAttack_ >= attacksList_.size()) return;
  HitIcon* icon = attacksList_[currentActiveAttack_].Get();
  if (icon) icon->MarkAsExecuted();
  doMove_ = true;
  // Cleared at once, so a quick second tap finds no icon to hit until the next one reaches the
  // centre.
  isPossibleClicking_ = false;
  if (currentActiveAttack_ % SOUND_EVERY == 0)
    TOLM::Audio::AudioController::PlaySound("Udar nogoy", TOLM::Audio::StreamGroup::FX, 1, false);
  if (icon && type == icon->GetAttackType()) {
    if (Score* score = Score::GetInstance()) score->ScoreAnimation(HIT_AWARD);
    if (TrainerController* trainer = TrainerController::GetInstance()) trainer->Whistle();
  }
  ++currentActiveAttack_;
  if (HitIcon* next = CurrentIcon())
    next->MarkAsNeeded();
  else
    nextIconShouldBeNeeded_ = true;
  // Icons are used up in order, so a last one that is gone or already hit means none is left.
  // AddAttackToQueue allows hits again.
  const HitIcon* last = attacksList_.back().Get();
  if (!last || !last->IsNeeded()) hitIsPossible = false;
}

HitIcon* AttackController::CurrentIcon() const {
  return currentActiveAttack_ < attacksList_.size() ? attacksList_[currentActiveAttack_].Get()
                                                    : nullptr;
}

// HAND is only the fallback when there is no current icon.
AttackTypes AttackController::GetCurrentAttackType() const {
  const HitIcon* icon = CurrentIcon();
  return icon ? icon->GetAttackType() : AttackTypes::HAND;
}

// An empty name is ignored, so the hero keeps the move he is in.
void AttackController::ExecuteAnimation(const std::string& trigger) {
  if (heroAnimator_ && !trigger.empty()) heroAnimator_->SetTrigger(trigger);
}

void AttackController::EndGame() {
  if (over_) return;
  over_ = true;
  Engine::StartRoutine(*this, ShowPanelLater());
}

Engine::Routine AttackController::ShowPanelLater() {
  co_yield Engine::Wait::Seconds(PANEL_DELAY);
  if (EndGamePanel* panel = EndGamePanel::GetInstance()) panel->Show();
}
