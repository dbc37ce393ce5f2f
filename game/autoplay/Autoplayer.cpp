/*
 * Drives a whole run of the game as nested routines. Play takes the plan's levels in order: it
 * opens the map, skips or unlocks the level, then has Visit open it, play it and come back to the
 * map. Steps hand no result back: a failed one leaves its reason in the static record, and the
 * routines above it check Failed() after a yield and leave. The finger's events and the ad closer
 * run from a frame hook beside these routines, so ads are closed while a level is being played.
 */
#include "game/autoplay/Autoplayer.h"
#include "game/autoplay/OnScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/format/EnumNames.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/StartupInitializers.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/BonusGamePilot.h"
#include "game/autoplay/ExersizeBikePilot.h"
#include "game/autoplay/HorizontalBarPilot.h"
#include "game/autoplay/JumpRopePilot.h"
#include "game/autoplay/KickBoxingPilot.h"
#include "game/autoplay/ObstaclesRunningPilot.h"
#include "game/autoplay/RunningPilot.h"
#include "game/autoplay/SceneWatch.h"
#include "game/autoplay/ScreenPoint.h"
#include "game/autoplay/TireRunningPilot.h"
#include "game/autoplay/WeightLiftingPilot.h"
#include "game/map/CutSceneItem.h"
#include "game/map/MapItem.h"
#include "game/map/MapSlide.h"
#include "game/menu/GoToSceneMenu.h"
#include "game/progress/AppData.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/EndLevelButton.h"
#include "game/shell/Score.h"
#include "scenes/SceneLoader.h"
#include "scenes/Scenes.h"

// Static, so the report can read it through the class without holding the component. Awake starts
// it afresh.
AutoplayRecord Autoplayer::record;

