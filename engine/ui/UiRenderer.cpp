/*
 * Turns the UI into draw commands by walking the element tree of the root canvases.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRegistry.h"

namespace Engine {

void UiRenderer::Build(DrawList& list) {
  UiLayout::Update();
  auto draw = [&list](RectTransform& element, const ElementFrame& frame) {
    Graphic* graphic = element.Parts().graphic;
    // The two opacities multiply, so 0.5 from the groups and 0 from the graphic give 0 and nothing
    // is added.
    if (graphic && frame.alpha * graphic->RenderAlpha() > 0) graphic->Populate(list, frame);
  };
  for (Canvas* canvas : World::Current().Service<UiRegistry>().SortedRootCanvases())
    if (RectTransform* root = canvas->Element()) WalkElements(*root, ElementFrame{}, draw);
}

}  // namespace Engine
