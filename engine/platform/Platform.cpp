/*
 * Puts the platform module back to its starting state in one call, resetting the value holders
 * first and then installing default services.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FakeAnalyticsService.h"
#include "engine/platform/FakeEngineAnalytics.h"
#include "engine/platform/FakeJavaBridge.h"
#include "engine/platform/FakeRemoteConfig.h"
#include "engine/platform/Network.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"

namespace Engine {

void Platform::Reset() {
  Application::Reset();
  Screen::Reset();
  Network::Reset();
  SystemInfo::Reset();
  QualitySettings::Reset();
  Clock::Reset();
  // These four are replaceable objects rather than plain values, so each is put back by installing
  // its default.
  JavaBridge::InstallDefault();
  RemoteConfig::InstallDefault();
  EngineAnalytics::InstallDefault();
  AnalyticsService::InstallDefault();
}

}  // namespace Engine
