/*
 * Waits for a clickable icon, lets a few frames pass, checks again and then makes one tap. The
 * icon's attack type picks the hand or leg button; when that button is not shown, the tap goes to
 * a hit zone in the world instead, taking the zones in turn. The controller is fetched again after
 * waits, since the game may have ended meanwhile.
 */
#include "game/autoplay/KickBoxingPilot.h"

#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/ScreenPoint.h"
#include "game/kickboxing/AttackController.h"
#include "game/kickboxing/FivePlusHit.h"
#include "game/kickboxing/HitZone.h"

namespace {

constexpr long kSceneFrames = 600;

Engine::SceneObject* Shown(std::string_view name) {
  for (const auto& object : Engine::World::Current().Objects())
    if (object->ActiveInHierarchy() && object->Name() == name) return object.get();
  return nullptr;
}

std::vector<Engine::Ref<const HitZone>> Zones() {
  std::vector<Engine::Ref<const HitZone>> zones;
  for (const auto& object : Engine::World::Current().Objects())
    if (const HitZone* zone = object->GetComponent<HitZone>(); zone && object->ActiveInHierarchy())
      zones.emplace_back(zone);
  return zones;
}

// A green icon waits over the bag.
const HitIcon* Waiting(const AttackController& controller) {
  const HitIcon* icon = controller.CurrentIcon();
  return controller.IsPossibleClicking() && icon && icon->IsNext() ? icon : nullptr;
}

}  // namespace

Engine::Routine KickBoxingPilot::Play(Gestures& gestures) {
  co_yield gestures.WaitUntil([] { return AttackController::GetInstance() != nullptr; },
                              kSceneFrames, "the kick-boxing game");
  // Collected once, so a zone that is inactive at this moment is never tapped.
  const std::vector<Engine::Ref<const HitZone>> zones = Zones();
  // Moves on only when a tap needs a zone: three zones are taken as 0, 1, 2, 0.
  std::size_t next_zone = 0;
  for (AttackController* c = AttackController::GetInstance(); c && !c->IsOver();
       c = AttackController::GetInstance()) {
    if (!Waiting(*c)) {
      co_yield Engine::Wait::NextFrame();
      continue;
    }
    co_yield Gestures::Frames(REACTION_FRAMES);
    // The icon may have moved on during the reaction time, so both controller and icon are read
    // again; without an icon the loop goes back to waiting.
    c = AttackController::GetInstance();
    const HitIcon* icon = c ? Waiting(*c) : nullptr;
    if (!icon) continue;
    const bool hand = icon->GetAttackType() == AttackTypes::HAND;
    Engine::SceneObject* button = Shown(hand ? FivePlusHit::HAND_BUTTON : FivePlusHit::LEG_BUTTON);
    if (auto* rect = button ? Engine::RectTransform::Of(button->GetTransform()) : nullptr) {
      co_yield gestures.Tap(ScreenPoint::OfElement(*rect));
    } else if (const HitZone* zone =
                   zones.empty() ? nullptr : zones[next_zone++ % zones.size()].Get()) {
      co_yield gestures.Tap(ScreenPoint::OfWorld(zone->GetTransform().Position()));
    } else {
      co_yield Engine::Wait::NextFrame();
    }
  }
}
