#pragma once
#include <string_view>

// Every key of the text tables that the game and the maker's layer under it ask for, with the
// English text (also the default when a table lacks the key). Every language's table must hold
// every key.
struct TextKey {
  std::string_view key;
  std::string_view english;
};

inline constexpr TextKey kTextKeys[] = {
    {"language.name", "English"},
    {"pause.title", "Pause"},
    {"pause.resume", "Resume"},
    {"pause.map", "Map"},
    {"pause.settings", "Settings"},
    {"settings.title", "Settings"},
    {"settings.sound", "Sound"},
    {"settings.music", "Music"},
    {"settings.vibration", "Vibration"},
    {"settings.language", "Language"},
    {"quit.question", "Do you want to leave the game?"},
    {"quit.yes", "Yes"},
    {"quit.no", "No"},
    {"common.ok", "OK"},
    {"common.cancel", "Cancel"},
    {"loading.message", "Loading..."},
    {"download.message", "Downloading new things for you..."},
    {"network.connect", "Please connect to the internet to go on."},
    {"network.mobile_data", "Download over mobile data?"},
    {"network.offline", "No internet connection"},
    {"update.title", "New version"},
    {"update.message", "A new version of Flumo is ready. Please update!"},
    {"update.required", "Please update Flumo to keep playing."},
    {"update.button", "Update"},
    {"notification.title", "Flumo misses you!"},
    {"notification.message", "Come back and exercise with Flumo today!"},
    {"rateme.rate", "Rate"},
    {"rateme.later", "Later"},
    {"end.kkal", "kcal"},
};

// The English text of a key; the key itself when it is not listed.
constexpr std::string_view EnglishText(std::string_view key) {
  for (const TextKey& entry : kTextKeys)
    if (entry.key == key) return entry.english;
  return key;
}
