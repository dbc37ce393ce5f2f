#pragma once

// The main menu: Flumo and the two age buttons that open the map.
struct MainMenu {
  static constexpr const char* kName = "MainMenu";
  static void Build();
};
