/*
 * Exercises the resources that can hold up a scene switch, from queueing through loading to
 * removal. Most tests queue a stub loadable, ask for a switch, step frames and then look at the
 * active scene, the log and the loader's list. The stubs finish, fail or throw on demand, which
 * shows that a broken resource is logged and does not block the switch. Other tests cover the
 * wrappers for routines and scene operations, and the byte and address helpers, some of which need
 * no running scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/format/EnumNames.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneOperation.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ArgumentError.h"
#include "foundation/RoutineHandler.h"
#include "foundation/ServiceFade.h"
#include "foundation/TextLookup.h"
#include "scenes/LoadResources.h"
#include "scenes/LoadableAsyncOperation.h"
#include "scenes/LoadableEnumerator.h"
#include "scenes/LoadableExtensions.h"
#include "scenes/SceneLoader.h"
#include "scenes/TransitionHandler.h"
#include "tests/scenes/SceneLoaderFixture.h"
#include "ui/ServiceMessage.h"
#include "ui/UiTemplates.h"

namespace TOLM::SceneManagement {
namespace {

using Engine::LogType;

// Loads until it is opened, reporting a fixed progress.
class GatedLoadable : public LoadableObject {
 public:
  explicit GatedLoadable(std::string identifier) : LoadableObject(std::move(identifier)) {}
  float progress() const override { return progress_value; }

  // The flags are read again at each step, so a test can change them while the routine is running.
  bool open = false;
  bool fail = false;
  // Throws before any routine exists, unlike `fail`, which throws from inside a running step.
  bool no_instruction = false;
  float progress_value = 0;

 protected:
  std::shared_ptr<Engine::IRoutine> GetInstruction() override {
    if (no_instruction) throw std::runtime_error("no instruction");
    return std::make_shared<Engine::Routine>(Body());
  }

 private:
  Engine::Routine Body() {
    // The gate is tested before `fail`, so with both set the routine ends normally.
    while (!open) {
      if (fail) throw std::runtime_error("download failed");
      co_yield Engine::Wait::NextFrame();
    }
  }
};

class LoadablesTest : public SceneLoaderFixture {
 protected:
  std::shared_ptr<GatedLoadable> Gated(const std::string& identifier = "texts") {
    return std::make_shared<GatedLoadable>(identifier);
  }
};

TEST_F(LoadablesTest, SwitchWaitsBehindTheDarkScreenForAResource) {
  StartInFirstScene();
  const auto texts = Gated();
  texts->LoadForNextScene();
  SceneLoader::SwitchToScene(Scenes::MapScene);
  // Two seconds at 60 frames each, ample for the fade; with the gate still shut the old scene must
  // stay active behind a fully dark screen.
  harness.RunFrames(120);
  EXPECT_EQ(harness.ActiveSceneName(), "MainMenu");
  EXPECT_FLOAT_EQ(ServiceFade::CurrentAlpha(), 1);
  EXPECT_EQ(texts->loadMode, LoadableObject::modeLoadForNextScene);
  texts->open = true;
  RunUntilIdle();
  EXPECT_EQ(harness.ActiveSceneName(), "MapScene");
  EXPECT_TRUE(texts->isDone());
  // A finished resource leaves the loader's list, so the next switch does not wait for it.
  EXPECT_EQ(SceneLoaderBase::FindLoadable<GatedLoadable>(), nullptr);
  for (const char* line : {"SceneLoader ► Load resources for scene count: 1",
                           "SceneLoader ► Load resources for scene: texts",
                           "SceneLoader ► Load resources for scene done!"})
    EXPECT_TRUE(Logged(LogType::Info, line)) << line;
}

TEST_F(LoadablesTest, ResourceProgressRisesAtMostOneHundredPercentPerSecond) {
  StartInFirstScene();
  const auto texts = Gated();
  texts->progress_value = 1;
  texts->LoadForNextScene();
  std::vector<float> reports;
  // Kept in a variable because the same delegate is passed again below to unsubscribe.
  Engine::Delegate<void(float)> record = [&](float value) { reports.push_back(value); };
  SceneLoaderBase::OnLoadProgressChange(record);
  SceneLoader::SwitchToScene(Scenes::MapScene);
  // Counting starts at full darkness, so the 30 frames that follow are half a second of the
  // resource's rising progress.
  ASSERT_TRUE(harness.RunUntil([] { return ServiceFade::CurrentAlpha() == 1; }));
  harness.RunFrames(30);
  // Unsubscribing before the gate opens keeps any reports made on completion out of the list, so
  // its last entry is the value after the 30 frames.
  SceneLoaderBase::OnLoadProgressChange(record, false);
  texts->open = true;
  RunUntilIdle();
  ASSERT_GE(reports.size(), 20u);
  // The resource reports 1 from the start, yet a frame may add only 1/60, about 0.0167; the small
  // extra allows for float rounding. The step from the first report to the second is left out.
  for (std::size_t i = 2; i < reports.size(); ++i)
    EXPECT_LE(reports[i] - reports[i - 1], 1.0f / 60 + 1e-4f) << "report " << i;
  EXPECT_NEAR(reports.back(), 0.5f, 0.05f);  // half a second of rising
}

TEST_F(LoadablesTest, ByteCountAndMessageFollowTheDownloadOnTheServiceMessage) {
  RegisterUiTemplates();
  StartInFirstScene();
  using Localization::Language;
  // Static, so that the language lambda can read it without a capture and still sees each change
  // made in the loop.
  static Language game_language = Language::English;
  // The table knows one key in one language and otherwise returns the caller's fallback, so the
  // English message is the loader's own. The Russian entry has no leading space; the one expected
  // below is added around the lookup.
  TextLookup::Install({.language = [] { return game_language; },
                       .text =
                           [](std::string_view key, std::string_view fallback) {
                             return game_language == Language::Russian && key == "download.message"
                                        ? std::string("Качаем новое для тебя...")
                                        : std::string(fallback);
                           }});
  // The device's language does not choose the message: the game's does.
  harness.SetLanguage("Russian");
  for (const auto& [language, message] :
       {std::pair{Language::English, " Downloading new things for you..."},
        std::pair{Language::Russian, " Качаем новое для тебя..."}}) {
    SCOPED_TRACE(Engine::EnumNames<Language>::ToString(language));
    game_language = language;
    const auto bundle =
        Gated("bundle-" + std::string(Engine::EnumNames<Language>::ToString(language)));
    bundle->content_length = 1000;
    // 0.512 of 1000 is 512, and a total under 1024 stays in bytes, hence "512/1000 b".
    bundle->progress_value = 0.512f;
    bundle->LoadForNextScene();
    // Asks for the wait directly instead of through a switch, so the test holds the object and can
    // read its texts while it runs.
    const auto wait = SceneLoaderBase::LoadResourcesAction();
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->loading_message, message);
    RoutineHandler::Start(wait);
    harness.RunFrames(3);
    EXPECT_EQ(wait->service_text, std::string("512/1000 b") + message);
    ASSERT_TRUE(ServiceMessage::IsShown());
    ServiceMessage& shown = *ServiceMessage::agent;
    EXPECT_EQ(shown.message->GetText(), wait->service_text);
    EXPECT_EQ(Engine::RectTransform::Of(shown.GetTransform())->Pivot(), Engine::Vector2(0.5f, 0))
        << "at the lower centre";
    EXPECT_EQ(shown.message->Alignment(), Engine::TextAnchor::UpperRight);
    bundle->open = true;
    harness.RunFrames(5);
    EXPECT_TRUE(bundle->isDone());
    EXPECT_EQ(wait->service_text, "");
    EXPECT_FALSE(ServiceMessage::IsShown());
  }
  // The lookup is global; an empty set drops the lambdas installed above.
  TextLookup::Install({});
}

TEST_F(LoadablesTest, FailingResourceIsLoggedAndTheSwitchGoesOn) {
  StartInFirstScene();
  const auto broken = Gated();
  broken->fail = true;
  broken->LoadForNextScene();
  SceneLoader::SwitchToScene(Scenes::MapScene);
  RunUntilIdle();
  EXPECT_EQ(harness.ActiveSceneName(), "MapScene");
  // Only the start of the entry is compared, as the rest depends on the exception.
  EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Exception, "SceneLoader ► Loadable"));
}

// Its own routine fails at the first step, every time it is asked for one.
class BrokenLoadable : public ILoadable {
 public:
  std::string identifier() const override { return "broken"; }
  bool isDone() const override { return false; }
  float progress() const override { return 0; }
  std::string GetProgressBytesString() const override { return ""; }
  std::shared_ptr<Engine::IRoutine> GetEnumerator() override {
    // Counts how often the loader asks for a routine, to show that a failed one is not tried
    // again.
    ++runs;
    return std::make_shared<Engine::Routine>(Fail());
  }
  void Dispose() override {}
  int runs = 0;

 private:
  static Engine::Routine Fail() {
    throw std::runtime_error("broken at once");
    // Never reached, but it makes the function a coroutine, so the throw belongs to the routine's
    // body and not to GetEnumerator itself.
    co_return;
  }
};

TEST_F(LoadablesTest, LoaderThatFailsAtOnceCountsAsDoneAndTheSwitchGoesOn) {
  StartInFirstScene();
  // The first pass lets the switch start the resource; in the second it has already failed when
  // the switch begins. Both must end as done.
  for (const bool started_before : {false, true}) {
    SCOPED_TRACE(started_before ? "started before the switch" : "started by the switch");
    const auto texts = Gated();
    texts->no_instruction = true;
    if (started_before)
      texts->LoadOnZeroScene();  // starts at once outside the start scene
    else
      texts->LoadForNextScene();
    // The targets alternate, so each pass really changes scene: MainMenu to MapScene, then back to
    // MainMenu.
    const Scenes target = started_before ? Scenes::MainMenu : Scenes::MapScene;
    SceneLoader::SwitchToScene(target);
    RunUntilIdle();
    EXPECT_EQ(harness.ActiveSceneName(), SceneName(target));
    EXPECT_TRUE(texts->isDone());
    EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Exception, "no instruction"));
    // Without this the second pass could be satisfied by the exception logged in the first.
    harness.Log().Clear();
  }
  // This stub never reports itself done, so the loader has to drop it because its routine failed;
  // waiting on isDone() would hold the switch for good.
  const auto broken = std::make_shared<BrokenLoadable>();
  SceneLoaderBase::AddLoadable(broken);
  SceneLoader::SwitchToScene(Scenes::BoxingScene);
  RunUntilIdle();
  EXPECT_EQ(harness.ActiveSceneName(), "BoxingScene");
  EXPECT_EQ(broken->runs, 1);
  EXPECT_TRUE(Logged(LogType::Exception, "SceneLoader ► Loadable runtime_error - broken at once"));
  EXPECT_EQ(SceneLoaderBase::FindLoadable<BrokenLoadable>(), nullptr);
}

TEST_F(LoadablesTest, StoppedSwitchLeavesItsResourceToBeLoadedByTheNext) {
  StartInFirstScene();
  const auto texts = Gated();
  texts->LoadForNextScene();
  SceneLoader::SwitchToScene(Scenes::MapScene);
  ASSERT_TRUE(harness.RunUntil([] { return ServiceFade::CurrentAlpha() == 1; }));
  harness.RunFrames(10);
  // Stops the switch ten frames into the dark phase, while it is waiting for the shut gate. The
  // resource has to stay queued, or the second switch would have nothing to finish.
  TransitionHandler::Stop();
  texts->open = true;
  SceneLoader::SwitchToScene(Scenes::BoxingScene);
  RunUntilIdle();
  EXPECT_EQ(harness.ActiveSceneName(), "BoxingScene");
  EXPECT_TRUE(texts->isDone());
}

TEST_F(LoadablesTest, ZeroSceneLoadingWaitsForTheFirstSwitchThere) {
  Start();
  const auto in_start_scene = Gated("early");
  in_start_scene->open = true;
  in_start_scene->LoadOnZeroScene();
  // Asked in the start scene, the object is not prepared yet and takes the next-scene mode; the
  // later one, asked outside that scene, is prepared at once and loads asynchronously.
  EXPECT_FALSE(in_start_scene->loadPrepared);
  harness.RunFrames(1);
  RunUntilIdle();
  EXPECT_TRUE(in_start_scene->isDone());
  EXPECT_EQ(in_start_scene->loadMode, LoadableObject::modeLoadForNextScene);

  const auto elsewhere = Gated("late");
  elsewhere->LoadOnZeroScene();
  EXPECT_TRUE(elsewhere->loadPrepared);
  EXPECT_EQ(elsewhere->loadMode, LoadableObject::modeLoadAsync);
  // Its gate was never opened, so it is still loading and still listed.
  EXPECT_EQ(SceneLoaderBase::FindLoadable<GatedLoadable>(), elsewhere);
}

TEST_F(LoadablesTest, NothingWaitsWhenEveryEntryIsDone) {
  Start();
  const auto done = Gated();
  done->LoadForNextScene();
  // A null entry must be ignored rather than end up in the list.
  SceneLoaderBase::AddLoadable(nullptr);
  // Disposing makes the object done although its gate never opened, so there is nothing left to
  // wait for and no action is returned.
  done->Dispose();
  SceneLoaderBase::AddLoadable(done);  // done ones are not added
  EXPECT_EQ(SceneLoaderBase::LoadResourcesAction(), nullptr);
  EXPECT_TRUE(Logged(LogType::Info, "SceneLoader ► Not found waiting respurces for target scene"));
  EXPECT_EQ(SceneLoaderBase::FindLoadable<GatedLoadable>(), nullptr);
}

TEST_F(LoadablesTest, LoadRequestsOnADoneObjectAreRefused) {
  Start();
  const auto done = Gated();
  // Disposal is the shortest way to a done object; both load requests must then log an error and
  // leave the list empty.
  done->Dispose();
  done->LoadForNextScene();
  done->LoadOnZeroScene();
  EXPECT_TRUE(Logged(LogType::Error,
                     "LoadableObject already loaded, but you try call LoadForNextScene()."));
  EXPECT_TRUE(
      Logged(LogType::Error, "LoadableObject already loaded, but you try call LoadOnZeroScene()."));
  EXPECT_EQ(SceneLoaderBase::FindLoadable<GatedLoadable>(), nullptr);
}

// Disposal fails when asked to.
class Disposable : public ILoadable {
 public:
  Disposable(std::string identifier, bool fails)
      : identifier_(std::move(identifier)), fails_(fails) {}
  std::string identifier() const override { return identifier_; }
  bool isDone() const override { return disposed; }
  float progress() const override { return 0; }
  std::string GetProgressBytesString() const override { return ""; }
  std::shared_ptr<Engine::IRoutine> GetEnumerator() override { return nullptr; }
  void Dispose() override {
    // Set before the throw, so a test can see that disposal was attempted even where it failed.
    disposed = true;
    if (fails_) throw std::runtime_error("cannot dispose");
  }
  bool disposed = false;

 private:
  std::string identifier_;
  bool fails_;
};

TEST_F(LoadablesTest, RemovingByIdentifierDisposesEveryMatchingEntry) {
  Start();
  const auto first = std::make_shared<Disposable>("a", false);
  const auto failing = std::make_shared<Disposable>("a", true);
  const auto other = std::make_shared<Disposable>("b", false);
  for (const auto& entry : {first, failing, other}) SceneLoaderBase::AddLoadable(entry);
  // An empty identifier must not act as a match for everything: "b" is still undisposed and listed
  // at the end.
  SceneLoaderBase::RemoveLoadable("");
  // The cast selects the overload taking a loadable. Removal goes by its identifier, so the second
  // "a" is disposed as well, and the exception that one throws ends in the log, not in this test.
  SceneLoaderBase::RemoveLoadable(std::shared_ptr<ILoadable>(first));
  EXPECT_TRUE(first->disposed);
  EXPECT_TRUE(failing->disposed);
  EXPECT_FALSE(other->disposed);
  EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Exception, "SceneLoader ► Loadable"));
  EXPECT_EQ(SceneLoaderBase::FindLoadable<Disposable>(), other);
}

TEST(LoadableTextTest, BytesAreWrittenInTheLargestFittingUnit) {
  struct Case {
    std::int64_t current, total;
    const char* text;
  };
  constexpr std::int64_t kKb = 1024, kMb = kKb * kKb, kGb = kMb * kKb;
  // The total picks the unit for both numbers: 1536 of 3 Mb is about 0.001 Mb and prints as 0,
  // while 1536 of 2048 prints as 1.5/2 Kb. A total of exactly 1 Mb already counts as Mb, and 2048
  // Gb stays in Gb, the largest unit tried here.
  for (const Case& c : {Case{1536, 3 * kMb, "0/3 Mb"}, Case{512, 1000, "512/1000 b"},
                        Case{1536, 2048, "1.5/2 Kb"}, Case{0, 0, "0/0 b"}, Case{kMb, kMb, "1/1 Mb"},
                        Case{kGb / 2, 3 * kGb, "0.5/3 Gb"}, Case{kGb, 2048 * kGb, "1/2048 Gb"}})
    EXPECT_EQ(LoadableObject::BytesToString(c.current, c.total), c.text)
        << c.current << " of " << c.total;
}

TEST(LoadableTextTest, NoByteTextWithoutAKnownLength) {
  GatedLoadable loadable("texts");
  loadable.progress_value = 0.5f;
  EXPECT_EQ(loadable.GetProgressBytesString(), "");
  // Half of 2048 is 1024 bytes, which gives "1/2 Kb"; before the length was set the same progress
  // gave no text.
  loadable.content_length = 2048;
  EXPECT_EQ(loadable.GetProgressBytesString(), "1/2 Kb");
}

TEST(LoadableTextTest, OnlyAbsoluteHttpsAddressesAreValid) {
  for (const auto& [address, valid] :
       {std::pair{"https://cdn.example.com/texts/english.json", true},
        std::pair{"http://cdn.example.com/texts", false}, std::pair{"LanguageText/Text", false},
        std::pair{"https://", false}, std::pair{"https://exa mple.com/", false},
        std::pair{"", false}})
    EXPECT_EQ(GatedLoadable(address).IsValidURL(), valid) << address;
}

TEST_F(LoadablesTest, EnumeratorRunsItsRoutineWithASawToothProgress) {
  Start();
  int steps = 0;
  // The counter is passed as a parameter so that its pointer lives in the coroutine's frame; a
  // capture would be read through the lambda object, which would then have to outlive the routine.
  auto routine = [](int* count) -> Engine::Routine {
    for (*count = 0; *count < 3; ++*count) co_yield Engine::Wait::NextFrame();
  };
  const auto loadable = std::make_shared<LoadableObject::LoadableEnumerator>(
      std::make_shared<Engine::Routine>(routine(&steps)), "counting");
  loadable->LoadAsync();
  EXPECT_EQ(loadable->loadMode, LoadableObject::modeLoadAsync);
  // The routine yields three times and then ends, so five frames leave room to spare.
  harness.RunFrames(5);
  EXPECT_EQ(steps, 3);
  EXPECT_TRUE(loadable->isDone());
  // Read after the routine has ended: the value goes on moving with time and says nothing about
  // how much work is left.
  const float before_wrap = loadable->progress();
  harness.RunFrames(200);  // 3.33 seconds: one period later
  EXPECT_NEAR(loadable->progress(), before_wrap, 0.01f);
  harness.RunFrames(100);
  // Half a period shifts the value by half its range, up or down depending on where the wrap
  // falls: 0.2 becomes 0.7, but 0.8 becomes 0.3. Hence the absolute difference.
  EXPECT_NEAR(std::abs(loadable->progress() - before_wrap), 0.5f, 0.01f);
}

TEST_F(LoadablesTest, AsyncOperationCallsBackWhenItCompletes) {
  Start();
  const auto operation =
      Engine::SceneManager::Current().LoadAsync("BoxingScene", Engine::LoadSceneMode::Additive);
  ASSERT_TRUE(operation);
  int calls = 0;
  const auto wrapper =
      LoadableExtensions::OnComplete(operation, [&](const LoadableAsyncOperation::Operation& done) {
        // The callback receives the very operation that was wrapped, not a copy.
        EXPECT_EQ(done, operation);
        ++calls;
      });
  EXPECT_FALSE(wrapper->isDone());
  EXPECT_FALSE(wrapper->identifier().empty());
  harness.RunFrames(10);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(wrapper->isDone());

  // Wrapping an operation that has already completed calls back inside OnComplete, and this
  // wrapper's identifier is empty, unlike the one made while loading.
  const auto late = LoadableExtensions::OnComplete(
      operation, [&](const LoadableAsyncOperation::Operation&) { ++calls; });
  EXPECT_EQ(calls, 2);  // already done: at once
  EXPECT_TRUE(late->isDone());
  EXPECT_EQ(late->identifier(), "");
}

TEST_F(LoadablesTest, AsyncOperationCanHoldASwitch) {
  StartInFirstScene();
  harness.Scenes().SetLoadFrames(60);  // still loading when the screen is dark
  const auto operation =
      Engine::SceneManager::Current().LoadAsync("BoxingScene", Engine::LoadSceneMode::Additive);
  // The test keeps no pointer to the wrapper, so the loader's list has to keep it alive until the
  // switch takes it up.
  std::make_shared<LoadableAsyncOperation>(operation)->LoadForNextScene();
  SceneLoader::SwitchToScene(Scenes::MapScene);
  RunUntilIdle();
  EXPECT_TRUE(Logged(LogType::Info, "SceneLoader ► Load resources for scene count: 1"));
  EXPECT_TRUE(operation->IsDone());
}

TEST(LoadableArgumentsTest, MissingCallbacksAreArgumentFailures) {
  // A wrapper around no operation counts as done, so a callback given to it runs at once and
  // receives null.
  const auto none = std::make_shared<LoadableAsyncOperation>(nullptr);
  EXPECT_TRUE(none->isDone());
  try {
    none->OnComplete(nullptr);
    // Reached only if nothing was thrown; without it a missing exception would pass unnoticed.
    ADD_FAILURE() << "no failure";
  } catch (const ArgumentError& e) {
    EXPECT_EQ(e.Parameter(), "onComplete");
  }
  try {
    // The operation is valid here, so the missing callback is the only thing to complain about.
    // The parameter is named "callback" here and "onComplete" above.
    LoadableExtensions::OnComplete(std::make_shared<Engine::SceneOperation>(), nullptr);
    ADD_FAILURE() << "no failure";
  } catch (const ArgumentError& e) {
    EXPECT_EQ(e.Parameter(), "callback");
  }
  int calls = 0;
  none->OnComplete([&](const LoadableAsyncOperation::Operation& op) {
    EXPECT_EQ(op, nullptr);
    ++calls;
  });
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace TOLM::SceneManagement
