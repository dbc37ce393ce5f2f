#pragma once

// The background music of the main menu and the map: one of three loops, drawn at random.
class MusicLoop {
 public:
  // The loop for a draw in [0, 3]; the rare draw of exactly 3 falls back to the first loop.
  static const char* ForDraw(float draw);
  // Draws a loop and plays it as music, looping, at full volume.
  static void PlayRandom();
  // Keeps the loop that plays; starts one when none does.
  static void EnsurePlaying();
};