namespace {

constexpr const char* kMap = "MapScene";
constexpr const char* kRateMe = "RateMeScene";
// A child looks at a question before answering it.
constexpr int kThinkFrames = 45;
// Limits are in frames: at 60 a second this is 900 frames or 15 seconds for a scene change, then 4
// minutes for a level and 10 for a story scene.
constexpr long kSceneFrames = 15 * 60;
constexpr long kLevelFrames = 4 * 60 * 60;
constexpr long kStoryFrames = 10 * 60 * 60;
// Replays to open one locked level; a level each replay opens sooner than this.
constexpr std::size_t kMaxReplays = 24;
// Frames in a row with the camera unmoved before the map counts as still.
constexpr int kRestFrames = 6;
// An item between these fractions of the screen width is in full view.
constexpr float kInView = 0.2f;
// A swipe that moves the camera by about one item: 480 pixels in a quarter of a second.
constexpr float kSwipePixels = 480;
constexpr int kSwipeFrames = 16;

using Pilot = Engine::Routine (*)(Gestures&);

struct PilotRow {
  GameScenes level;
  Pilot play;
};

// The games that are played well, one row a game; any other level is played by waiting for its
// end.
constexpr PilotRow kPilots[] = {
    {GameScenes::WEIGHT_LIFTING, &WeightLiftingPilot::Play},
    {GameScenes::RUNNING, &RunningPilot::Play},
    {GameScenes::KICK_BOXING, &KickBoxingPilot::Play},
    {GameScenes::TIRE_RUNNING, &TireRunningPilot::Play},
    {GameScenes::OBSTACLES_RUNNING, &ObstaclesRunningPilot::Play},
    {GameScenes::JUMPING_ROPES, &JumpRopePilot::Play},
    {GameScenes::HORIZONTAL_BAR, &HorizontalBarPilot::Play},
    {GameScenes::EXERSIZE_BIKE, &ExersizeBikePilot::Play},
    {GameScenes::BONUS_GAME, &BonusGamePilot::Play},
};

// Null for a game without a row, which callers take to mean that it is played by waiting.
Pilot PilotFor(GameScenes level) {
  for (const PilotRow& row : kPilots)
    if (row.level == level) return row.play;
  return nullptr;
}

std::string NameOf(GameScenes level) {
  return std::string(Engine::EnumNames<GameScenes>::ToString(level));
}

// Returns the first match among active objects, or null. The pointer owns nothing and the object
// may go with its scene, so look it up again after a yield that can change scenes.
template <class T, class Match>
T* Find(Match match) {
  for (const auto& object : Engine::World::Current().Objects()) {
    if (!object->ActiveInHierarchy()) continue;
    if (T* found = object->GetComponent<T>(); found && match(*found)) return found;
  }
  return nullptr;
}

// Null when the map shows no such item, and also while another scene is up.
MapItem* FindItem(GameScenes level) {
  return Find<MapItem>([level](const MapItem& item) { return item.sceneType == level; });
}

// The return button once it has grown in.
EndLevelButton* ReturnButton() {
  return Find<EndLevelButton>([](const EndLevelButton& button) {
    return button.IsActiveAndEnabled() && button.GetTransform().LocalScale().x >= 0.99f;
  });
}

// Interface elements and world objects reach the screen by different routes; having a
// RectTransform decides which one is used.
Engine::Vector2 CentreOf(const Engine::Component& element) {
  Engine::RectTransform* rect = Engine::RectTransform::Of(element);
  return rect ? ScreenPoint::OfElement(*rect)
              : ScreenPoint::OfWorld(element.GetTransform().Position());
}

bool IsCutScene(GameScenes level) {
  return level == GameScenes::FIRST_CUT_SCENE || level == GameScenes::SECOND_CUT_SCENE;
}

// The item's class tells the kind of lock: a CutSceneItem counts stars, another item kilocalories.
// With 7 stars earned and 12 needed the text is "locked: 7 of 12 stars earned".
std::string LockReason(const MapItem& item) {
  if (const auto* story = dynamic_cast<const CutSceneItem*>(&item))
    return "locked: " + std::to_string(AppData::GetInstance().GetTotalStarsCount()) + " of " +
           std::to_string(story->countOfStarsToOpen) + " stars earned";
  return "locked: needs " + std::to_string(AppData::GetInstance().GetKkalToOpen(item.sceneType)) +
         " kkal";
}

// A missing item also reads as not opened, so the answer means something only while the map is up.
bool Opened(GameScenes level) {
  const MapItem* item = FindItem(level);
  return item && item->ItemOpened();
}

// The cast of a null item gives null, so a level missing from the map counts as locked by
// kilocalories.
bool LockedByStars(GameScenes level) {
  return dynamic_cast<const CutSceneItem*>(FindItem(level)) != nullptr;
}

// What a lock by stars or by kilocalories counts.
int EarnedTowards(bool by_stars) {
  const AppData& progress = AppData::GetInstance();
  return by_stars ? progress.GetTotalStarsCount() : progress.GetBurntKkal();
}

}  // namespace

void Autoplayer::Install(Plan plan) {
  // Before the run starts, so that the saves a recording of the run begins with hold it.
  const int kkal_added = OpenLockedLevels(plan);
  Engine::StartupInitializers::Register(
      Engine::StartupPhase::AfterSceneLoad, "Autoplayer", [plan, kkal_added] {
        Engine::SceneObject& object = Engine::SceneObject::Create("Autoplayer");
        object.MarkPersistent();
        object.AddComponent<Autoplayer>().plan = plan;
        // Written after the component is made: Awake replaces the whole record, so a rise stored
        // earlier would be lost.
        record.kkal_added = kkal_added;
      });
}

void Autoplayer::Awake() {
  record = AutoplayRecord{};
  record.requested = true;
}

void Autoplayer::Start() {
  // The finger's events reach the engine where a device's would: before the frame's steps.
  Engine::Runtime::Current().AddHook(Engine::Runtime::Hook::FrameStart,
                                     [self = Engine::Ref<Autoplayer>(this)] {
                                       // The hook may outlast the component, so it holds a
                                       // reference that it tests before use.
                                       if (!self) return;
                                       self->finger_.Deliver();
                                       self->ad_closer_.Step();
                                       record.ads_closed = self->ad_closer_.Closed();
                                       record.ads_closed_by_tap = self->ad_closer_.ClosedByTap();
                                     });
  Engine::StartRoutine(*this, Play());
}

