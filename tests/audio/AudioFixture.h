#pragma once
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "audio/AudioTypes.h"
#include "audio/PlayingSound.h"
#include "engine/log/Log.h"
#include "tests/support/Harness.h"

namespace TOLM::Audio {

class AudioStream;

// A run with the audio start-up and the game's real assets; clips made here are added to the
// language-independent sounds under their own names.
class AudioFixture : public ::testing::Test {
 protected:
  static constexpr int kRate = 48000;

  AudioFixture();

  // Settings from a record with only these fields (and none of the real sounds).
  void UseSettings(const nlohmann::json& fields);
  void Start();
  void RunSeconds(double seconds);

  static Clip MakeClip(const std::string& name, double seconds);
  // Made and added to the lookup.
  static Clip AddClip(const std::string& name, double seconds);
  static AudioStream& StreamOf(const PlayingSound& sound);

  bool Logged(Engine::LogType type, const std::string& line) {
    return harness.Log().Contains(type, line);
  }

  Testing::Harness harness;
};

}  // namespace TOLM::Audio
