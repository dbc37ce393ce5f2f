/*
 * Draws the engine's overlay widgets with Dear ImGui, inside one invisible window that covers the
 * drawable. OnBeginFrame() opens that window, Draw(), Open() and Close() fill it, OnEndFrame()
 * turns it into draw data and Render() paints that. Widgets are placed by their local rectangles,
 * and their new values are returned to the caller. Widget ids and remembered scroll positions are
 * numbered by call order within a frame, so the calls should keep the same order from frame to
 * frame.
 */
#include "engine/backend/sdl/ImGuiOverlay.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <filesystem>

#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>

#include "engine/log/Log.h"

namespace Engine {
namespace {

// Used when a widget asks for a size of zero or less.
constexpr float kDefaultFontPixels = 18;
constexpr float kLineSpacing = 1.15f;  // line height over font size
// Pairs of first and last character, ended by a zero.
constexpr ImWchar kGreek[] = {0x0370, 0x03FF, 0};

// Colours the overlay's global colour tints.
constexpr ImGuiCol kTinted[] = {
    ImGuiCol_Text,
    ImGuiCol_Button,
    ImGuiCol_ButtonHovered,
    ImGuiCol_ButtonActive,
    ImGuiCol_FrameBg,
    ImGuiCol_FrameBgHovered,
    ImGuiCol_FrameBgActive,
    ImGuiCol_SliderGrab,
    ImGuiCol_SliderGrabActive,
    ImGuiCol_Border,
    ImGuiCol_ScrollbarBg,
    ImGuiCol_ScrollbarGrab,
    ImGuiCol_ScrollbarGrabHovered,
    ImGuiCol_ScrollbarGrabActive,
};

// The window behind the widgets must not be seen, moved, scrolled by the wheel or raised above
// others when clicked.
constexpr ImGuiWindowFlags kScreenFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing |
    ImGuiWindowFlags_NoScrollWithMouse;

// Neutral greys, so the overlay's global colour shows as that colour.
void ApplyStyle(ImGuiStyle& style) {
  ImGui::StyleColorsDark(&style);
  style.FrameRounding = style.GrabRounding = style.ChildRounding = 4;
  const struct {
    ImGuiCol colour;
    ImVec4 value;
  } greys[] = {
      {ImGuiCol_WindowBg, {0.12f, 0.12f, 0.12f, 0.9f}},
      {ImGuiCol_Button, {0.42f, 0.42f, 0.42f, 0.95f}},
      {ImGuiCol_ButtonHovered, {0.52f, 0.52f, 0.52f, 1}},
      {ImGuiCol_ButtonActive, {0.62f, 0.62f, 0.62f, 1}},
      {ImGuiCol_FrameBg, {0.28f, 0.28f, 0.28f, 0.9f}},
      {ImGuiCol_FrameBgHovered, {0.34f, 0.34f, 0.34f, 0.9f}},
      {ImGuiCol_FrameBgActive, {0.4f, 0.4f, 0.4f, 0.9f}},
      {ImGuiCol_SliderGrab, {0.8f, 0.8f, 0.8f, 1}},
      {ImGuiCol_SliderGrabActive, {1, 1, 1, 1}},
  };
  // Only these entries change; the others keep the dark theme's colours.
  for (const auto& grey : greys) style.Colors[grey.colour] = grey.value;
}

// Multiplies channel by channel, alpha included: a grey of 0.42 under a tint of 0.5 gives 0.21.
ImVec4 Times(ImVec4 c, Color tint) {
  return {c.x * tint.r, c.y * tint.g, c.z * tint.b, c.w * tint.a};
}

float FontPixels(float asked) {
  return asked > 0 ? asked : kDefaultFontPixels;
}

// nullptr when the file is missing (the atlas would stop the program on it).
ImFont* AddFont(const std::string& file, float pixels, const ImWchar* ranges) {
  if (file.empty() || !std::filesystem::exists(file)) return nullptr;
  return ImGui::GetIO().Fonts->AddFontFromFileTTF(file.c_str(), pixels, nullptr, ranges);
}

}  // namespace

ImGuiOverlay::ImGuiOverlay(SdlWindow& window, const FontFiles& fonts)
    : window_(window), images_(window.Renderer()) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Null names keep Dear ImGui from writing its settings and log files.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  ImGuiStyle& style = ImGui::GetStyle();
  ApplyStyle(style);
  // Taken after the style is set and before any tint is pushed, so these stay the untinted colours
  // that Tinted() starts from.
  std::copy(std::begin(style.Colors), std::end(style.Colors), base_colours_.begin());
  LoadFonts(fonts);
  ImGui_ImplSDL2_InitForSDLRenderer(window.Window());
  ImGui_ImplSDLRenderer_Init(window.Renderer());
}