// A skipped level lets the run go on with the next one, while a failure ends it with finished
// still false.
Engine::Routine Autoplayer::Play() {
  // Made without Install, the autoplayer opens the levels itself.
  if (const int added = OpenLockedLevels(plan)) record.kkal_added = added;
  for (const GameScenes level : plan.levels) {
    co_yield OpenMap();
    // OpenMap returns normally even when it failed, so the record has to be asked before the map
    // is searched.
    if (Failed()) co_return;
    const MapItem* item = FindItem(level);
    if (!item) {
      Fail("the map has no item for " + NameOf(level));
      co_return;
    }
    if (std::string why = CannotPlay(*item); !why.empty()) {
      Skip(level, std::move(why));
      continue;
    }
    if (!item->ItemOpened()) {
      if (!plan.earn_unlocks) {
        Skip(level, LockReason(*item));
        continue;
      }
      co_yield EarnUnlock(level);
      if (Failed()) co_return;
      // Still locked after the replays: EarnUnlock has already recorded the skip.
      if (!Opened(level)) continue;
    }
    co_yield Visit(level);
    if (Failed()) co_return;
  }
  co_yield OpenMap();
  if (plan.earn_unlocks && !Failed()) co_yield CentreFirstItem();
  if (Failed()) co_return;
  record.finished = true;
  // The list keeps the latest 256 names, so the dropped ones are added back: after 300 levels, 256
  // kept and 44 dropped still report 300.
  Engine::Log::Info(
      "Autoplay: finished, " +
      std::to_string(record.levels_played.Items().size() + record.levels_played.Dropped()) +
      " level(s) played");
  if (plan.quit_when_done) Engine::Runtime::Current().RequestQuit();
}

// Takes the levels in the order EnumNames lists them. The last value turns on earn_unlocks, so
// such a run leaves the stored kilocalories to be raised by play.
Autoplayer::Plan Autoplayer::WholeMap(bool five_plus, bool quit_when_done) {
  const auto all = Engine::EnumNames<GameScenes>::Values();
  return {{all.begin(), all.end()}, five_plus, quit_when_done, true};
}

bool Autoplayer::HasPilot(GameScenes level) {
  return PilotFor(level) != nullptr;
}

std::string Autoplayer::CannotPlay(const MapItem& item) const {
  // Asked of the build first: the loader would log an error and land in the first scene.
  if (Engine::SceneManager::Current().BuildIndexOf(TOLM::SceneName(item.sceneGoTo)) < 0)
    return "its scene is not in the build";
  // Story scenes are exempt because they run by themselves. Without earn_unlocks a game that has
  // no pilot is still opened and waited out.
  if (plan.earn_unlocks && !IsCutScene(item.sceneType) && !HasPilot(item.sceneType))
    return "no pilot plays it, so it cannot earn its stars";
  return "";
}

// Needs the map up with the level's item on it, as Play has just checked, because the lock's text
// is read from that item.
Engine::Routine Autoplayer::EarnUnlock(GameScenes level) {
  const bool by_stars = LockedByStars(level);
  Engine::Log::Info("Autoplay: " + NameOf(level) + " is " + LockReason(*FindItem(level)) +
                    "; playing earlier levels again");
  AutoplayRecord::Unlock unlock{NameOf(level), {}, false};
  // A round of replays that raised nothing would not do better the next time.
  for (bool helped = true; helped && !Opened(level) && unlock.replayed.size() < kMaxReplays;) {
    // Taken before the round, so that the gain is judged over all its replays and one fruitless
    // replay does not end the attempt.
    const int before = EarnedTowards(by_stars);
    // The list is drawn up once a round, so a game that reaches full stars during it is left out
    // from the next round on.
    for (const GameScenes earlier : Helpers(level)) {
      // Checked before each replay, so the round stops as soon as the level opens instead of
      // playing the rest of the list.
      if (Opened(level) || unlock.replayed.size() >= kMaxReplays) break;
      co_yield Visit(earlier);
      if (Failed()) co_return;
      unlock.replayed.push_back(NameOf(earlier));
    }
    // Going from 12 stars to 14 earns another round; staying at 14 ends the loop. With nothing to
    // replay the total cannot rise either, so an empty list ends it after one pass.
    helped = EarnedTowards(by_stars) > before;
  }
  unlock.opened = Opened(level);
  const std::string replays = std::to_string(unlock.replayed.size()) + " replay(s)";
  if (unlock.opened)
    Engine::Log::Info("Autoplay: " + NameOf(level) + " opened after " + replays);
  else
    Skip(level, "could not be opened by playing earlier levels again (" + replays +
                    "): " + (FindItem(level) ? LockReason(*FindItem(level)) : "locked"));
  record.unlocks.Add(std::move(unlock));
}

