#pragma once
#include <nlohmann/json_fwd.hpp>

// Adds "progress" to the run report: the stored kilocalories ("kkal"), the stored stars of every
// level by name ("stars"), the finished games ("games_played") and what the autoplayer did
// ("autoplay": "levels_played", "finished", plus "skipped", "kkal_added" and "failure" when it
// ran).
void AddProgressReport(nlohmann::json& report);
