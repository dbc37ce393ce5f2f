/*
 * A plain color value whose operations return new colors and can run at compile time. No operation
 * clamps, so keeping channels in range is up to the caller.
 */
#pragma once

namespace Engine {

// Linear RGBA in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // A t outside 0..1 extrapolates: from 0 to 1 with t = 2 gives 2.
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
  // The low byte of `bits` as a 0..1 channel.
  static constexpr float Channel(unsigned bits) { return static_cast<float>(bits & 0xFF) / 255.0f; }
  // From 0xRRGGBB.
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    // 0xFF8000 gives red 255/255 = 1, green 128/255, about 0.502, and blue 0; Channel masks off
    // the higher bits left by each shift.
    return {Channel(rgb >> 16), Channel(rgb >> 8), Channel(rgb), alpha};
  }

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace Engine