// For a lock by stars, games that already hold the full number are left out, since another play
// could not add to the total. For kilocalories every game in played_ will do, as burning more
// counts again.
std::vector<GameScenes> Autoplayer::Helpers(GameScenes level) const {
  const bool by_stars = LockedByStars(level);
  std::vector<GameScenes> helpers;
  for (auto it = played_.rbegin(); it != played_.rend(); ++it)
    if (!by_stars || AppData::GetInstance().GetStarsCount(*it) < EndGamePanel::MAX_STARS)
      helpers.push_back(*it);
  return helpers;
}

// Serves first plays and replays alike, so a replay also adds to levels_played and results. Unless
// it fails, it ends with the map settled, which lets EarnUnlock ask at once whether the level has
// opened.
Engine::Routine Autoplayer::Visit(GameScenes level) {
  co_yield OpenMap();
  if (Failed()) co_return;
  co_yield BringIntoView(level);
  if (Failed()) co_return;
  // Looked up again because sliding the map took many frames.
  if (const MapItem* shown = FindItem(level))
    co_yield gestures_.Tap(ScreenPoint::OfWorld(shown->GetTransform().Position()));
  co_yield gestures_.WaitUntil(
      [] { return SceneWatch::ActiveScene() != kMap && SceneWatch::Idle(); }, kSceneFrames,
      NameOf(level) + " to open");
  if (Failed()) co_return;
  // The clock starts once the scene is up, so loading the level is left out of its time but the
  // way back to the map is included.
  const double opened_at = Engine::Time::TimeSinceStart();
  if (IsCutScene(level)) {
    // A story scene plays by itself and goes back to the map.
    co_yield gestures_.WaitUntil([] { return SceneWatch::SettledIn(kMap); }, kStoryFrames,
                                 NameOf(level) + " to go back to the map");
    if (Failed()) co_return;
    // The age, kilocalories and stars keep their defaults, which mean nothing for a story.
    result_ = {NameOf(level), true};
  } else {
    co_yield PlayLevel(level);
    co_yield ReturnToMap(level);
    if (Failed()) co_return;
    // Added once however often it is replayed, so Helpers offers each game a single time a round.
    // Games without a pilot stay out.
    if (HasPilot(level) && std::find(played_.begin(), played_.end(), level) == played_.end())
      played_.push_back(level);
  }
  // Set last, because both branches above assign a whole new result and would wipe an earlier
  // value.
  result_.seconds = Engine::Time::TimeSinceStart() - opened_at;
  record.levels_played.Add(NameOf(level));
  record.results.Add(std::move(result_));
}

// Raises the total to the highest need among the locked levels, not to their sum. With 300 burnt
// and locked levels that need 400 and 700, it adds 400 and returns 400. Once the total is high
// enough it returns 0, so the second call from Play leaves the rise noted by Install alone.
int Autoplayer::OpenLockedLevels(const Plan& plan) {
  if (plan.earn_unlocks) return 0;
  AppData& progress = AppData::GetInstance();
  int needed = 0;
  // Story scenes are passed over because kilocalories do not open them, and the bonus game is left
  // out of the sum as well.
  for (const GameScenes level : plan.levels)
    if (!IsCutScene(level) && level != GameScenes::BONUS_GAME && !progress.IsGameOpened(level))
      needed = std::max(needed, progress.GetKkalToOpen(level));
  const int burnt = progress.GetBurntKkal();
  if (needed <= burnt) return 0;
  Engine::Log::Warning(
      "Autoplay: the levels asked for are locked; raising the stored kilocalories from " +
      std::to_string(burnt) + " to " + std::to_string(needed));
  progress.IncreaseBurntKkal(needed - burnt);
  return needed - burnt;
}

