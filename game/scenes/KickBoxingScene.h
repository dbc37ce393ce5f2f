#pragma once

// Kick boxing in the boxing gym: Flumo beside the punching bag on its stand, the trainer, the
// conveyor of hand and leg icons at the top, and in five-plus mode the hand and leg buttons.
struct KickBoxingScene {
  static constexpr const char* kName = "BoxingScene";
  static constexpr const char* HAND_ICON = "KickBoxing/AttackHand";
  static constexpr const char* LEG_ICON = "KickBoxing/AttackLeg";
  static void Build();
};
