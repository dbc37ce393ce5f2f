/*
 * Lets a start-up initialiser continue, or stops it by exception.
 */
#include "foundation/AwakeStatic.h"

namespace TOLM {

bool AwakeStatic::enabled = true;

void AwakeStatic::Done(const std::type_info&) {
  if (!enabled) throw SkipAwakeStatic();
}

}  // namespace TOLM
