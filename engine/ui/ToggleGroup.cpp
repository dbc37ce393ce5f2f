/*
 * Enforces the group's rule by calling back into the toggles, which in turn ask AnyOtherOn()
 * before they switch off. The toggle being turned on must therefore already report itself as on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine {

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // Indices: a handler may add or remove toggles.
  for (std::size_t i = 0; i < toggles_.size(); ++i) {
    Toggle* other = toggles_[i];
    if (other == &toggle) continue;
    if (notify)
      other->SetIsOn(false);
    else
      other->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [&](const Toggle* t) { return t != &toggle && t->IsOn(); });
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : toggles_)
    if (t->IsOn()) return t;
  return nullptr;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  // Toggles may register more than once, so duplicates are ignored. The list holds plain pointers,
  // so a toggle must unregister before it is destroyed.
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end())
    toggles_.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase(toggles_, &toggle);
}

void ToggleGroup::Start() {
  // If several start on, the first registered one wins.
  if (Toggle* first = ActiveToggle())
    NotifyToggleOn(*first);
  else if (!allow_switch_off && !toggles_.empty())
    toggles_.front()->SetIsOn(true);
}

}  // namespace Engine
