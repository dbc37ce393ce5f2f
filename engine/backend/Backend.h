#pragma once
// The one contract between the engine and a platform. A backend derives from Backend and fills
// every seam below; the base joins the runtime's frame and installs the services, so no
// platform wires itself into the engine by hand. Start a new platform from template/.
//
// Seams, and what each must do:
//  Frame loop        Run(): call Step() once per game update (60 a second), paced as the
//                    platform needs, until the frame count, `stop` or a quit request ends it.
//  Frame hooks       PumpEvents() at the start of each frame, Present() in its render step.
//  Screen size       DrawableSize(): the pixels really drawn to; a change reaches the game in
//                    the frame it happens.
//  Input             PumpEvents(): report the frame's pointer, keys and typed text to Input and
//                    TextInput (pixels, origin at the bottom left).
//  Application       PumpEvents(): post pause, focus and quit to the runtime.
//  Overlay           TheOverlay(): the immediate-mode overlay that draws and reads the pointer.
//  Text measuring    TheTextMeasurer(): layout measures from the fonts that draw the text.
//  Audio pull        OpenAudio(): read the mixer from the device's own thread until the end.
//  HTTP transport    MakeHttpTransport(): carries Http requests, polled once per frame.
//  Java bridge       MakeJavaBridge(): reaches the platform's Java classes.
//  URL opening       MakeUrlOpener(): hands an address to the system's browser.
//  Locales           PreferredLanguage(): the device language as an English name.
// A seam a platform lacks answers "none" (a null pointer, an empty value): the engine keeps its
// default (fixed-width measures, the recording overlay and Java fake, addresses only recorded).

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Application.h"
#include "engine/time/Time.h"

namespace Engine {

class HttpTransport;
class JavaBridge;
class Mixer;
class Overlay;
class Runtime;
class TextMeasurer;

// A drawable size in pixels; zero where the platform has no screen of its own.
struct PixelSize {
  int width = 0;
  int height = 0;
};

class Backend {
 public:
  virtual ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  // Runs until `frames` frames have passed (negative: no limit), `stop` answers true or the
  // game or the platform asked to quit. Returns the frames run.
  virtual long Run(long frames, const std::function<bool()>& stop = {}) = 0;
  // One frame at once, `real_seconds` after the last one.
  void Step(double real_seconds = Time::kFrameDuration);

 protected:
  explicit Backend(Runtime& runtime) : runtime_(runtime) {}

  // Installs the services and joins the frame; the most derived constructor calls it last.
  void Attach();
  // Leaves the frame and puts back what Attach replaced; the most derived destructor calls it
  // first, while the services still exist.
  void Detach();
  Runtime& GetRuntime() { return runtime_; }
  // Whether Run() goes on after `done` of `frames` frames (see Run()).
  bool MoreFrames(long done, long frames, const std::function<bool()>& stop) const;
  // Run() without pacing: frames follow each other as fast as the machine goes.
  long RunUnpaced(long frames, const std::function<bool()>& stop);

  virtual void PumpEvents() = 0;
  virtual void Present() = 0;
  virtual PixelSize DrawableSize() const = 0;
  virtual Overlay* TheOverlay() = 0;
  virtual const TextMeasurer* TheTextMeasurer() const = 0;
  virtual void OpenAudio(Mixer& mixer) = 0;
  virtual std::shared_ptr<HttpTransport> MakeHttpTransport() = 0;
  virtual std::shared_ptr<JavaBridge> MakeJavaBridge() = 0;
  virtual Application::UrlOpener MakeUrlOpener() = 0;
  virtual std::string PreferredLanguage() const = 0;

 private:
  void StartFrame();
  void SyncScreenSize();

  Runtime& runtime_;
  bool installed_overlay_ = false;
  bool installed_measurer_ = false;
  bool installed_opener_ = false;
  // The runtime's hooks reach the backend through this; emptied when the backend leaves.
  std::shared_ptr<Backend*> self_;
};

}  // namespace Engine
