/*
 * Builds the fade screen in code and registers the builder under the path that ServiceFade names.
 * The builder makes a full-size root with a canvas group and a black image, hangs an inactive
 * loading label below it and hands back the root. Registration passes only the function's address,
 * so nothing is built at that point.
 */
#include "foundation/FoundationTemplates.h"

#include "engine/content/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ServiceFade.h"

namespace TOLM {
namespace {

// Anchors on opposite corners with a zero size delta make the rectangle follow its parent's size.
// The unchecked cast needs an object created with a RectTransform.
Engine::RectTransform& Stretch(Engine::SceneObject& object) {
  auto& rect = static_cast<Engine::RectTransform&>(object.GetTransform());
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
  return rect;
}

// A black full-screen panel that swallows presses, with "…" as its loading display.
Engine::SceneObject& BuildFadeScreen(Engine::Transform* parent) {
  auto& root = Engine::SceneObject::CreateWith<Engine::RectTransform>("FadeScreen", parent);
  Stretch(root);
  root.AddComponent<Engine::CanvasGroup>().alpha = 0;  // starts hidden
  auto& background = root.AddComponent<Engine::Image>();
  background.color = Engine::Color::Black();
  auto& loading = Engine::SceneObject::CreateWith<Engine::RectTransform>("Loading", &root.GetTransform());
  auto& rect = static_cast<Engine::RectTransform&>(loading.GetTransform());
  // Both anchors share one corner, so the size delta is the label's whole size, 240 by 120.
  rect.SetAnchors({1, 0}, {1, 0});
  rect.SetSizeDelta({240, 120});
  rect.SetAnchoredPosition({-140, 80});
  auto& text = loading.AddComponent<Engine::Text>();
  text.SetText("• • •");
  text.SetFontSize(64);
  text.SetBold(true);
  text.color = Engine::Color::Hex(0xFFD23F);
  loading.SetActive(false);
  // Added last, when the group, the image and the label already exist.
  root.AddComponent<ServiceFade>();
  return root;
}

}  // namespace

void RegisterFoundationTemplates() {
  Engine::Resources::RegisterTemplate(ServiceFade::kTemplatePath, &BuildFadeScreen);
}

}  // namespace TOLM
