/*
 * Checks that banner overrides sent through the scene loader go to the lifecycle registered at
 * that moment, with a stub that counts calls and keeps the last arguments.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ads/SmallBannerAdLifecycle.h"
#include "scenes/SceneLoader.h"

namespace TOLM {
namespace {

using ADS::Core::AdPosition;
using ADS::Core::AdSize;

struct RecordingLifecycle : ADS::Core::SmallBannerAdLifecycle {
  int calls = 0;
  std::optional<bool> visible;
  AdPosition position = AdPosition::Bottom_Centered;
  AdSize size;
  void OverrideSettings(std::optional<bool> v, AdPosition p, AdSize s) override {
    ++calls;
    visible = v;
    position = p;
    size = s;
  }
};

TEST(BannerOverrideTest, ReachesTheRegisteredLifecycleOnlyWhenThereIsOne) {
  SceneLoader::OverrideBannerSettings(false);  // nobody registered: nothing happens
  RecordingLifecycle lifecycle;
  ADS::Core::BannerLifecycleRegistry::Register(&lifecycle);
  SceneLoader::OverrideBannerSettings(false, AdPosition::Top_Left, AdSize::Smart_banner());
  SceneLoader::OverrideBannerSettings();
  // The registry was given the address of a local, so it is cleared before that local goes out of
  // scope.
  ADS::Core::BannerLifecycleRegistry::Register(nullptr);
  SceneLoader::OverrideBannerSettings(true);
  // Of the four override calls only the two between registration and removal count; the values
  // checked next are those of the second, which passed no arguments.
  EXPECT_EQ(lifecycle.calls, 2);
  EXPECT_FALSE(lifecycle.visible.has_value());  // the defaults: unset, undefined, no size
  EXPECT_EQ(lifecycle.position, AdPosition::Undefined);
  EXPECT_EQ(lifecycle.size, AdSize{});
}

}  // namespace
}  // namespace TOLM
