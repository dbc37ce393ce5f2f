/*
 * Keeps nodes_ sorted by ascending order, with the top at the back, and tells views when their
 * visibility may have changed. Adding or removing at the top and flipping the global switch go
 * through Apply, which walks down from the top. Callbacks run inside these calls, and the nodes
 * hold plain pointers that the stack does not own.
 */
#include "foundation/OrderedViewsManager.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/runtime/RunState.h"
#include "foundation/LogException.h"

namespace TOLM {

bool OrderedViewsManager::global_visible_ = true;
std::vector<OrderedViewsManager::ViewNode> OrderedViewsManager::nodes_;
const Engine::RunState::Registration kRunState{Engine::RunLayer::Foundation, "OrderedViewsManager",
                                               &OrderedViewsManager::Reset};

void OrderedViewsManager::Reset() {
  global_visible_ = true;
  nodes_.clear();
}

int OrderedViewsManager::FindFromTop(const IOrderedView* view) {
  for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i)
    if (nodes_[static_cast<std::size_t>(i)].value == view) return i;
  return -1;
}

void OrderedViewsManager::AddView(IOrderedView* view, int order) {
  if (!view) {
    Engine::Log::Error("Ordered Views: You trying add is NULL");
    return;
  }
  if (nodes_.empty()) {
    nodes_.push_back({order == 0 ? 1 : order, view});
    Apply(Refresh::Full);
    return;
  }
  const int top_order = nodes_.back().order;
  // With a top order of 5, order 0 becomes 6, -1 becomes 1 and 3 stays 3.
  const int effective = order == -1 ? 1 : order == 0 ? top_order + 1 : order;
  if (const int found = FindFromTop(view); found >= 0) {
    const int current = nodes_[static_cast<std::size_t>(found)].order;
    // The second test catches a view asking for the top while it already has the top order: at 5
    // of 5 the result would be 6, so it stays put.
    if (current == effective || (order == 0 && current + 1 == effective)) return;
    RemoveAt(found);
    // Passes the original order, not the effective one, so that 0 is worked out against the stack
    // without this view.
    AddView(view, order);
    return;
  }
  // Above every node of an order not greater than the new one.
  int at = 0;
  // With orders 1, 3, 3, 5 a new 3 goes to index 3, above its equals. If every order is greater,
  // the view goes to the bottom.
  for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i)
    if (nodes_[static_cast<std::size_t>(i)].order <= effective) {
      at = i + 1;
      break;
    }
  nodes_.insert(nodes_.begin() + at, ViewNode{effective, view});
  if (at == static_cast<int>(nodes_.size()) - 1) {
    Apply(Refresh::Short);
    return;
  }
  Engine::Log::Info(
      "Ordered Views: You added new View with low order and call hide. Your order: " +
      std::to_string(effective) + " < top order: " + std::to_string(nodes_.back().order));
  // The visible group has not changed, so only the newcomer is told.
  view->OnVisibilityChanged(false);
}

void OrderedViewsManager::RemoveView(IOrderedView* view) {
  if (!view) {
    Engine::Log::Error("Ordered Views: You trying remove is NULL view");
    return;
  }
  if (const int found = FindFromTop(view); found >= 0) RemoveAt(found);
}

void OrderedViewsManager::RemoveAt(int index) {
  const bool was_top = index == static_cast<int>(nodes_.size()) - 1;
  nodes_.erase(nodes_.begin() + index);
  // Removing a node below the last one changes nothing on screen, so no callbacks are sent.
  if (was_top && !nodes_.empty()) Apply(Refresh::Short);
}

void OrderedViewsManager::SetVisibility(bool visible) {
  if (visible == global_visible_) return;
  global_visible_ = visible;
  Apply(Refresh::Full);
}

void OrderedViewsManager::Apply(Refresh form) {
  if (nodes_.empty()) return;
  const int top_order = nodes_.back().order;
  bool below_top = false;
  // With orders 1, 3, 5, 5 the short form shows both 5s, hides 3 and stops at 1, which was hidden
  // already. While the global switch is off, the walk goes through the whole stack.
  for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) {
    const ViewNode node = nodes_[static_cast<std::size_t>(i)];
    // The short form ends after the group just below the top one, the one visible before.
    if (form == Refresh::Short && global_visible_ && below_top && node.order != nodes_[static_cast<std::size_t>(i) + 1].order)
      return;
    if (node.order != top_order) below_top = true;
    try {
      node.value->OnVisibilityChanged(global_visible_ && node.order == top_order);
    } catch (const std::exception& e) {
      LogException(e, "Ordered View");
      // A view that throws is dropped. If it was the last node, RemoveAt starts a new short pass
      // for the next top, and this pass ends because the stack has changed.
      RemoveAt(i);
      return;
    }
  }
}

}  // namespace TOLM
