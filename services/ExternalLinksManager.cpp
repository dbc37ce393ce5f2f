/*
 * Wraps each link view in an ordered view and passes visibility changes on to the link. links_
 * owns the wrappers but not the link views, so a view has to be taken out with DeleteLink before
 * it is destroyed.
 */
#include "services/ExternalLinksManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/runtime/RunState.h"
#include "foundation/OrderedViewsManager.h"

namespace TOLM {

std::vector<std::unique_ptr<ExternalLinksManager::ExternalLinkOrderedView>>
    ExternalLinksManager::links_;

void ExternalLinksManager::AddLink(IExternalLinkView* view) {
  if (!view) {
    Engine::Log::Error("ExternalLink Views: You trying add is NULL");
    return;
  }
  // A view added again reuses its wrapper, so links_ holds at most one for each view.
  ExternalLinkOrderedView* wrapper = Find(view);
  if (!wrapper)
    wrapper = links_.emplace_back(std::make_unique<ExternalLinkOrderedView>(view)).get();
  OrderedViewsManager::AddView(wrapper, view->IsStatic() ? kStaticOrder : 0);
}

void ExternalLinksManager::DeleteLink(IExternalLinkView* view) {
  if (!view) {
    Engine::Log::Error("ExternalLink Views: You trying delete is NULL");
    return;
  }
  ExternalLinkOrderedView* wrapper = Find(view);
  if (!wrapper) return;
  // Must precede the erase, which frees the wrapper; afterwards the pointer would dangle. Reset
  // keeps the same order.
  OrderedViewsManager::RemoveView(wrapper);
  std::erase_if(links_, [&](const auto& link) { return link.get() == wrapper; });
}

void ExternalLinksManager::Reset() {
  for (const auto& link : links_) OrderedViewsManager::RemoveView(link.get());
  links_.clear();
}

ExternalLinksManager::ExternalLinkOrderedView* ExternalLinksManager::Find(
    const IExternalLinkView* view) {
  for (const auto& link : links_)
    if (link->view == view) return link.get();
  return nullptr;
}

namespace {

const Engine::RunState::Registration kReset{Engine::RunLayer::Services, "ExternalLinksManager",
                                            &ExternalLinksManager::Reset};

}  // namespace

}  // namespace TOLM
