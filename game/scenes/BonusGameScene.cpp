/*
 * Assembles the bonus gym from code: the shared level shell, the backdrop, Flumo, and one object
 * per machine with its own on-screen controls. Each machine builder follows the same path:
 * BuildParts makes the world object and the hidden control group, Place adds the machine's
 * component, and further helpers wire the bar, buttons and, for some machines, swipe arrows to it.
 * Build collects the finished objects in the BonusGameController, in a fixed order, and opens the
 * level once everything is linked.
 */
#include "game/scenes/BonusGameScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/format/EnumNames.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/bonusgame/BicepsIndicator.h"
#include "game/bonusgame/BicepsProcess.h"
#include "game/bonusgame/BonusGameController.h"
#include "game/bonusgame/BonusGymAnimations.h"
#include "game/bonusgame/LegPressIndicator.h"
#include "game/bonusgame/LegPressProcess.h"
#include "game/bonusgame/PressLegsIndicator.h"
#include "game/bonusgame/PressLegsProcess.h"
#include "game/bonusgame/PressLieDownIndicator.h"
#include "game/bonusgame/PressLieDownProcess.h"
#include "game/bonusgame/PressLieStaticIndicator.h"
#include "game/bonusgame/RunDeviceButtons.h"
#include "game/bonusgame/RunDeviceIndicator.h"
#include "game/bonusgame/RunDeviceProcess.h"
#include "game/bonusgame/RunningBikeButton.h"
#include "game/bonusgame/RunningBikeIndicator.h"
#include "game/bonusgame/RunningBikeProcess.h"
#include "game/bonusgame/SplitLegsButton.h"
#include "game/bonusgame/SplittingLegsIndicator.h"
#include "game/bonusgame/SplittingLegsProcess.h"
#include "game/bonusgame/SwipeController.h"
#include "game/common/CharacterRig.h"
#include "game/common/MenuUi.h"
#include "game/common/UiParts.h"
#include "game/common/WorldParts.h"
#include "game/scenes/LevelControls.h"
#include "game/shell/FunEffects.h"
#include "game/shell/LevelShell.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Machines = BonusGameController::BonusGameScenes;
using Click = Engine::Event<>::Handler;

constexpr float kFlumoX = 0.8f;
constexpr float kFloorCentreY = -3.9f;
constexpr Vector3 kFlumo{kFlumoX, LevelShell::FLOOR_Y, 0};
constexpr Vector3 kScoreOrigin{0, 3.4f, 0};
// The swipe arrows float above Flumo's head.
constexpr Vector3 kArrows{kFlumoX, 1.6f, 0};
// Flumo's rig is drawn between these two orders: the machine art lies behind him and the arrows in
// front.
constexpr int kMachineOrder = -4;
constexpr int kArrowOrder = 40;
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kBottomRight{1, 0};
constexpr Vector2 kCentre{0.5f, 0.5f};
// Bar and button places are offsets from the corner or centre they are paired with: this one is
// 270 left of and 62 below the top right corner.
constexpr Vector2 kRepetitionBar{-270, -62};
// Left of the button, clear of the repetition bar above.
constexpr Vector2 kEffortBar{-330, -40};
// The pair sits 230 apart, from -390 to -160, at the same height.
constexpr Vector2 kLeftButton{-390, 140};
constexpr Vector2 kRightButton{-160, 140};
constexpr Vector2 kActionButton{-170, 150};
constexpr Vector3 kBounce{0.12f, 0.12f, 0};
constexpr float kBounceDuration = 0.25f;

// Gives the text used both for the machine's world object and, with "Controls" added, for its
// on-screen group, so the two can be matched by name.
std::string NameOf(Machines machine) {
  return std::string(Engine::EnumNames<Machines>::ToString(machine));
}

void BuildGym(Engine::Transform& world) {
  WorldParts::Backdrop("Background", "BonusGame/background", &world, {}, "Background");
  WorldParts::Sprite("Floor", "BonusGame/floor", &world, {0, kFloorCentreY, 0}, "Background", 1);
}

// The game moves Flumo; his clips move his rig inside him, so a pose can lie him down or lift him
// without fighting the machine's place.
Engine::SceneObject& BuildFlumo(const LevelShell& level) {
  // Two nested objects: the outer one stands at kFlumo and is what the caller gets, and the inner
  // rig carries the Animator. Handing out the rig instead would let the game and the clips write
  // to the same transform.
  Engine::SceneObject& flumo = Engine::SceneObject::Create("Flumo", &level.World());
  flumo.GetTransform().SetLocalPosition(kFlumo);
  Engine::SceneObject& rig = CharacterRig::Build("Flumo", &flumo.GetTransform());
  rig.SetName("FlumoRig");
  rig.AddComponent<Engine::Animator>().SetController(BonusGymAnimations::Controller());
  // Hung from the outer object, so the score's starting point follows Flumo from machine to
  // machine but ignores the movement of his clips.
  Engine::SceneObject& origin = Engine::SceneObject::Create("ScoreOrigin", &flumo.GetTransform());
  origin.GetTransform().SetLocalPosition(kScoreOrigin);
  level.SetScoreOrigin(origin.GetTransform());
  return flumo;
}

