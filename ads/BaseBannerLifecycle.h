#pragma once
#include <climits>
#include <optional>
#include <string>

#include "ads/AdPosition.h"
#include "ads/AdSize.h"
#include "foundation/IFadeCallbackReceiver.h"
#include "foundation/IOrderedView.h"

namespace TOLM::ADS::Core {

// Decides, scene by scene, whether a banner is wanted and where: hidden when a switch starts to
// darken the screen, re-evaluated when the new scene is fully visible, and the lowest ordered
// view, so that any dialog panel above it hides it. One-shot overrides last one scene.
class BaseBannerLifecycle : public IFadeCallbackReceiver, public IOrderedView {
 public:
  explicit BaseBannerLifecycle(AdSize default_size);
  ~BaseBannerLifecycle() override;
  BaseBannerLifecycle(const BaseBannerLifecycle&) = delete;
  BaseBannerLifecycle& operator=(const BaseBannerLifecycle&) = delete;

  // `visible` absent leaves the decision to the scene rules.
  virtual void OverrideSettings(std::optional<bool> visible, AdPosition position, AdSize size);
  void ResetOverride();
  void RefreshForCurrentScene();

  void OnScreenBeganToGetDark() override { Hide(); }
  void OnScreenBecameFullyVisible() override { RefreshForCurrentScene(); }
  void OnVisibilityChanged(bool visible) override;

  void Show();
  void Hide();
  // True when the position or size changed.
  virtual bool Refresh(AdPosition position, AdSize size);
  bool IsVisible(const std::string& scene_name);
  AdPosition GetPosition() const { return position_; }
  AdSize GetSize() const;
  AdPosition GetPosition(const std::string& scene_name) const;
  bool IsVisible() const { return visible_now_; }
  bool ShouldVisible() const { return should_visible_; }
  int allow_next_show() const { return allow_next_show_; }

  // Below every other ordered view.
  virtual int GetVisibleOrder() const { return INT_MIN; }
  virtual AdPosition GetPositionOnScene(const std::string&) const {
    return AdPosition::Bottom_Centered;
  }
  virtual AdSize GetSizeOnScene(const std::string&) const {
    return AdSize::Standard_banner_320x50();
  }
  virtual bool IsVisibleOnScene(const std::string& scene_name) const = 0;

 protected:
  virtual bool InternalShow() = 0;
  virtual void InternalHide() = 0;
  virtual bool IsInternalEnabled() const = 0;
  // For log lines: the concrete kind's name.
  std::string KindName() const;

 private:
  int allow_next_show_ = 0;
  AdPosition next_show_pos_ = AdPosition::Undefined;
  AdSize next_show_size_;
  bool visible_now_ = false;
  bool should_visible_ = false;
  bool registered_view_ = false;
  AdPosition position_ = AdPosition::Bottom_Centered;
  AdSize size_;
};

}  // namespace TOLM::ADS::Core
