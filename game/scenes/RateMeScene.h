#pragma once

// The rate-me dialogue as a scene of its own: Flumo beside a card with the spoken question, five
// stars (the last two count as a positive rating), the rate and close buttons.
struct RateMeScene {
  static constexpr const char* kName = "RateMeScene";
  static constexpr int kStars = 5;
  static constexpr int kFirstPositiveStar = 4;
  static void Build();
};