// Can be called from the main menu, the map or the rate-me scene, and does little more than wait
// when the map is already up. A scene change under way is waited out first.
Engine::Routine Autoplayer::OpenMap() {
  const auto settled = [] {
    return SceneWatch::SettledIn(kMap) || SceneWatch::SettledIn(TOLM::SceneLoader::first_scene()) ||
           SceneWatch::SettledIn(kRateMe);
  };
  co_yield gestures_.WaitUntil(settled, kSceneFrames, "the main menu or the map");
  if (!Failed() && SceneWatch::ActiveScene() == kRateMe) {
    co_yield AnswerRateMe();
    co_yield gestures_.WaitUntil(settled, kSceneFrames, "the map after the rate-me question");
  }
  // Neither the map nor the rate-me question is up here, so what remains is the start scene with
  // its age buttons.
  if (Failed() || SceneWatch::ActiveScene() == kMap) co_return;
  const bool five_plus = plan.five_plus;
  // The menu has a button for each age group; the plan's five_plus picks the one to press, and
  // with it the mode the levels are played in.
  const GoToSceneMenu* age = Find<GoToSceneMenu>(
      [five_plus](const GoToSceneMenu& b) { return b.isFivePlus == five_plus; });
  if (!age) {
    Fail("the main menu has no age button");
    co_return;
  }
  co_yield gestures_.Tap(CentreOf(*age));
  co_yield gestures_.WaitUntil([] { return SceneWatch::SettledIn(kMap); }, kSceneFrames, "the map");
}

Engine::Routine Autoplayer::AnswerRateMe() {
  for (const char* control : {"Star5", "RateButton"}) {
    // Waits for the control to be on screen before pressing, so the rate button is looked for only
    // after the star has been tapped.
    co_yield gestures_.WaitUntil([control] { return OnScreen::Control(control).has_value(); },
                                 kSceneFrames, control);
    if (Failed()) co_return;
    co_yield Gestures::Frames(kThinkFrames);
    co_yield gestures_.Tap(*OnScreen::Control(control));
  }
  Engine::Log::Info("Autoplay: answered the rate-me question");
}

// Slides the map until the level's item is in full view, with the arrows or by swiping.
Engine::Routine Autoplayer::BringIntoView(GameScenes level) {
  // The bound allows one pass more than there are minigames, so a map that does not move ends in a
  // failure and not in an endless loop.
  for (int slide = 0; slide <= AppData::COUNT_OF_MINIGAMES; ++slide) {
    // The position is read only at rest; measured during a slide it would be out of date by the
    // time of the tap.
    co_yield WaitForMapAtRest();
    const MapItem* item = FindItem(level);
    if (Failed() || !item) co_return;
    const float x = ScreenPoint::OfWorld(item->GetTransform().Position()).x;
    const float width = static_cast<float>(Engine::Screen::Width());
    // On a screen 1280 wide the item must lie between 256 and 1024. At 1100 the map is slid to the
    // right, at 100 to the left.
    if (x > width * kInView && x < width * (1 - kInView)) co_return;
    co_yield SlideTowards(x >= width * (1 - kInView));
  }
  Fail("could not bring " + NameOf(level) + " into view");
}

// Where the map shows itself after the second story scene, and where a whole-map run leaves it.
Engine::Routine Autoplayer::CentreFirstItem() {
  for (int slide = 0; slide <= AppData::COUNT_OF_MINIGAMES; ++slide) {
    co_yield WaitForMapAtRest();
    const MapSlide* map = Find<MapSlide>([](const MapSlide&) { return true; });
    // Item 0 is the first one, so further slides go left until it is chosen. A missing map ends
    // the search without a failure.
    if (Failed() || !map || map->CurrentMapItemChosen() == 0) co_return;
    co_yield SlideTowards(false);
  }
  Fail("could not centre the map's first item");
}

// Watches the camera, which is what moves when the map slides.
Engine::Routine Autoplayer::WaitForMapAtRest() {
  co_yield gestures_.WaitUntil(
      [still = 0, last = NAN]() mutable {
        // The lambda keeps its own state between calls. NAN equals nothing, so the first reading
        // counts as movement, and six equal readings must follow it. Without a camera x stays 0,
        // which also passes as rest.
        const Engine::Camera* camera = Engine::Camera::Main();
        const float x = camera ? camera->GetTransform().Position().x : 0;
        still = x == last ? still + 1 : 0;
        last = x;
        return still >= kRestFrames;
      },
      kSceneFrames, "the map to stop sliding");
}

