#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace Engine {

// A world driven by hand: one call of Frame() runs the lifecycle phases in frame order.
class CoreTest : public ::testing::Test {
 protected:
  CoreTest() { Time::Reset(); }
  void Frame() {
    Time::BeginFrame(Time::kFrameDuration);
    while (Time::BeginFixedStep()) {
      world.RunFixedUpdates();
      Time::EndFixedStep();
    }
    world.RunStarts();
    world.RunUpdates();
    world.RunLateUpdates();
    world.ProcessDestroys();
  }
  std::vector<std::string> journal;  // outlives the world, whose end still writes to it
  World world;
};

// Records every lifecycle step it receives into a shared journal.
class Recorder : public Component {
 public:
  explicit Recorder(std::vector<std::string>* journal, std::string tag = "r")
      : journal_(journal), tag_(std::move(tag)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* step) { journal_->push_back(tag_ + ":" + step); }
  std::vector<std::string>* journal_;
  std::string tag_;
};

}  // namespace Engine
