#pragma once
#include <memory>
#include <vector>

#include "foundation/IOrderedView.h"
#include "services/IExternalLinkView.h"

namespace TOLM {

// Puts link views into the ordered views, so only the top one shows.
class ExternalLinksManager {
 public:
  static constexpr int kStaticOrder = -1000;

  // The ordered view standing for one link view.
  class ExternalLinkOrderedView : public IOrderedView {
   public:
    explicit ExternalLinkOrderedView(IExternalLinkView* linked) : view(linked) {}
    void OnVisibilityChanged(bool visible) override { view->Show(visible); }
    IExternalLinkView* view;
  };

  static void AddLink(IExternalLinkView* view);
  static void DeleteLink(IExternalLinkView* view);

  static void Reset();

 private:
  static ExternalLinkOrderedView* Find(const IExternalLinkView* view);
  static std::vector<std::unique_ptr<ExternalLinkOrderedView>> links_;
};

}  // namespace TOLM
