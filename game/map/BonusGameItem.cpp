/*
 * Raises the label-hiding flag, then runs the shared item set-up.
 */
#include "game/map/BonusGameItem.h"

void BonusGameItem::Start() {
  hideText = true;
  MapItem::Start();
}