// What a machine is made of on screen, apart from its component.
struct Parts {
  // These are references, so passing Parts by value still leads to the same two objects.
  Engine::SceneObject& object;
  Engine::SceneObject& ui;
};

// The machine's object with its art around Flumo's place, and its on-screen group.
Parts BuildParts(const LevelShell& level, Machines machine, const char* art, Vector3 art_at) {
  const std::string name = NameOf(machine);
  Engine::SceneObject& object = Engine::SceneObject::Create(name, &level.World());
  // The art is a child of the machine's object, which itself stays at the world's origin; art_at
  // is therefore also the position within the world. Switching the object off hides the art with
  // it.
  WorldParts::Sprite("Machine", std::string("BonusGame/") + art, &object.GetTransform(), art_at,
                     "Game", kMachineOrder);
  Engine::SceneObject& ui = UiParts::Stretched(name + "Controls", level.Controls()).Owner();
  // The controls start hidden for all machines, even the one whose object starts active, so
  // showing a machine and showing its controls are two separate steps.
  ui.SetActive(false);
  // The group lives under the level's controls and not under the machine, so it has to be
  // registered with the level separately.
  level.HideOnEnd(ui);
  // Just one machine stands in the gym at the start. It is the one at index 0 of the table in
  // Build; if that order changes, this test has to change with it.
  object.SetActive(machine == Machines::LEGS_SPLIT);
  return {object, ui};
}

template <class Bar>
Bar& BuildRepetitionBar(Engine::Transform& ui, GymMachine& machine) {
  // Builds a frame with a fill picture centred inside it, and puts the Bar component on the fill.
  // Bar is the indicator type that belongs to the machine; it must have a process field that
  // accepts a GymMachine pointer and must itself fit GymMachine's indicator.
  Engine::Image& frame =
      MenuUi::Picture("RepetitionBar", "UI/repetition_bar_frame", ui, kTopRight, kRepetitionBar);
  // Neither picture is a target for touches, so the bar cannot take a tap meant for something
  // else.
  frame.raycast_target = false;
  Engine::Image& fill =
      MenuUi::Picture("Fill", "UI/repetition_bar_fill", frame.GetTransform(), kCentre, {});
  // The fill grows from the left edge to the right, and an amount of 0 makes the bar start empty.
  fill.type = Engine::Image::Type::Filled;
  fill.fill_method = Engine::Image::FillMethod::Horizontal;
  fill.fill_origin = Engine::Image::FillOrigin::Left;
  fill.SetFillAmount(0);
  fill.raycast_target = false;
  auto& bar = fill.Owner().AddComponent<Bar>();
  // The link goes both ways: the bar reads its machine and the machine reaches its bar. Both ends
  // are set here, so callers have nothing left to connect.
  bar.process = &machine;
  machine.indicator = &bar;
  return bar;
}

void Bounce(Engine::Button& button) {
  Engine::Transform& transform = button.GetTransform();
  // The captured reference leads to the button's own transform, not to a local of this function,
  // so the handler can use it after Bounce returns, for as long as that transform exists.
  button.onClick.Add([&transform] {
    // Tweens still running on the button are ended before a new punch begins. Otherwise quick taps
    // would stack punches and each would start from an already swollen scale.
    Engine::Tweens::KillTarget(transform, true);
    Engine::TransformTweens::PunchScale(transform, kBounce, kBounceDuration);
  });
}

// Two two-colour buttons, left and right, in the machine's button group.
template <class Kind, class Machine>
void BuildButtonPair(Engine::Transform& ui, Machine& machine, void (Machine::*left)(),
                     void (Machine::*right)()) {
  Engine::RectTransform& group = UiParts::Stretched("Buttons", ui);
  // The machine is given the group that holds both buttons, so switching that one object acts on
  // the pair.
  machine.buttons = &group.Owner();
  const struct {
    const char* name;
    const char* sprite;
    Vector2 at;
    void (Machine::*click)();
  } sides[] = {{GymMachine::LEFT_BUTTON, "UI/button_pedal_left", kLeftButton, left},
               {GymMachine::RIGHT_BUTTON, "UI/button_pedal_right", kRightButton, right}};
  // The names come from GymMachine's constants rather than being written here, which keeps them
  // equal to what other code knows the buttons by. Each button gets its Kind component, the
  // machine's handler for its side, and the bounce.
  for (const auto& side : sides) {
    Engine::Button& button =
        MenuUi::PictureButton(side.name, side.sprite, group, kBottomRight, side.at);
    button.Owner().template AddComponent<Kind>();
    button.onClick.Add(Click::Bind(&machine, side.click));
    Bounce(button);
  }
}

