/*
 * Holds calls in a static list that the agent's destruction runs and empties.
 */
#include "foundation/RunEnd.h"

namespace TOLM {

void RunEnd::Add(Engine::Delegate<void()> call) {
  CheckAgent();
  calls_ += std::move(call);
}

void RunEnd::OnAgentDestroy() {
  calls_.InvokeAndClear();
}

}  // namespace TOLM
