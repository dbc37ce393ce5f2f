#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/Resources.h"
#include "foundation/EditorTOLMSettings.h"
#include "foundation/IdentifierIOS.h"
#include "foundation/TOLMSettings.h"

namespace TOLM {

// An assets folder of the test's own, holding only the records it writes. Construct it after the
// runtime (which resets the resources root). On destruction the shipped assets and the records
// read from them come back.
class SettingsRecords {
 public:
  explicit SettingsRecords(const std::filesystem::path& data_dir) : root_(data_dir / "assets") {
    std::filesystem::create_directories(root_);
    Engine::Resources::SetRoot(root_);
    Reload();
  }
  ~SettingsRecords() {
    Engine::Resources::Reset();
    Reload();
  }

  // Writes `name`.json and reads every settings record again.
  void Write(const std::string& name, const std::string& json) {
    std::ofstream(root_ / (name + ".json")) << json;
    Reload();
  }

 private:
  static void Reload() {
    TOLMSettings::ReloadForTests();
    EditorTOLMSettings::ReloadForTests();
    IdentifierIOS::ReloadForTests();
  }

  std::filesystem::path root_;
};

}  // namespace TOLM