template <class Machine>
void BuildActionButton(Engine::Transform& ui, Machine& machine, const char* sprite,
                       void (Machine::*click)()) {
  // The single-button counterpart of BuildButtonPair. The button is placed straight under the
  // machine's controls without a group between.
  Engine::Button& button =
      MenuUi::PictureButton(GymMachine::ACTION_BUTTON, sprite, ui, kBottomRight, kActionButton);
  button.onClick.Add(Click::Bind(&machine, click));
  Bounce(button);
  // Here the field holds the button itself, where BuildButtonPair stores a group. Code using
  // machine.buttons must work with either.
  machine.buttons = &button.Owner();
}

// The four hint arrows in SwipeController's order, all hidden.
void BuildSwipes(Engine::SceneObject& object) {
  // The component sits on the machine's object, so it is switched on and off together with the
  // machine.
  auto& swipes = object.AddComponent<SwipeController>();
  Engine::SceneObject& holder = Engine::SceneObject::Create("Arrows", &object.GetTransform());
  holder.GetTransform().SetLocalPosition(kArrows);
  // Each name serves twice, as the object's name and as the sprite's: "swipe_left" loads
  // "UI/swipe_left". The order of this list is the order of the holder's children, so a new arrow
  // cannot simply be put in the middle.
  for (const char* arrow : {"swipe_left", "swipe_right", "swipe_up", "swipe_down"})
    WorldParts::Sprite(arrow, std::string("UI/") + arrow, &holder.GetTransform(), {}, "Game",
                       kArrowOrder)
        .Owner()
        .SetActive(false);
  // The holder is handed over when its four arrows already exist.
  swipes.arrowsHolder = &holder;
}

template <class Machine>
Machine& Place(Parts parts, Vector3 flumo) {
  // Adds the machine's component and the two things all machines need: their control group and the
  // place where Flumo starts. It must come before the bar and the buttons, because those bind to
  // the component it returns.
  auto& machine = parts.object.AddComponent<Machine>();
  machine.ui = &parts.ui;
  machine.startingPos = flumo;
  return machine;
}

Engine::SceneObject& BuildLegsSplit(const LevelShell& level) {
  Parts parts = BuildParts(level, Machines::LEGS_SPLIT, "legs_split", {kFlumoX, -3.3f, 0});
  // Flumo keeps his ordinary place on the floor here; machines he climbs onto pass a height of
  // their own, such as -2.35 for the bike.
  auto& machine = Place<SplittingLegsProcess>(parts, kFlumo);
  BuildRepetitionBar<SplittingLegsIndicator>(parts.ui.GetTransform(), machine);
  BuildButtonPair<SplitLegsButton>(parts.ui.GetTransform(), machine,
                                   &SplittingLegsProcess::OnLeftSplit_OnClick,
                                   &SplittingLegsProcess::OnRightSplit_OnClick);
  BuildSwipes(parts.object);
  return parts.object;
}

Engine::SceneObject& BuildRunningBike(const LevelShell& level) {
  Parts parts = BuildParts(level, Machines::RUNNING_BIKE, "running_bike", {kFlumoX, -1.6f, 0});
  auto& machine = Place<RunningBikeProcess>(parts, {kFlumoX, -2.35f, 0});
  BuildRepetitionBar<RunningBikeIndicator>(parts.ui.GetTransform(), machine);
  BuildButtonPair<RunningBikeButton>(parts.ui.GetTransform(), machine,
                                     &RunningBikeProcess::OnLeftSplit_OnClick,
                                     &RunningBikeProcess::OnRightSplit_OnClick);
  BuildSwipes(parts.object);
  return parts.object;
}

Engine::SceneObject& BuildPressLegs(const LevelShell& level) {
  // This machine has one action button and no swipe arrows, so it gets no SwipeController.
  Parts parts = BuildParts(level, Machines::PRESS_LEGS, "press_legs", {kFlumoX, -0.9f, 0});
  auto& machine = Place<PressLegsProcess>(parts, {kFlumoX, -1.75f, 0});
  BuildRepetitionBar<PressLegsIndicator>(parts.ui.GetTransform(), machine);
  BuildActionButton(parts.ui.GetTransform(), machine, "UI/button_lift",
                    &PressLegsProcess::PressLegs_OnClick);
  return parts.object;
}

