/*
 * Registers itself with ExternalLinksManager as a raw pointer and turns the manager's Show calls
 * into one of two scene events.
 */
#include "services/ExternalLinkComponent.h"

#include "services/ExternalLinksManager.h"

namespace TOLM {

void ExternalLinkComponent::CreateLink() {
  ExternalLinksManager::AddLink(this);
}

void ExternalLinkComponent::DestroyLink() {
  ExternalLinksManager::DeleteLink(this);
}

void ExternalLinkComponent::Show(bool param) {
  if (param)
    OnExternalLinkShow.Invoke();
  else
    OnExternalLinkHide.Invoke();
}

}  // namespace TOLM
