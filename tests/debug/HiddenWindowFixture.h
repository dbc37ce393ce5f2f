#pragma once
#include <gtest/gtest.h>

#include <string>

#include "debug/HiddenInformation.h"
#include "debug/HiddenWindow.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "game/GameSetup.h"
#include "game/autoplay/SceneWatch.h"
#include "game/progress/AppData.h"
#include "tests/support/Harness.h"

// The game settled in a scene with the testers' way in; presses the window's elements by their
// labels as a tester would.
class HiddenWindowFixture : public ::testing::Test {
 protected:
  static constexpr const char* kCode = "7392";

  HiddenWindowFixture() {
    SetUpGame(harness.GetRuntime());
    harness.Start();
    EXPECT_TRUE(harness.RunUntil([] { return SceneWatch::SettledIn("MainMenu"); }));
  }
  ~HiddenWindowFixture() override { AppData::ResetInstance(); }

  // The first active object that `is` picks, or none.
  template <class Is>
  static Engine::SceneObject* FindObject(Is is) {
    for (const auto& object : Engine::World::Current().Objects())
      if (object->ActiveInHierarchy() && !object->IsDestroyRequested() && is(*object))
        return object.get();
    return nullptr;
  }
  static Engine::SceneObject* Named(const std::string& name) {
    return FindObject([&](const Engine::SceneObject& o) { return o.Name() == name; });
  }
  // A button or toggle by the text on it.
  static Engine::SceneObject* Labelled(const std::string& label) {
    return FindObject([&](const Engine::SceneObject& o) {
      if (o.Name() != "Button" && o.Name() != "Toggle") return false;
      const auto* text = o.GetComponentInChildren<Engine::Text>();
      return text && text->GetText() == label;
    });
  }
  static Engine::Vector2 Centre(Engine::SceneObject& object) {
    Engine::Vector2 corners[4];
    Engine::RectTransform::Of(object.GetTransform())->GetWorldCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
  }
  void Press(const std::string& label) {
    Engine::SceneObject* element = Labelled(label);
    ASSERT_NE(element, nullptr) << "nothing labelled " << label;
    harness.Tap(Centre(*element));
    harness.RunFrames(2);
  }
  // `taps` on the marked element, `gap` frames apart.
  void TapMark(int taps, int gap = 6) {
    Engine::SceneObject* mark = Mark();
    ASSERT_NE(mark, nullptr);
    const Engine::Vector2 at = Centre(*mark);
    for (int i = 0; i < taps; ++i) {
      harness.Tap(at);
      harness.RunFrames(gap - 2);
    }
  }
  static Engine::SceneObject* Mark() {
    return FindObject([](const Engine::SceneObject& o) {
      return o.GetComponent<TOLM::HiddenInformation>() != nullptr;
    });
  }
  static bool AccessShown() { return Named("AccessWindow") != nullptr; }
  static bool WindowShown() { return TOLM::HiddenWindow::Current() != nullptr; }

  // Selects the code field, types `code` and ends the edit with Return.
  void TypeCode(const std::string& code) {
    Engine::SceneObject* field = Named("InputField");
    ASSERT_NE(field, nullptr);
    field->GetComponent<Engine::InputField>()->SetText("");
    harness.Tap(Centre(*field));
    Engine::TextInput::Push(code);
    harness.RunFrames(1);
    harness.PressKey(Engine::KeyCode::Return);
    harness.RunFrames(2);
  }
  // From the scene shown through the code to the built window, faded in and settled.
  void OpenWindow() {
    TapMark(6);
    ASSERT_TRUE(harness.RunUntil(AccessShown, 120));
    TypeCode(kCode);
    ASSERT_TRUE(harness.RunUntil([] { return Labelled("Enabled") != nullptr; }, 30));
    harness.RunFrames(30);
  }

  Testing::Harness harness;
};
