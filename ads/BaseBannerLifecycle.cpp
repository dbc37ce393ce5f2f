/*
 * Separates the wish for a banner from its actual display. RefreshForCurrentScene takes
 * visibility, position and size from the one-shot overrides or the scene rules; Show then only
 * registers an ordered view, and the later OnVisibilityChanged call is what reaches InternalShow.
 * Hide withdraws the wish, unregisters and hides at once. should_visible_ holds the wish,
 * visible_now_ the last visibility accepted from the view order.
 */
#include "ads/BaseBannerLifecycle.h"

#include "ads/AdsManager.h"
#include "engine/format/EnumNames.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "foundation/OrderedViewsManager.h"
#include "foundation/TypeName.h"

namespace TOLM::ADS::Core {
namespace {

std::string PositionName(AdPosition position) {
  switch (position) {
    case AdPosition::Top_Centered:
      return "Top_Centered";
    case AdPosition::Top_Left:
      return "Top_Left";
    case AdPosition::Top_Right:
      return "Top_Right";
    case AdPosition::Bottom_Centered:
      return "Bottom_Centered";
    case AdPosition::Bottom_Left:
      return "Bottom_Left";
    case AdPosition::Bottom_Right:
      return "Bottom_Right";
    case AdPosition::Undefined:
      return "Undefined";
  }
  return std::to_string(static_cast<int>(position));
}

}  // namespace

BaseBannerLifecycle::BaseBannerLifecycle(AdSize default_size) : size_(default_size) {}

BaseBannerLifecycle::~BaseBannerLifecycle() {
  // Hide() is no option here: the derived part is already destroyed and InternalHide is pure
  // virtual at this level.
  if (registered_view_) OrderedViewsManager::RemoveView(this);
}

std::string BaseBannerLifecycle::KindName() const {
  return ShortTypeName(typeid(*this));
}

void BaseBannerLifecycle::OverrideSettings(std::optional<bool> visible, AdPosition position,
                                           AdSize size) {
  // 1 forces the banner to show, -1 forces it hidden, 0 leaves the choice to the scene.
  allow_next_show_ = !visible ? 0 : *visible ? 1 : -1;
  next_show_pos_ = position;
  next_show_size_ = size;
  AdsManager::Log(KindName() + " Set Behaviour overrides to Visible " +
                  (!visible   ? "undefined"
                   : *visible ? "True"
                              : "False") +
                  " pos: " + PositionName(position) + " size: " + size.ToString());
}

void BaseBannerLifecycle::ResetOverride() {
  allow_next_show_ = 0;
  next_show_pos_ = AdPosition::Undefined;
  next_show_size_ = {};
  AdsManager::Log(KindName() + " Reset behaviour overrides");
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
  if (!IsInternalEnabled()) {
    AdsManager::Log(KindName() + " Hidden because Internal manager are Disabled!");
    // Returns before ResetOverride, so pending overrides wait for a refresh that finds the manager
    // enabled.
    return;
  }
  const std::string name = Engine::SceneManager::Current().ActiveScene().name;
  if (IsVisible(name)) {
    const AdPosition position = GetPosition(name);
    AdsManager::Log(KindName() + " Visible on Scene " + name + " with position " +
                    PositionName(position));
    // Position and size are settled before Show, so the banner appears in its new place.
    Refresh(position, next_show_size_ == AdSize{} ? size_ : next_show_size_);
    Show();
  } else {
    Hide();
  }
  // Comes last because the visibility, position and size above are all read from the overrides.
  ResetOverride();
}

bool BaseBannerLifecycle::IsVisible(const std::string& scene_name) {
  if (allow_next_show_ != 0) {
    if (allow_next_show_ == 1) return true;
    AdsManager::Log(KindName() +
                    " Hidden because the behavior is overridden for the current one shown!");
    return false;
  }
  // InitScene gets a banner only through an override that forces it.
  if (scene_name != "InitScene" && IsVisibleOnScene(scene_name)) return true;
  AdsManager::Log(KindName() + " Hidden because Scene " + scene_name + " in black list!");
  return false;
}

void BaseBannerLifecycle::Show() {
  // The wish is recorded even when the manager is disabled, and before AddView, since
  // OnVisibilityChanged ignores reports while it is false.
  should_visible_ = true;
  if (!IsInternalEnabled()) return;
  registered_view_ = true;
  OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::Hide() {
  // Both flags are cleared before RemoveView, so a visibility report arriving during the removal
  // is ignored.
  visible_now_ = false;
  should_visible_ = false;
  if (registered_view_) {
    registered_view_ = false;
    OrderedViewsManager::RemoveView(this);
  }
  InternalHide();
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
  // Repeated reports stop here, so InternalShow runs once per change.
  if (!should_visible_ || visible == visible_now_) return;
  visible_now_ = visible;
  if (visible) {
    InternalShow();
    return;
  }
  AdsManager::Log(KindName() + " Hidden because found view with higher order!");
  InternalHide();
}

bool BaseBannerLifecycle::Refresh(AdPosition position, AdSize size) {
  bool changed = false;
  // Undefined, like an empty size below, means "keep the present one" and does not count as a
  // change.
  if (position != AdPosition::Undefined && position != position_) {
    position_ = position;
    changed = true;
  }
  if (size != AdSize{} && size != size_) {
    size_ = size;
    changed = true;
  }
  return changed;
}

AdSize BaseBannerLifecycle::GetSize() const {
  return next_show_size_ == AdSize{} ? size_ : next_show_size_;
}

AdPosition BaseBannerLifecycle::GetPosition(const std::string& scene_name) const {
  return next_show_pos_ != AdPosition::Undefined ? next_show_pos_ : GetPositionOnScene(scene_name);
}

}  // namespace TOLM::ADS::Core
