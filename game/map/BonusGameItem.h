#pragma once
#include "game/map/MapItem.h"

// The bonus gym: always open.
class BonusGameItem : public MapItem {
 public:
  void Start() override;
  bool ItemOpened() const override { return true; }
};
