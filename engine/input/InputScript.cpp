/*
 * Turns input scripts into event lists and event lists back into scripts. When reading, each line
 * is split into words, LineReader checks them and appends one or more events, and a final stable
 * sort puts the events in frame order. When writing, ScriptWriter walks the events and tries to
 * fold each press with what follows it into one tap, swipe or key line, falling back to a line per
 * event. Both directions share SwipePoint, the %XX escaping rules and the key names, so a change
 * to one side usually needs the matching change on the other.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "engine/compat/StdCompat.h"
#include "engine/content/TextFile.h"
#include "engine/input/KeyNames.h"

namespace Engine {
namespace {

constexpr float kMaxCoordinate = 1e6f;
constexpr int kMaxScreenSide = 16384;
// Enough for the longest line, a swipe: the frame, the verb and five arguments.
constexpr std::size_t kMaxWords = 7;

using Kind = InputEventKind;

// A line split into words, the comment gone.
struct Words {
  // These are views into the script's text, which must outlive them.
  std::array<std::string_view, kMaxWords> word{};
  std::size_t count = 0;
  bool too_many = false;
};

Words Split(std::string_view line) {
  // Without a '#', find gives npos and substr keeps the whole line.
  line = line.substr(0, line.find('#'));
  Words words;
  std::size_t i = 0;
  while (i < line.size()) {
    // Counting '\r' as a blank lets files with CRLF line ends parse the same way.
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    const std::size_t end = std::min(line.find_first_of(" \t\r", i), line.size());
    // An eighth word is not stored, so `count` stays at 7 and the flag is what tells a full swipe
    // line from an overlong one.
    if (words.count == kMaxWords) {
      words.too_many = true;
      break;
    }
    words.word[words.count++] = line.substr(i, end - i);
    i = end;
  }
  return words;
}

// The bytes of a word with its %XX read back; "%00" alone is the empty text.
std::optional<std::string> Unescaped(std::string_view word) {
  if (word == "%00") return std::string();
  std::string out;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] != '%') {
      out += word[i];
      continue;
    }
    unsigned byte = 0;
    // Two more characters must follow the '%': in "a%4" the '%' is at 1, and 1 + 2 reaches the
    // size 3, so it is refused.
    if (i + 2 >= word.size()) return std::nullopt;
    // The `end` check catches a half-valid pair such as "%4G", where from_chars stops after the 4
    // without an error.
    const auto [end, error] = std::from_chars(word.data() + i + 1, word.data() + i + 3, byte, 16);
    if (error != std::errc() || end != word.data() + i + 3) return std::nullopt;
    out += static_cast<char>(byte);
    i += 2;
  }
  return out;
}

// The pointer's place `i` frames into a swipe of `frames`.
Vector2 SwipePoint(Vector2 from, Vector2 to, long i, long frames) {
  // FoldPointer compares recorded moves with this result exactly, so reader and writer must keep
  // using the same arithmetic.
  return Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames));
}

// The whole text has to be consumed: "12" is a number, "12px" is not.
template <class T>
std::optional<T> Number(std::string_view text) {
  T value{};
  const auto [end, error] = Compat::FromChars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The finite test is needed besides the range test, since a NaN compares false with the limit and
// would pass it.
std::optional<float> Coordinate(std::string_view text) {
  const auto value = Number<float>(text);
  if (!value || !std::isfinite(*value) || std::abs(*value) > kMaxCoordinate) return std::nullopt;
  return value;
}

// One line's events, or the reason it is wrong.
class LineReader {
 public:
  LineReader(const Words& words, std::vector<InputEvent>& out) : w_(words), out_(out) {}

  // Appends the line's events; `frame` is the line's own.
  std::string Read(long& frame) {
    const auto number = Number<long>(w_.word[0]);
    if (!number || *number < 0 || *number > kMaxInputScriptFrame)
      return "the frame must be a whole number from 0 to " + std::to_string(kMaxInputScriptFrame) +
             ", not '" + std::string(w_.word[0]) + "'";
    // Sets the caller's copy for the order check and the member that At() counts from.
    frame = frame_ = *number;
    if (w_.count < 2) return "a frame needs an event after it";
    const std::string_view verb = w_.word[1];
    if (frame == 0 && verb != "screen" && verb != "store")
      return "frame 0 holds only the screen and the saves; input starts at 1";
    if (frame != 0 && verb == "store") return "store lines belong to frame 0";
    // The second number of each part is its delay in frames: "10 tap 5 5" presses in frame 10 and
    // releases in frame 11.
    if (verb == "tap") return Pointer({{Kind::PointerDown, 0}, {Kind::PointerUp, 1}});
    if (verb == "down") return Pointer({{Kind::PointerDown, 0}});
    if (verb == "move") return Pointer({{Kind::PointerMove, 0}});
    if (verb == "up") return Pointer({{Kind::PointerUp, 0}});
    if (verb == "swipe") return Swipe();
    if (verb == "key") return Key({{Kind::KeyDown, 0}, {Kind::KeyUp, 1}});
    if (verb == "keydown") return Key({{Kind::KeyDown, 0}});
    if (verb == "keyup") return Key({{Kind::KeyUp, 0}});
    if (verb == "screen") return Screen();
    if (verb == "store") return Store();
    if (verb == "text") return Typed();
    if (const auto kind = Plain(verb)) return Bare(*kind);
    return "unknown event '" + std::string(verb) +
           "' (tap, swipe, down, move, up, key, keydown, keyup, pause, resume, focus, unfocus, "
           "screen, store, text or quit)";
  }

 private:
  struct Part {
    Kind kind;
    long later;  // frames after the line's own
  };

  static std::optional<Kind> Plain(std::string_view verb) {
    if (verb == "pause") return Kind::Pause;
    if (verb == "resume") return Kind::Resume;
    if (verb == "focus") return Kind::Focus;
    if (verb == "unfocus") return Kind::Unfocus;
    if (verb == "quit") return Kind::Quit;
    return std::nullopt;
  }

  std::string Arguments(std::size_t count, const char* what) const {
    // The 2 stands for the frame and the verb, which are words too.
    if (w_.count == count + 2 && !w_.too_many) return "";
    return std::string(w_.word[1]) + " takes " + what;
  }

  InputEvent At(long later, Kind kind) const { return InputEvent::Of(kind, frame_ + later); }

  std::string Pointer(std::initializer_list<Part> parts) {
    if (auto error = Arguments(2, "X Y in pixels"); !error.empty()) return error;
    const auto x = Coordinate(w_.word[2]), y = Coordinate(w_.word[3]);
    if (!x || !y) return "X Y must be finite pixel positions";
    for (const Part& part : parts) {
      InputEvent event = At(part.later, part.kind);
      event.at = {*x, *y};
      out_.push_back(event);
    }
    return "";
  }

  // For example "10 swipe 0 0 30 0 2" presses at (0, 0) in frame 10, moves to (15, 0) in frame 11
  // and (30, 0) in frame 12, and releases at (30, 0) in frame 13.
  std::string Swipe() {
    if (auto error = Arguments(5, "X1 Y1 X2 Y2 FRAMES"); !error.empty()) return error;
    const auto x1 = Coordinate(w_.word[2]), y1 = Coordinate(w_.word[3]);
    const auto x2 = Coordinate(w_.word[4]), y2 = Coordinate(w_.word[5]);
    const auto frames = Number<long>(w_.word[6]);
    if (!x1 || !y1 || !x2 || !y2) return "X1 Y1 X2 Y2 must be finite pixel positions";
    if (!frames || *frames < 1 || *frames > kMaxSwipeFrames)
      return "a swipe lasts from 1 to " + std::to_string(kMaxSwipeFrames) + " frames";
    const Vector2 from{*x1, *y1}, to{*x2, *y2};
    InputEvent event = At(0, Kind::PointerDown);
    event.at = from;
    out_.push_back(event);
    // Starts at 1 because the press already holds the starting point; the last step has i equal to
    // the frame count and so lands on the end point.
    for (long i = 1; i <= *frames; ++i) {
      event = At(i, Kind::PointerMove);
      event.at = SwipePoint(from, to, i, *frames);
      out_.push_back(event);
    }
    event = At(*frames + 1, Kind::PointerUp);
    event.at = to;
    out_.push_back(event);
    return "";
  }

  std::string Key(std::initializer_list<Part> parts) {
    if (auto error = Arguments(1, "a key name such as Escape, Space, A or F1"); !error.empty())
      return error;
    const auto key = ParseKeyName(w_.word[2]);
    if (!key) return "unknown key '" + std::string(w_.word[2]) + "'";
    for (const Part& part : parts) {
      InputEvent event = At(part.later, part.kind);
      event.key = *key;
      out_.push_back(event);
    }
    return "";
  }

  std::string Screen() {
    if (auto error = Arguments(2, "WIDTH HEIGHT in pixels"); !error.empty()) return error;
    const auto width = Number<int>(w_.word[2]), height = Number<int>(w_.word[3]);
    if (!width || !height || *width < 1 || *height < 1 || *width > kMaxScreenSide ||
        *height > kMaxScreenSide)
      return "a screen side is from 1 to " + std::to_string(kMaxScreenSide) + " pixels";
    InputEvent event = At(0, Kind::Screen);
    event.width = *width;
    event.height = *height;
    out_.push_back(event);
    return "";
  }

  // The value is kept as text; parsing it here just proves that it fits its type, so "2.5" is
  // refused as an int but accepted as a float. Nothing is appended until all the checks have
  // passed.
  std::string Store() {
    if (auto error = Arguments(3, "KEY int|float|string VALUE"); !error.empty()) return error;
    InputEvent event = At(0, Kind::Store);
    event.type = std::string(w_.word[3]);
    const auto name = Unescaped(w_.word[2]), value = Unescaped(w_.word[4]);
    if (!name || !value) return "a % must start two hex digits";
    event.name = *name;
    event.value = *value;
    if (event.type == "int" && !Number<int>(event.value)) return "an int value is a whole number";
    const auto real = Number<float>(event.value);
    if (event.type == "float" && !(real && std::isfinite(*real)))
      return "a float value is a finite number";
    if (event.type != "int" && event.type != "float" && event.type != "string")
      return "a stored value is int, float or string";
    out_.push_back(event);
    return "";
  }

  std::string Typed() {
    if (auto error = Arguments(1, "the typed text (a space, '#' or '%' as %XX)"); !error.empty())
      return error;
    // The typed text is a single word of the line, so a space inside it has to arrive as %20.
    const auto typed = Unescaped(w_.word[2]);
    if (!typed) return "a % must start two hex digits";
    InputEvent event = At(0, Kind::Text);
    event.value = *typed;
    out_.push_back(event);
    return "";
  }

  std::string Bare(Kind kind) {
    if (auto error = Arguments(0, "nothing more"); !error.empty()) return error;
    out_.push_back(At(0, kind));
    return "";
  }

  const Words& w_;
  std::vector<InputEvent>& out_;
  long frame_ = 0;
};

// A word as written: bytes that would end or break it as %XX.
std::string Escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // A plain char may be signed, and a byte above 127 would then be negative and give a bad index
    // into kHex.
    const auto byte = static_cast<unsigned char>(c);
    // Keeps visible ASCII apart from the comment and escape signs: "a b#" becomes "a%20b%23". Each
    // byte of a multi-byte character is escaped on its own.
    if (byte > ' ' && byte < 127 && c != '#' && c != '%') {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  // An empty word would vanish between the blanks and leave the line one argument short.
  return out.empty() ? "%00" : out;
}

// "FILE:LINE: message".
std::string Located(const std::string& file, std::size_t line, const std::string& message) {
  return file + ":" + std::to_string(line) + ": " + message;
}

std::string Text(float value) {
  std::array<char, 32> buffer{};
  const auto [end, error] = Compat::ToChars(buffer.data(), buffer.data() + buffer.size(), value);
  return error == std::errc() ? std::string(buffer.data(), end) : "0";
}

std::string Point(Vector2 at) {
  return Text(at.x) + " " + Text(at.y);
}

bool IsPointer(Kind kind) {
  return kind == Kind::PointerDown || kind == Kind::PointerMove || kind == Kind::PointerUp;
}

bool IsKey(Kind kind) {
  return kind == Kind::KeyDown || kind == Kind::KeyUp;
}

// Folds the events that a tap, key or swipe line would make back into one line.
class ScriptWriter {
 public:
  // Holds references to the stream and the events, so both must outlive the writer. `used_` marks
  // events already covered by an earlier folded line, which Write() then skips.
  ScriptWriter(std::ostream& out, const std::vector<InputEvent>& events)
      : out_(out), events_(events), used_(events.size(), false) {}

  void Write() {
    // The leading '#' makes this line a comment to Split, so it yields no events when read back.
    out_ << "# flumo input: FRAME EVENT ..., one a line (the README lists the events)\n";
    for (std::size_t i = 0; i < events_.size(); ++i)
      if (!used_[i]) Line(i);
  }

 private:
  void Line(std::size_t i) {
    const InputEvent& e = events_[i];
    // The frame number goes out before folding is tried, so a fold that returns false must not
    // have written anything; Single() then completes the same line.
    out_ << e.frame << ' ';
    if (e.kind == Kind::PointerDown && FoldPointer(i)) return;
    if (e.kind == Kind::KeyDown && FoldKey(i)) return;
    out_ << Single(e) << '\n';
  }

  static std::string Single(const InputEvent& e) {
    switch (e.kind) {
      case Kind::PointerDown:
        return "down " + Point(e.at);
      case Kind::PointerMove:
        return "move " + Point(e.at);
      case Kind::PointerUp:
        return "up " + Point(e.at);
      case Kind::KeyDown:
        return "keydown " + KeyName(e.key);
      case Kind::KeyUp:
        return "keyup " + KeyName(e.key);
      case Kind::Pause:
        return "pause";
      case Kind::Resume:
        return "resume";
      case Kind::Focus:
        return "focus";
      case Kind::Unfocus:
        return "unfocus";
      case Kind::Screen:
        return "screen " + std::to_string(e.width) + " " + std::to_string(e.height);
      case Kind::Quit:
        return "quit";
      case Kind::Store:
        return "store " + Escaped(e.name) + " " + e.type + " " + Escaped(e.value);
      case Kind::Text:
        return "text " + Escaped(e.value);
    }
    return "";
  }

  // The next event after `i` that `same` picks, or the end when none comes by `last_frame`.
  template <class Same>
  std::size_t Next(std::size_t i, long last_frame, Same same) const {
    // Stopping at the first later frame relies on the events being in frame order. The size of the
    // list stands for "not found", and Is() turns that index down.
    for (std::size_t j = i + 1; j < events_.size() && events_[j].frame <= last_frame; ++j)
      if (same(events_[j])) return j;
    return events_.size();
  }

  std::size_t NextPointer(std::size_t i, long last_frame) const {
    // Other kinds of event are skipped, so a key pressed during a swipe does not prevent the fold.
    return Next(i, last_frame, [](const InputEvent& e) { return IsPointer(e.kind); });
  }

  bool Is(std::size_t j, Kind kind, long frame) const {
    return j < events_.size() && events_[j].kind == kind && events_[j].frame == frame;
  }

  // A press followed by its release a frame later, or by a swipe's even slide and release.
  bool FoldPointer(std::size_t down) {
    const InputEvent& d = events_[down];
    std::vector<std::size_t> moves;
    // The frame the next move or release must fall in: for a press in frame 10 it is 11 at first
    // and 13 once two moves are collected.
    auto next_frame = [&] { return d.frame + static_cast<long>(moves.size()) + 1; };
    std::size_t j = NextPointer(down, next_frame());
    // Accepts exactly one move per consecutive frame. A gap, or a second move in the same frame,
    // ends the run, and the release test below then fails.
    for (; Is(j, Kind::PointerMove, next_frame()); j = NextPointer(j, next_frame()))
      moves.push_back(j);
    const long frames = static_cast<long>(moves.size());
    // The length limit matches the reader's, which would refuse a longer swipe.
    if (!Is(j, Kind::PointerUp, d.frame + frames + 1) || frames > kMaxSwipeFrames) return false;
    const Vector2 to = events_[j].at;
    if (frames == 0) {
      // A tap line has a single position, so a release elsewhere must stay a separate line.
      if (to != d.at) return false;
      out_ << "tap " << Point(d.at) << '\n';
    } else {
      // The slide must be even, because a swipe line keeps just its end points and length. From
      // (0, 0) to (30, 0) in two frames, moves at 15 and 30 fold, while moves at 10 and 30 are
      // written singly.
      for (long i = 1; i <= frames; ++i)
        if (events_[moves[static_cast<std::size_t>(i - 1)]].at != SwipePoint(d.at, to, i, frames))
          return false;
      out_ << "swipe " << Point(d.at) << ' ' << Point(to) << ' ' << frames << '\n';
      // Marking waits until every check has passed; events marked before a failed fold would be
      // lost from the script.
      for (const std::size_t move : moves) used_[move] = true;
    }
    used_[j] = true;
    return true;
  }

  // Looks at the next event of the same key, whatever other keys do in between. If that is another
  // press, or a release in the same frame, the fold is refused, since a key line puts the release
  // one frame later.
  bool FoldKey(std::size_t down) {
    const InputEvent& d = events_[down];
    const std::size_t up = Next(
        down, d.frame + 1, [&](const InputEvent& e) { return IsKey(e.kind) && e.key == d.key; });
    if (!Is(up, Kind::KeyUp, d.frame + 1)) return false;
    out_ << "key " << KeyName(d.key) << '\n';
    used_[up] = true;
    return true;
  }

  std::ostream& out_;
  const std::vector<InputEvent>& events_;
  std::vector<bool> used_;
};

}  // namespace

// Stops at the first bad line and returns no events with the error, so whatever was appended
// before it is dropped.
InputScript ParseInputScript(std::string_view text, const std::string& file) {
  InputScript script;
  long last_frame = 0;
  std::size_t number = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const Words words = Split(text.substr(start, end - start));
    // Steps past the newline; on a last line without one, `end` is the text's size and the loop
    // ends.
    start = end + 1;
    // Counted before blank and comment lines are skipped, so error messages give the line's real
    // place in the file.
    ++number;
    if (words.count == 0) continue;
    long frame = 0;
    std::string error = LineReader(words, script.events).Read(frame);
    // Compares the frames written on the lines, not those of the events they spread into: a swipe
    // from frame 10 may still be moving when a line for frame 12 follows.
    if (error.empty() && frame < last_frame)
      error = "frame " + std::to_string(frame) + " comes after frame " +
              std::to_string(last_frame) + ": lines go in frame order";
    // Tested after the line is expanded, so the list can briefly exceed the limit by one line's
    // events, at most 3602 for the longest swipe.
    if (error.empty() && script.events.size() > kMaxInputScriptEvents)
      error = "more than " + std::to_string(kMaxInputScriptEvents) + " events";
    if (!error.empty()) return {{}, Located(file, number, error)};
    last_frame = frame;
  }
  // Needed because taps, keys and swipes append events for later frames ahead of the next line's.
  // Stability keeps line order within a frame: after "10 tap 5 5" and "11 down 5 5", frame 11 has
  // the release first, then the new press.
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
  return script;
}

// Only a regular file is read: a pipe or a device would block the run or flood it.
InputScript LoadInputScript(const std::filesystem::path& file) {
  const std::string name = file.string();
  std::string text;
  const FileStatus status =
      TextFile::Read(file, text, static_cast<std::size_t>(kMaxInputScriptBytes));
  if (!status) return {{}, "input script: " + status.Error()};
  return ParseInputScript(text, name);
}

void WriteInputScript(std::ostream& out, const std::vector<InputEvent>& events) {
  ScriptWriter(out, events).Write();
}

}  // namespace Engine
