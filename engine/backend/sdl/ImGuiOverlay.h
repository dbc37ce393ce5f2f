#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <imgui.h>

#include "engine/backend/sdl/FontFiles.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/overlay/Overlay.h"
#include "engine/ui/RichText.h"

namespace Engine {

// The overlay drawn with Dear ImGui over the game. Widgets sit where the caller's rects say (one
// borderless window covers the screen; areas and scroll views are child windows), in drawable
// pixels, so the overlay is as sharp and as large on high-DPI screens as the game.
class ImGuiOverlay : public Overlay {
 public:
  ImGuiOverlay(SdlWindow& window, const FontFiles& fonts);
  ~ImGuiOverlay() override;
  ImGuiOverlay(const ImGuiOverlay&) = delete;
  ImGuiOverlay& operator=(const ImGuiOverlay&) = delete;

  // Every SDL event passes through here before the game sees it.
  void ProcessEvent(const SDL_Event& event);
  // Paints the last finished overlay frame with the current render target.
  void Render();

 protected:
  float Draw(const OverlayWidget& widget) override;
  Vector2 Open(const OverlayWidget& container) override;
  void Close(OverlayWidgetKind kind) override;
  void OnBeginFrame() override;
  void OnEndFrame() override;

 private:
  static constexpr float kFontPixels = 32;  // the atlas size; widgets scale from it

  void LoadFonts(const FontFiles& fonts);
  void PlaceNext(const OverlayWidget& widget);
  const char* Id(std::string_view label);
  ImVec4 Tinted(ImGuiCol colour, Color tint) const;
  int PushTint(Color tint);
  float Pressable(const OverlayWidget& widget);
  float Slider(const OverlayWidget& widget);
  void Label(const OverlayWidget& widget);
  void Box(const OverlayWidget& widget);
  void Image(const OverlayWidget& widget);
  void DrawWrapped(ImFont* font, float size, ImU32 colour, std::string_view text, float left,
                   float right, ImVec2& pen) const;
  Vector2 SyncScroll(const OverlayWidget& view);

  SdlWindow& window_;
  // Its own, so that the world's drawing never lets go of a texture this frame's overlay uses.
  TextureCache images_;
  ImFont* regular_ = nullptr;
  ImFont* bold_ = nullptr;
  ImVector<ImWchar> glyph_ranges_;  // must outlive the font atlas build
  std::array<ImVec4, ImGuiCol_COUNT> base_colours_{};
  std::optional<ImVec2> pointer_;  // drawable pixels, top-left origin
  std::vector<int> pushed_;        // style colours pushed by each open container
  std::vector<Vector2> scrolls_;   // what each scroll view answered last frame, by order
  std::size_t scroll_index_ = 0;
  std::string plain_;
  std::vector<TextSegment> segments_;
  std::string id_;
  int next_id_ = 0;
  bool in_frame_ = false;
  bool drawn_ = false;
};

}  // namespace Engine
