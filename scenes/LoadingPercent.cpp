/*
 * Turns each progress report into percentage text, so 0.45 reads "45.0 %"; an object without a
 * text component ignores the report.
 */
#include "scenes/LoadingPercent.h"

#include "engine/core/SceneObject.h"
#include "engine/format/NumberText.h"
#include "engine/ui/Text.h"

namespace TOLM::SceneManagement {

void LoadingPercent::ShowProgress(float progress) {
  if (auto* text = GetComponent<Engine::Text>())
    text->SetText(Engine::NumberText::FormatPercent(progress));
}

}  // namespace TOLM::SceneManagement