Engine::SceneObject& BuildPressLieDown(const LevelShell& level) {
  Parts parts =
      BuildParts(level, Machines::PRESS_LIE_DOWN, "press_lie_down", {kFlumoX + 0.05f, -3.3f, 0});
  auto& machine = Place<PressLieDownProcess>(parts, kFlumo);
  // The one machine with two bars: this indicator takes the usual repetition slot, and the effort
  // bar below gets a different one.
  BuildRepetitionBar<PressLieStaticIndicator>(parts.ui.GetTransform(), machine);
  Engine::Image& fill = LevelControls::EffortBarIn(parts.ui.GetTransform(), kEffortBar);
  auto& effort = fill.Owner().AddComponent<PressLieDownIndicator>();
  // BuildRepetitionBar does not cover the effort bar, so both directions of its link are set by
  // hand.
  effort.process = &machine;
  machine.effortBar = &effort;
  BuildActionButton(parts.ui.GetTransform(), machine, "UI/button_lift",
                    &PressLieDownProcess::PressButton_OnClick);
  return parts.object;
}

Engine::SceneObject& BuildBiceps(const LevelShell& level) {
  Parts parts = BuildParts(level, Machines::BICEPS, "biceps", {kFlumoX, -0.9f, 0});
  auto& machine = Place<BicepsProcess>(parts, kFlumo);
  BuildRepetitionBar<BicepsIndicator>(parts.ui.GetTransform(), machine);
  BuildActionButton(parts.ui.GetTransform(), machine, "UI/button_lift",
                    &BicepsProcess::BicepsButton_OnClick);
  // A single action button and swipes together; the other machines with swipes have a pair of
  // buttons.
  BuildSwipes(parts.object);
  return parts.object;
}

Engine::SceneObject& BuildLegPress(const LevelShell& level) {
  Parts parts = BuildParts(level, Machines::LEG_PRESS, "leg_press", {kFlumoX, -1.5f, 0});
  auto& machine = Place<LegPressProcess>(parts, {kFlumoX, -2.75f, 0});
  BuildRepetitionBar<LegPressIndicator>(parts.ui.GetTransform(), machine);
  BuildActionButton(parts.ui.GetTransform(), machine, "UI/button_lift",
                    &LegPressProcess::LegPressButton_OnClick);
  return parts.object;
}

Engine::SceneObject& BuildRunDevice(const LevelShell& level) {
  Parts parts = BuildParts(level, Machines::RUN_DEVICE, "run_device", {kFlumoX, -1.45f, 0});
  auto& machine = Place<RunDeviceProcess>(parts, {kFlumoX, -2.4f, 0});
  BuildRepetitionBar<RunDeviceIndicator>(parts.ui.GetTransform(), machine);
  BuildButtonPair<RunDeviceButtons>(parts.ui.GetTransform(), machine,
                                    &RunDeviceProcess::OnLeftSplit_OnClick,
                                    &RunDeviceProcess::OnRightSplit_OnClick);
  BuildSwipes(parts.object);
  return parts.object;
}

}  // namespace

void BonusGameScene::Build() {
  LevelShell level = LevelShell::Build();
  BuildGym(level.World());
  Engine::SceneObject::Create("FunEffects", &level.World()).AddComponent<FunEffects>();
  Engine::SceneObject& host = Engine::SceneObject::Create("BonusGameController", &level.World());
  auto& gym = host.AddComponent<BonusGameController>();
  // The controller gets the outer Flumo object, whose place the game may change, and not the
  // animated rig.
  gym.hero = &BuildFlumo(level);
  using Builder = Engine::SceneObject& (*)(const LevelShell&);
  // The position in this table becomes the index in gameScenes: legs split is 0, biceps 4 and the
  // run device 6. The array always has MACHINES entries, so if that count grows without a new
  // builder here, the last entry is null and the loop below calls it.
  constexpr Builder kMachines[BonusGameController::MACHINES] = {
      &BuildLegsSplit, &BuildRunningBike, &BuildPressLegs, &BuildPressLieDown,
      &BuildBiceps,    &BuildLegPress,    &BuildRunDevice};
  for (std::size_t i = 0; i < BonusGameController::MACHINES; ++i)
    gym.gameScenes[i] = &kMachines[i](level);
  // Comes last, when the controller has its hero and all its machines.
  level.Open();
}
