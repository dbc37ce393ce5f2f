#pragma once
#include <vector>

#include "foundation/IOrderedView.h"

namespace TOLM {

// A stack of views ordered by an integer: only the views of the highest order are visible, and
// the global switch hides them all (while an advertisement is on screen). Views must remove
// themselves when they close or are destroyed.
class OrderedViewsManager {
 public:
  struct ViewNode {
    int order;
    IOrderedView* value;
  };

  // Order 0 puts the view above the current top; -1 means order 1.
  static void AddView(IOrderedView* view, int order);
  static void RemoveView(IOrderedView* view);
  static void SetVisibility(bool visible);
  static bool GlobalVisible() { return global_visible_; }

  // Bottom to top.
  static const std::vector<ViewNode>& Nodes() { return nodes_; }
  static const ViewNode* First() { return nodes_.empty() ? nullptr : &nodes_.front(); }
  static const ViewNode* Last() { return nodes_.empty() ? nullptr : &nodes_.back(); }
  static void Reset();

 private:
  enum class Refresh { Full, Short };
  static int FindFromTop(const IOrderedView* view);
  static void RemoveAt(int index);
  static void Apply(Refresh form);

  static bool global_visible_;
  static std::vector<ViewNode> nodes_;
};

}  // namespace TOLM
