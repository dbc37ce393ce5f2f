#pragma once
#include <set>
#include <string>

#include "scenes/InterstitialAdsBaseOffer.h"
#include "scenes/RataMeBaseOffer.h"
#include "scenes/SleeplessSceneBaseOffer.h"

// The game's three between-scene offers: what each is about is a list of the game's scenes.

// The story scenes keep the screen awake.
class SleeplessSceneOffer final : public TOLM::SceneManagement::SleeplessSceneBaseOffer {
 public:
  const std::set<std::string>& ScenesList() const override;
};

// Leaving one of the harder games may ask for a rating.
class RateMeOffer final : public TOLM::SceneManagement::RataMeBaseOffer {
 public:
  const std::set<std::string>& ScenesList() const override;
};

// No interstitial after the menu, the rate-me scene or before the first scene.
class InterstitialAdsOffer final : public TOLM::SceneManagement::InterstitialAdsBaseOffer {
 public:
  const std::set<std::string>& ScenesList() const override;
};
