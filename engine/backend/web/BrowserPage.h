#pragma once
#include <filesystem>
#include <string>

// What the game tells the page it runs in (app/web/index.html and its script).
namespace Engine::BrowserPage {

// Copies the data folder to the browser's lasting storage when the prefs were saved since the
// last call (the page also does so when it is hidden). Cheap when nothing was saved: call it
// once a frame.
void KeepSaves();
// Tells the page the name of the scene now active (it shows as Module.flumoScene).
void SceneShown(const std::string& name);
// The run has ended: the saves are kept, and the page reads the report file (empty: none) and shows
// the exit code.
void Finished(int exit_code, const std::filesystem::path& report);

}  // namespace Engine::BrowserPage
