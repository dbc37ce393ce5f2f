#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/RuntimePlatform.h"

namespace Engine {

// What the game knows about the running application. Backends and tests set the values; the
// frame loop reads the quit request.
class Application {
 public:
  using UrlOpener = std::function<void(const std::string& url)>;

  static RuntimePlatform Platform();
  static void SetPlatform(RuntimePlatform platform);
  static bool IsMobilePlatform() { return IsMobile(Platform()); }
  static bool IsEditor() { return Engine::IsEditor(Platform()); }

  static bool IsDebugBuild();
  static void SetDebugBuild(bool debug);

  // The package or bundle name.
  static const std::string& Identifier();
  static void SetIdentifier(std::string identifier);
  static const std::string& Version();
  static void SetVersion(std::string version);

  // Every address is recorded; the installed opener (if any) hands it to the system.
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& OpenedUrls();
  static void SetUrlOpener(UrlOpener opener);

  static void Quit();
  static bool IsQuitRequested();

  static bool RunInBackground();
  static void SetRunInBackground(bool run);
  // -1 lets the backend choose.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int rate);

  static void Reset();
};

}  // namespace Engine
