#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneOperation.h"

namespace Engine {

// Scenes are code: a builder registered under a name creates the scene's objects. The build list
// is the registration order; index 0 is the start scene.
class SceneManager {
 public:
  using Builder = std::function<void()>;

  SceneManager();
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  static SceneManager& Current();

  void Register(std::string name, Builder builder);
  int BuildIndexOf(const std::string& name) const;  // -1 when not in the build
  int SceneCountInBuild() const { return static_cast<int>(build_.size()); }
  const std::string& BuildName(int index) const { return build_.at(index).name; }
  // Frames an asynchronous load or unload takes before it completes.
  void SetLoadFrames(int frames) { load_frames_ = frames < 1 ? 1 : frames; }

  // Loads at once (used for the start scene).
  Scene LoadNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // nullptr (with an error line) when the scene cannot start: it is not in the build.
  std::shared_ptr<SceneOperation> LoadAsync(const std::string& name, LoadSceneMode mode);
  // nullptr when the scene is not loaded or is the only one left.
  std::shared_ptr<SceneOperation> UnloadAsync(const std::string& name);
  // A new, empty scene loaded beside the others.
  Scene CreateScene(const std::string& name);

  Scene ActiveScene() const;
  bool SetActiveScene(const Scene& scene);
  Scene GetSceneByName(const std::string& name) const;  // invalid when not loaded
  const std::vector<Scene>& LoadedScenes() const { return loaded_; }
  // Scaled seconds since the active scene became active.
  double TimeSinceSceneLoad() const;

  Event<Scene, Scene> activeSceneChanged;  // old, new
  Event<Scene, LoadSceneMode> sceneLoaded;
  Event<Scene> sceneUnloaded;

  // Frame phase: advances the operations and activates finished loads.
  void Update();

 private:
  struct BuildEntry {
    std::string name;
    Builder builder;
  };
  struct Pending {
    std::shared_ptr<SceneOperation> op;
    std::string name;
    LoadSceneMode mode;
    bool unload;
  };

  Scene Load(int build_index, LoadSceneMode mode);
  void Unload(const Scene& scene);
  void Activate(const Scene& scene);
  void Activate(const Scene& scene, const Scene& previous);
  void Finish(Pending& pending);

  std::vector<BuildEntry> build_;
  std::vector<Scene> loaded_;
  std::vector<Pending> pending_;
  std::vector<Pending> finishing_;
  SceneId next_id_ = 1;
  SceneId active_ = 0;
  double activated_at_ = 0;
  int load_frames_ = 3;
};

}  // namespace Engine
