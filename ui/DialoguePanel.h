#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/RectTransform.h"
#include "foundation/IOrderedView.h"
#include "foundation/SafeEvent.h"

namespace Engine {
struct PointerEventData;
}

namespace TOLM {

class PointerClickHandler;

// A pop-up panel over a full-screen blocker: it grows open and shrinks shut in real time, so it
// works while the game is paused, and a tap on the blocker closes it. Put it on an object that
// stays active; `pannel` and `blocker` are shown and hidden. A panel with external links is an
// ordered view while open, so a more important view (an advertisement) closes or hides it.
class DialoguePanel : public Engine::Component, public IOrderedView {
 public:
  Engine::Ref<Engine::RectTransform> pannel;
  Engine::Ref<Engine::SceneObject> blocker;
  float anim_duration = 0.2f;
  bool contains_external_links = false;
  // When hidden by a more important view: true closes the panel, false hides it meanwhile.
  bool disable_on_overlap_view = true;
  int order_of_view = 0;
  SafeEvent<bool> OnVisibleChanged;

  void ShowPannel(bool show) { ShowPannel(show, true); }
  virtual void ShowPannel(bool show, bool use_tween);
  void TogglePannel() { ShowPannel(!pannelVisible, true); }
  bool isVisible() const { return pannelVisible; }
  // Real time before which a blocker tap is ignored: the tap that opened the panel never
  // closes it.
  double TimeAllowBlocker() const { return timeAllowBlocker; }

  // The back key goes to the panel opened last, if any is open; true when one took it.
  static bool BackToTopmost();
  // The open panels, in the order they opened.
  static const std::vector<DialoguePanel*>& OpenPanels() { return open_; }
  static std::vector<std::string> OpenPanelNames();
  static void ForgetOpenPanels() { open_.clear(); }

  void OnVisibilityChanged(bool visible) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  virtual void OnBlockerClick() { ShowPannel(false, true); }
  // What the back key does to this panel while it is the topmost open one.
  virtual void OnBackKey() { ShowPannel(false, true); }
  virtual void ActivatePanelObjects(bool show);

 private:
  void BlockerClicked(const Engine::PointerEventData& pointer);
  void Register(bool show);
  void StopAnimation();
  void Track(bool open);
  SafeEvent<const Engine::PointerEventData&>::Handler BlockerHandler() {
    return SafeEvent<const Engine::PointerEventData&>::Handler::Bind(
        this, &DialoguePanel::BlockerClicked);
  }

  bool pannelVisible = false;
  bool asked_ = false;
  double timeAllowBlocker = 0;
  Engine::Ref<PointerClickHandler> blocker_handler;
  Engine::RoutineHandle showRoutine{};

  static std::vector<DialoguePanel*> open_;
};

}  // namespace TOLM
