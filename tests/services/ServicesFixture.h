/*
 * Base fixture for the service tests: it prepares platform, version, identifier and scenes, then
 * starts the harness.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "tests/support/Harness.h"

namespace TOLM {

// A started headless run on Android with two empty scenes, "First" and "Second".
class ServicesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.AddScene("First", [] { Engine::SceneObject::Create("FirstRoot"); });
    harness.AddScene("Second", [] { Engine::SceneObject::Create("SecondRoot"); });
    // Platform, version and identifier are set before Start, so code run during the start already
    // sees them.
    harness.SetPlatform(Engine::RuntimePlatform::Android);
    Engine::Application::SetVersion("1.2.3");
    Engine::Application::SetIdentifier("com.tolm.flumo");
    harness.Start();
  }

  void SwitchTo(const std::string& scene) {
    // LoadAsync just begins the load; the frames stepped below complete it.
    harness.Scenes().LoadAsync(scene, Engine::LoadSceneMode::Single);
    harness.RunUntil([&] { return harness.ActiveSceneName() == scene; });
  }

  Testing::Harness harness;
};

}  // namespace TOLM
