#pragma once
#include <filesystem>
#include <string>

// Checks on the places a run writes to, made before the run starts so that a long run does not
// end in a file it cannot write. Each returns one line for the player, or empty when all is well.

// Makes the data folder (and its parents, as saving would) and checks that it can be written.
std::string PrepareDataFolder(const std::filesystem::path& folder);
// The folder `file` goes into must already exist: an output option never makes folders.
std::string CheckOutputFolder(const std::string& option, const std::filesystem::path& file);
