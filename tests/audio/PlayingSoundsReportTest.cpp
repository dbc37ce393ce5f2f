/*
 * Checks the JSON list of playing sounds: one entry for each playing channel with its group, clip
 * and loop flag, and an empty array before the controller has started.
 */
#include <gtest/gtest.h>

#include "audio/AudioController.h"
#include "audio/AudioControllerBase.h"
#include "audio/PlayingSoundsReport.h"
#include "tests/audio/AudioFixture.h"

namespace TOLM::Audio {
namespace {

using nlohmann::json;

class PlayingSoundsReportTest : public AudioFixture {};

TEST_F(PlayingSoundsReportTest, ListsEveryPlayingChannelByGroup) {
  EXPECT_EQ(PlayingSoundsReport(), json::array()) << "nothing before the controller starts";
  Start();
  AddClip("step", 0.5);
  AddClip("tune", 2);
  AudioControllerBase::PlayMusic("tune");
  AudioController::PlaySound("step");
  const PlayingSound stopped = AudioController::PlaySound("step", StreamGroup::VOICE);
  stopped.Stop();
  // The music was started first, yet FX comes first, so the order is that of the groups. The
  // stopped voice sound is left out.
  EXPECT_EQ(PlayingSoundsReport(), json::parse(R"([
    {"group": "FX", "clip": "step", "loop": false},
    {"group": "MUSIC", "clip": "tune", "loop": true}
  ])"));
  // The step of 0.5 seconds has ended by now; the looping tune stays.
  RunSeconds(0.6);
  EXPECT_EQ(PlayingSoundsReport().size(), 1u);
}

}  // namespace
}  // namespace TOLM::Audio
