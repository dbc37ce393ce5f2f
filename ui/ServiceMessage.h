#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/AgentObject.h"

namespace TOLM {

// A one-line text on the service canvas, above the fade (the download count during a scene
// switch). Made once from its template and then only shown and hidden; without the template it
// is an invisible empty component on which every call does nothing.
class ServiceMessage : public AgentObject<ServiceMessage> {
 public:
  static constexpr const char* kTemplatePath = "ServiceMessage";

  Engine::Ref<Engine::Text> message;

  // Hidden again after `duration` seconds of game time when it is above 0.
  static ServiceMessage& Show(const std::string& text, float duration);
  // After `delay` seconds of game time, at once when it is not above 0.
  static void Hide(float delay);
  static bool IsShown();

  bool IsEmpty() const { return empty_; }
  // One of the nine text anchors, 0 upper left to 8 lower right.
  ServiceMessage& SetPosition(int anchor);
  ServiceMessage& SetAlligment(int anchor);
  ServiceMessage& SetMessage(const std::string& text);

  void Update() override;

 private:
  static constexpr float kNoHide = -1;
  void HideAfter(float delay);

  bool empty_ = false;
  float hide_in_ = kNoHide;
};

}  // namespace TOLM
