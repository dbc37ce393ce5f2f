#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace Engine {

// Timed input as plain text, one event a line, the frame first; "#" starts a comment:
//
//   FRAME tap X Y                  press in FRAME, release in the next frame
//   FRAME swipe X1 Y1 X2 Y2 N      press, slide over N frames, release in the frame after
//   FRAME down|move|up X Y         the pointer's own events
//   FRAME key NAME                 press in FRAME, release in the next frame (see KeyNames.h)
//   FRAME keydown|keyup NAME
//   FRAME pause|resume             the application goes to the background and comes back
//   FRAME focus|unfocus            the window gains or loses the focus
//   FRAME screen W H               the screen's size in pixels (frame 0: before the first scene)
//   FRAME text STRING              STRING typed into the selected input field (as %XX below)
//   0 store KEY int|float|string V the saves held KEY = V when the run began (KEY and a string V
//                                  write a space, '#', '%' and other bytes as %XX)
//   FRAME quit                     the run ends after FRAME
//
// Positions are pixels with the origin at the bottom left. Lines go in frame order; the later
// events of a tap, key or swipe come before those of later lines in the same frame.
struct InputScript {
  std::vector<InputEvent> events;  // in the order they are reported
  std::string error;               // "FILE:LINE: what is wrong", or empty
};

inline constexpr std::uintmax_t kMaxInputScriptBytes = 8 << 20;
inline constexpr std::size_t kMaxInputScriptEvents = 2'000'000;
inline constexpr long kMaxInputScriptFrame = 100'000'000;
inline constexpr long kMaxSwipeFrames = 3600;

// `file` only names the text in error lines.
InputScript ParseInputScript(std::string_view text, const std::string& file);
InputScript LoadInputScript(const std::filesystem::path& file);
// Writes events (in frame order) as a script, folding the runs a tap, key or swipe line makes.
void WriteInputScript(std::ostream& out, const std::vector<InputEvent>& events);

}  // namespace Engine