ImGuiOverlay::~ImGuiOverlay() {
  if (in_frame_) ImGui::EndFrame();
  // The backends go before the context, since they keep their state in it.
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

void ImGuiOverlay::LoadFonts(const FontFiles& fonts) {
  ImGuiIO& io = ImGui::GetIO();
  ImFontGlyphRangesBuilder ranges;
  ranges.AddRanges(io.Fonts->GetGlyphRangesCyrillic());  // with Latin
  ranges.AddRanges(kGreek);
  // The atlas keeps only a pointer to the ranges and reads them when it is built, so they live in
  // a member rather than in a local.
  ranges.BuildRanges(&glyph_ranges_);
  regular_ = AddFont(fonts.latin.regular, kFontPixels, glyph_ranges_.Data);
  if (!regular_) {
    Log::Warning("The overlay font " + fonts.latin.regular + " is missing: using a plain one");
    regular_ = io.Fonts->AddFontDefault();
  }
  bold_ = AddFont(fonts.latin.bold, kFontPixels, glyph_ranges_.Data);
  // Without a bold file, bold text is drawn in the regular font, so bold_ can be used without a
  // check.
  if (!bold_) bold_ = regular_;
  io.FontDefault = regular_;
}

// The backend gets the event first. The position is then kept separately in drawable pixels, for
// OnBeginFrame() to hand over. A lifted finger leaves it where it was, so the release still falls
// on the widget that was touched.
void ImGuiOverlay::ProcessEvent(const SDL_Event& event) {
  ImGui_ImplSDL2_ProcessEvent(&event);
  switch (event.type) {
    case SDL_MOUSEMOTION: {
      const SDL_FPoint p = window_.FromWindow(event.motion.x, event.motion.y);
      pointer_ = ImVec2(p.x, p.y);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_FPoint p = window_.FromWindow(event.button.x, event.button.y);
      pointer_ = ImVec2(p.x, p.y);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION: {
      const SDL_FPoint p = window_.FromTouch(event.tfinger.x, event.tfinger.y);
      pointer_ = ImVec2(p.x, p.y);
      break;
    }
    case SDL_WINDOWEVENT:
      // With the mouse outside the window nothing should stay highlighted.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) pointer_.reset();
      break;
    default:
      break;
  }
}

void ImGuiOverlay::OnBeginFrame() {
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGuiIO& io = ImGui::GetIO();
  // Catch-up updates can share one tick of a coarse clock (a browser's), and Dear ImGui insists
  // on time passing between frames.
  io.DeltaTime = std::max(io.DeltaTime, 1e-5f);
  // The first frame made the font texture: the atlas's own copies of its pixels (about 10 MB)
  // are not needed again, and are built anew should the texture ever be made again.
  io.Fonts->ClearTexData();
  // The platform backend works in window coordinates; the overlay works in drawable pixels.
  const SDL_Point size = window_.DrawableSize();
  // These values must be set after the platform backend's NewFrame, which writes its own, and
  // before ImGui::NewFrame, which reads them.
  io.DisplaySize = ImVec2(static_cast<float>(size.x), static_cast<float>(size.y));
  io.DisplayFramebufferScale = ImVec2(1, 1);
  // Dear ImGui takes -FLT_MAX as having no mouse position.
  io.MousePos = pointer_.value_or(ImVec2(-FLT_MAX, -FLT_MAX));
  ImGui::NewFrame();
  in_frame_ = true;
  // Counting restarts with the frame, so the same sequence of calls gets the same ids and scroll
  // slots again.
  next_id_ = 0;
  scroll_index_ = 0;
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(io.DisplaySize);
  // Begin() takes the padding and border while they are pushed. Popping them right after it leaves
  // the normal style for the containers opened inside.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::Begin("##overlay", nullptr, kScreenFlags);
  ImGui::PopStyleVar(2);
}

void ImGuiOverlay::OnEndFrame() {
  // Without an open frame there is no window to end, and drawn_ stays as it was.
  if (!in_frame_) return;
  ImGui::End();
  ImGui::Render();
  in_frame_ = false;
  drawn_ = true;
}

// Paints the last finished frame, so call it after OnEndFrame() and before the next
// OnBeginFrame(). Before the first finished frame it does nothing.
void ImGuiOverlay::Render() {
  if (drawn_) ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

// The fourth widget of a frame, labelled "OK", gets "OK##3". Dear ImGui matches a press with its
// release by this id, so a changed call order can break a click or a drag halfway. The pointer is
// into id_ and holds only until the next call.
const char* ImGuiOverlay::Id(std::string_view label) {
  // "##n" keeps the label as shown and makes widgets with equal labels distinct.
  id_.assign(label);
  id_ += "##";
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, next_id_++).ptr;
  id_.append(digits, end);
  return id_.c_str();
}

ImVec4 ImGuiOverlay::Tinted(ImGuiCol colour, Color tint) const {
  return Times(base_colours_[static_cast<std::size_t>(colour)], tint);
}

// Returns how many colours the caller has to pop, which is 0 for white, where nothing is pushed.
// Tints start from the base colours, so a tint pushed inside a tinted container replaces the outer
// one instead of multiplying with it.
int ImGuiOverlay::PushTint(Color tint) {
  if (tint == Color::White()) return 0;
  for (ImGuiCol colour : kTinted) ImGui::PushStyleColor(colour, Tinted(colour, tint));
  return static_cast<int>(std::size(kTinted));
}

// The position counts from the content of the window or child now open, so widgets in a scroll
// view move with it. Text is scaled from the size loaded into the atlas: asking for twice
// kFontPixels gives a scale of 2.
void ImGuiOverlay::PlaceNext(const OverlayWidget& widget) {
  ImGui::SetCursorPos(ImVec2(widget.local.x, widget.local.y));
  ImGui::SetWindowFontScale(FontPixels(widget.font_size) / kFontPixels);
}

float ImGuiOverlay::Draw(const OverlayWidget& widget) {
  // Outside a frame the value comes back unchanged, so a toggle or slider keeps its state.
  if (!in_frame_) return widget.value;
  PlaceNext(widget);
  switch (widget.kind) {
    case OverlayWidgetKind::Button:
    case OverlayWidgetKind::Toggle:
      return Pressable(widget);
    case OverlayWidgetKind::Slider:
      return Slider(widget);
    case OverlayWidgetKind::Label:
      Label(widget);
      return 0;
    case OverlayWidgetKind::Box:
      Box(widget);
      return 0;
    case OverlayWidgetKind::Image:
      Image(widget);
      return 0;
    default:
      return 0;
  }
}

float ImGuiOverlay::Pressable(const OverlayWidget& widget) {
  const bool toggle = widget.kind == OverlayWidgetKind::Toggle;
  const bool on = toggle && widget.value != 0;
  int pushed = PushTint(widget.color);
  // A toggle that is on rests in the pressed colour. This push goes on top of the tint's and is
  // counted with it for the pop below.
  if (on) {
    ImGui::PushStyleColor(ImGuiCol_Button, Tinted(ImGuiCol_ButtonActive, widget.color));
    ++pushed;
  }
  const bool pressed =
      ImGui::Button(Id(widget.text), ImVec2(widget.local.width, widget.local.height));
  ImGui::PopStyleColor(pushed);
  if (!toggle) return pressed ? 1.0f : 0.0f;
  // A press flips the state: on and pressed gives 0, off and pressed gives 1, and without a press
  // the value stays.
  return on != pressed ? 1.0f : 0.0f;
}

float ImGuiOverlay::Slider(const OverlayWidget& widget) {
  const int pushed = PushTint(widget.color);
  const float text = ImGui::GetFontSize();
  // A slider is as high as its text plus the padding above and below, so the padding fills up the
  // asked height: for 30 with 18-pixel text it is 6, and 18 + 6 + 6 = 30. If the text is taller
  // than the widget, the padding stops at 0.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      ImVec2(4, std::max(0.0f, (widget.local.height - text) / 2)));
  ImGui::PushStyleVar(ImGuiStyleVar_GrabMinSize, std::max(10.0f, widget.local.height / 2));
  ImGui::SetNextItemWidth(widget.local.width);
  float value = widget.value;
  // The empty format hides the number normally written on the slider.
  ImGui::SliderFloat(Id(""), &value, widget.min, widget.max, "");
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor(pushed);
  return value;
}

// Draws one line's worth of text from the pen, wrapping between words, and leaves the pen after
// the last word so that the next segment carries on there. With left 0, right 100 and the pen at
// 70, a word 40 wide would end at 110, so it moves to the next line.
void ImGuiOverlay::DrawWrapped(ImFont* font, float size, ImU32 colour, std::string_view text,
                               float left, float right, ImVec2& pen) const {
  ImDrawList* draw = ImGui::GetWindowDrawList();
  std::size_t at = 0;
  while (at < text.size()) {
    // One word with the spaces after it.
    std::size_t end = text.find_first_of(' ', at);
    // The end always lies beyond the start, even when the text begins with spaces, so the loop
    // advances.
    end = end == std::string_view::npos ? text.size() : text.find_first_not_of(' ', end);
    if (end == std::string_view::npos) end = text.size();
    const char* begin = text.data() + at;
    const char* stop = text.data() + end;
    const float width = font->CalcTextSizeA(size, FLT_MAX, 0, begin, stop).x;
    // The second test keeps a word wider than the whole line from wrapping forever downwards: at
    // the left edge it is drawn as it is and runs past the right.
    if (pen.x + width > right && pen.x > left) {
      pen.x = left;
      pen.y += size * kLineSpacing;
    }
    draw->AddText(font, size, pen, colour, begin, stop);
    pen.x += width;
    at = end;
  }
}

void ImGuiOverlay::Label(const OverlayWidget& widget) {
  const ImVec2 min = ImGui::GetCursorScreenPos();
  const ImVec2 max(min.x + widget.local.width, min.y + widget.local.height);
  const float size = FontPixels(widget.font_size);
  ImDrawList* draw = ImGui::GetWindowDrawList();
  // Text that does not fit is cut at the widget's edge, and also at that of an enclosing
  // container.
  draw->PushClipRect(min, max, true);
  // Segments are offsets into plain_, so it must not change while the loop below reads views of
  // it.
  RichText::Parse(widget.text, true, plain_, segments_);
  ImVec2 pen = min;
  for (const TextSegment& segment : segments_) {
    const Color c = segment.color;
    // A colour given in the markup replaces the normal text colour; the widget's tint applies to
    // both.
    const ImVec4 colour =
        segment.colored ? ImVec4(c.r, c.g, c.b, c.a) : base_colours_[ImGuiCol_Text];
    const ImU32 packed = ImGui::ColorConvertFloat4ToU32(Times(colour, widget.color));
    std::string_view rest = std::string_view(plain_).substr(segment.offset, segment.length);
    // Splits at line breaks. The pen goes back to the left edge only at a break, so segments on
    // the same line join up. At 20 pixels a break moves it down 23.
    while (true) {
      const std::size_t end = rest.find('\n');
      DrawWrapped(segment.bold ? bold_ : regular_, size, packed, rest.substr(0, end), min.x, max.x,
                  pen);
      if (end == std::string_view::npos) break;
      pen = ImVec2(min.x, pen.y + size * kLineSpacing);
      rest.remove_prefix(end + 1);
    }
  }
  draw->PopClipRect();
}

void ImGuiOverlay::Box(const OverlayWidget& widget) {
  const ImVec2 min = ImGui::GetCursorScreenPos();
  const ImVec2 max(min.x + widget.local.width, min.y + widget.local.height);
  const ImGuiStyle& style = ImGui::GetStyle();
  ImDrawList* draw = ImGui::GetWindowDrawList();
  // Shapes added to the draw list take explicit colours, so the tint is applied here rather than
  // pushed.
  auto colour = [&](ImGuiCol c) { return ImGui::ColorConvertFloat4ToU32(Tinted(c, widget.color)); };
  draw->AddRectFilled(min, max, colour(ImGuiCol_WindowBg), style.FrameRounding);
  draw->AddRect(min, max, colour(ImGuiCol_Border), style.FrameRounding);
  const float size = FontPixels(widget.font_size);
  const char* begin = widget.text.data();
  const char* end = begin + widget.text.size();
  const float width = regular_->CalcTextSizeA(size, FLT_MAX, 0, begin, end).x;
  draw->PushClipRect(min, max, true);
  // Centred between the edges: from 10 to 110, a text 40 wide starts at 40. A text wider than the
  // box starts left of it and is clipped on both sides.
  draw->AddText(regular_, size, ImVec2((min.x + max.x - width) / 2, min.y + style.FramePadding.y),
                colour(ImGuiCol_Text), begin, end);
  draw->PopClipRect();
}

void ImGuiOverlay::Image(const OverlayWidget& widget) {
  // Rounded to the nearest whole pixel; a size that rounds to zero draws nothing.
  const SDL_Point size{static_cast<int>(widget.local.width + 0.5f),
                       static_cast<int>(widget.local.height + 0.5f)};
  if (size.x <= 0 || size.y <= 0) return;
  const std::optional<TextureCache::Sprite> sprite = images_.Get(widget.texture, size);
  if (!sprite || !sprite->texture) return;
  int width = 0, height = 0;
  if (SDL_QueryTexture(sprite->texture, nullptr, nullptr, &width, &height) != 0 || width <= 0 ||
      height <= 0)
    return;
  const SDL_Rect& src = sprite->source;
  // The sprite may be only part of its texture, so its source rectangle becomes fractions of the
  // whole: x 64 and width 128 in a texture 256 wide run from 0.25 to 0.75.
  const ImVec2 uv0(static_cast<float>(src.x) / static_cast<float>(width),
                   static_cast<float>(src.y) / static_cast<float>(height));
  const ImVec2 uv1(static_cast<float>(src.x + src.w) / static_cast<float>(width),
                   static_cast<float>(src.y + src.h) / static_cast<float>(height));
  const ImVec2 min = ImGui::GetCursorScreenPos();
  const ImVec2 max(min.x + widget.local.width, min.y + widget.local.height);
  const Color c = widget.color;
  ImGui::GetWindowDrawList()->AddImage(static_cast<ImTextureID>(sprite->texture), min, max, uv0,
                                       uv1, ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a}));
}

