/*
 * Builds the effort bar and the tap button that several levels put on their screens. Each picture
 * is placed relative to an edge or corner of its parent, and the level versions register it with
 * the shell so that it disappears at the end. EffortBar is EffortBarIn plus that registration. The
 * caller gets back the fill or the button object and adds its own behaviour to it.
 */
#include "game/scenes/LevelControls.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/MenuUi.h"
#include "game/shell/LevelShell.h"

namespace {

using Engine::Vector2;

constexpr Vector2 kRight{1, 0.5f};
constexpr Vector2 kBottomRight{1, 0};
constexpr Vector2 kCentre{0.5f, 0.5f};
// The fill sits in the frame's cavity, 2 px above its centre.
constexpr Vector2 kFillOffset{0, 2};
constexpr float kButtonScale = 1.1f;
constexpr Engine::Vector3 kBounce{0.12f, 0.12f, 0};
constexpr float kBounceDuration = 0.25f;

}  // namespace

Engine::Image& LevelControls::EffortBar(const LevelShell& level) {
  Engine::Image& fill = EffortBarIn(level.Controls(), {-90, 110});
  // The fill's parent is the frame, so hiding that object takes the whole bar away, not just its
  // filling.
  level.HideOnEnd(fill.GetTransform().Parent()->Owner());
  return fill;
}

Engine::Image& LevelControls::EffortBarIn(Engine::Transform& parent, Vector2 at) {
  Engine::Image& frame = MenuUi::Picture("EffortBar", "UI/effort_bar_frame", parent, kRight, at);
  // Neither the frame nor the fill takes part in raycasts, so the bar does not catch taps.
  frame.raycast_target = false;
  Engine::Image& fill =
      MenuUi::Picture("Fill", "UI/effort_bar_fill", frame.GetTransform(), kCentre, kFillOffset);
  fill.type = Engine::Image::Type::Filled;
  fill.fill_method = Engine::Image::FillMethod::Vertical;
  fill.fill_origin = Engine::Image::FillOrigin::Bottom;
  // The fill grows from the bottom and starts at 0, so nothing of it shows until the level's
  // component raises the amount.
  fill.SetFillAmount(0);
  fill.raycast_target = false;
  return fill;
}

Engine::SceneObject& LevelControls::TapButton(const LevelShell& level, const std::string& name,
                                              const std::string& sprite,
                                              Engine::Event<>::Handler click,
                                              Vector2 from_bottom_right) {
  Engine::Image& picture = MenuUi::Picture(name, sprite, level.Controls(), kBottomRight,
                                           from_bottom_right, kButtonScale);
  auto& button = picture.Owner().AddComponent<Engine::Button>();
  button.onClick.Add(std::move(click));
  Engine::Transform& transform = picture.GetTransform();
  // The level's handler was added first, the bounce second. The transform captured by reference
  // belongs to the button's own object, so the two share one lifetime.
  button.onClick.Add([&transform] {
    // Ends a bounce that is still running, so taps quicker than 0.25 s do not set several punches
    // to work on the same scale.
    Engine::Tweens::KillTarget(transform, true);
    Engine::TransformTweens::PunchScale(transform, kBounce, kBounceDuration);
  });
  level.HideOnEnd(picture.Owner());
  return picture.Owner();
}
