#pragma once
#include <string>

#include "ui/PointerClickBase.h"

namespace TOLM {

// A tap opens the address in the system's browser or store, once the address is checked.
class OpenURL : public PointerClickBase {
 public:
  std::string URL = "https://tolm.example";

 protected:
  void Click(const Engine::PointerEventData& pointer) override;
};

}  // namespace TOLM