// Runs inside the open child and decides who moved the view. If the last answer was 40 and the
// caller passes 40 again, a wheel move to 60 is answered with 60; if the caller passes 0, the view
// goes to 0.
Vector2 ImGuiOverlay::SyncScroll(const OverlayWidget& view) {
  const std::size_t index = scroll_index_++;
  // A new slot starts at -1, which no ordinary position equals, so the caller's first position is
  // applied.
  if (scrolls_.size() <= index) scrolls_.resize(index + 1, Vector2{-1, -1});
  Vector2 now{ImGui::GetScrollX(), ImGui::GetScrollY()};
  // A position other than the one answered last frame was set by the caller: it wins over
  // the wheel and the scroll bar.
  if (view.scroll != scrolls_[index]) {
    ImGui::SetScrollX(view.scroll.x);
    ImGui::SetScrollY(view.scroll.y);
    now = view.scroll;
  }
  scrolls_[index] = now;
  return now;
}

Vector2 ImGuiOverlay::Open(const OverlayWidget& container) {
  // Nothing is pushed here, and Close() also returns early outside a frame, so the pairs stay
  // balanced.
  if (!in_frame_) return container.scroll;
  ImGui::SetCursorPos(ImVec2(container.local.x, container.local.y));
  ImGui::SetWindowFontScale(1);  // a child's text scales with its parent's
  const bool scrolls = container.kind == OverlayWidgetKind::ScrollView;
  const bool titled = !scrolls && !container.text.empty();
  // These colours stay pushed until Close(), so they also reach the widgets inside.
  int pushed = PushTint(container.color);
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoSavedSettings;
  if (scrolls) {
    // The child cannot work out its scroll range from the widgets' own layout as the caller means
    // it, so the content size is given before it opens.
    ImGui::SetNextWindowContentSize(ImVec2(container.content_size.x, container.content_size.y));
    flags |= ImGuiWindowFlags_NoBackground;
    if (container.content_size.x > container.local.width)
      flags |= ImGuiWindowFlags_HorizontalScrollbar;
  } else {
    flags |= ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
    if (titled) {
      ImGui::PushStyleColor(ImGuiCol_ChildBg, Tinted(ImGuiCol_WindowBg, container.color));
      ++pushed;
    } else {
      flags |= ImGuiWindowFlags_NoBackground;
    }
  }
  ImGui::BeginChild(Id(""), ImVec2(container.local.width, container.local.height), titled, flags);
  // One entry per open child, so nested containers pop their own number of colours.
  pushed_.push_back(pushed);
  if (titled) {
    const ImVec2 corner = ImGui::GetWindowPos();
    const float width =
        ImGui::CalcTextSize(container.text.data(), container.text.data() + container.text.size()).x;
    ImGui::GetWindowDrawList()->AddText(
        ImVec2(corner.x + (container.local.width - width) / 2, corner.y + 4),
        ImGui::GetColorU32(ImGuiCol_Text), container.text.data(),
        container.text.data() + container.text.size());
  }
  return scrolls ? SyncScroll(container) : Vector2{};
}

// Ends the container opened last, so containers must close in the reverse order of opening. A call
// with none open is ignored.
void ImGuiOverlay::Close(OverlayWidgetKind) {
  if (!in_frame_ || pushed_.empty()) return;
  ImGui::EndChild();
  ImGui::PopStyleColor(pushed_.back());
  pushed_.pop_back();
}

}  // namespace Engine
