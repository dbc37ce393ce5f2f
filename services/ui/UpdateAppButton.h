#pragma once
#include <string>

#include "ui/ButtonClickHandler.h"

namespace TOLM {

// A menu button shown only while the store offers a newer version; it opens the store.
class UpdateAppButton : public ButtonClickHandler {
 public:
  void Awake() override;
  void OnDestroy() override;

 protected:
  void OnButtonClick() override;

 private:
  void OnVersionChecked(std::string version);
};

}  // namespace TOLM
