/*
 * Writes the open panels and the quit flag into the report, replacing values already under those
 * keys.
 */
#include "ui/PanelsReport.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "ui/DialoguePanel.h"

namespace TOLM {

void AddPanelsReport(nlohmann::json& report) {
  report["panels"] = DialoguePanel::OpenPanelNames();
  report["quit_requested"] = Engine::Application::IsQuitRequested();
}

}  // namespace TOLM