// Starts one slide and returns without waiting for it to finish; callers let the map come to rest
// before they measure again.
Engine::Routine Autoplayer::SlideTowards(bool right) {
  const MapSlide* slide = Find<MapSlide>([](const MapSlide&) { return true; });
  const Engine::Button* arrow =
      slide ? (right ? slide->scrollRight : slide->scrollLeft).Get() : nullptr;
  // An arrow that is missing or cannot be pressed leaves the swipe as the other way to move the
  // map.
  if (arrow && arrow->IsInteractable()) {
    co_yield gestures_.Tap(CentreOf(*arrow));
    co_return;
  }
  // The finger moves against the way the map should go.
  const Engine::Vector2 middle{static_cast<float>(Engine::Screen::Width()) * 0.5f,
                               static_cast<float>(Engine::Screen::Height()) * 0.25f};
  // To go right, half is +240, so on a screen 1280 wide the finger travels from 880 to 400. Going
  // left swaps the two ends.
  const Engine::Vector2 half{(right ? 1 : -1) * kSwipePixels * 0.5f, 0};
  co_yield gestures_.Drag(middle + half, middle - half, kSwipeFrames);
}

// Without a pilot this does nothing, and the wait for the end panel in ReturnToMap covers the
// whole game.
Engine::Routine Autoplayer::PlayLevel(GameScenes level) {
  if (const Pilot play = PilotFor(level)) co_yield play(gestures_);
}

Engine::Routine Autoplayer::ReturnToMap(GameScenes level) {
  co_yield gestures_.WaitUntil([] { return ReturnButton() != nullptr; }, kLevelFrames,
                               "the end panel's return button");
  if (Failed()) co_return;
  // Read before the button is tapped, while the score and the panel of this game are still there
  // to ask.
  NoteResult(level);
  if (const EndLevelButton* button = ReturnButton()) co_yield gestures_.Tap(CentreOf(*button));
  co_yield gestures_.WaitUntil(
      [] { return SceneWatch::SettledIn(kMap) || SceneWatch::SettledIn(kRateMe); }, kSceneFrames,
      "the map after the level");
  // Going straight to the map ends the routine here; otherwise the question stands in between and
  // has to be answered first.
  if (Failed() || SceneWatch::ActiveScene() != kRateMe) co_return;
  co_yield AnswerRateMe();
  co_yield gestures_.WaitUntil([] { return SceneWatch::SettledIn(kMap); }, kSceneFrames,
                               "the map after the rate-me question");
}

// What the end panel shows once it has finished: the game's kilocalories and stars.
void Autoplayer::NoteResult(GameScenes level) {
  const Score* score = Score::GetInstance();
  const EndGamePanel* panel = EndGamePanel::GetInstance();
  // A level without a score or a panel is recorded with zeros and not treated as a failure.
  const int kkal = score ? score->GetBurntKkal() : 0;
  const int stars =
      panel ? std::min(EndGamePanel::StarsFor(kkal, panel->kkalToOneStar), EndGamePanel::MAX_STARS)
            : 0;
  // Fills the whole result except the seconds, which Visit adds once the map is back.
  result_ = {NameOf(level), false, AppData::GetInstance().IsGameFivePlus() ? 5 : 2, kkal, stars};
}

// For a level that is left out while the run goes on; Fail is for what ends the run.
void Autoplayer::Skip(GameScenes level, std::string reason) {
  // Logged first, since the next line moves the reason away.
  Engine::Log::Warning("Autoplay: skipped " + NameOf(level) + ": " + reason);
  record.skipped.Add({NameOf(level), std::move(reason)});
}

// Stops nothing by itself: it stores the reason, and the routines leave at their next check of
// Failed(). An empty reason would not count as a failure.
void Autoplayer::Fail(const std::string& why) {
  // The first reason is kept, as later ones tend to be mere consequences of it.
  if (Failed()) return;
  record.failure = why;
  Engine::Log::Error("Autoplay: " + why);
  // A run that was to end with the autoplay must not be left running with nobody playing.
  if (plan.quit_when_done) Engine::Runtime::Current().RequestQuit();
}
