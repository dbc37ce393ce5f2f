#pragma once

namespace TOLM {

// A view in the ordered-views stack: told when it becomes visible or hidden.
class IOrderedView {
 public:
  virtual ~IOrderedView() = default;
  virtual void OnVisibilityChanged(bool visible) = 0;
};

}  // namespace TOLM
