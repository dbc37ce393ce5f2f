/*
 * Passes the component's URL to ExternalUrl::Open when it is clicked.
 */
#include "services/ui/OpenURL.h"

#include "services/ExternalUrl.h"

namespace TOLM {

void OpenURL::Click(const Engine::PointerEventData&) {
  ExternalUrl::Open(URL);
}

}  // namespace TOLM
