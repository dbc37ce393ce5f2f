/*
 * Gives fuzz targets a temporary assets folder and writes their input into it as files. The folder
 * is created once per process, but each UseScratchAssets call, and so each WriteAsset, sets it as
 * the resources root again.
 */
#include "fuzz/support/FuzzInput.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/content/Resources.h"
#include "engine/log/Log.h"

namespace Fuzz {
namespace {

std::filesystem::path g_root;

void RemoveRoot() {
  // The error_code overload reports failure without throwing, which matters in an exit handler.
  std::error_code ignored;
  std::filesystem::remove_all(g_root, ignored);
}

std::filesystem::path MakeRoot() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/flumo-fuzz-XXXXXX";
  // mkdtemp replaces the X's in place, so the pattern must be a writable string.
  if (!::mkdtemp(pattern.data())) std::abort();
  g_root = pattern;
  std::atexit(&RemoveRoot);
  return g_root;
}

}  // namespace

void MuteLog() {
  Engine::Log::SetStderrEnabled(false);
}

const std::filesystem::path& UseScratchAssets() {
  static const std::filesystem::path root = MakeRoot();
  Engine::Resources::SetRoot(root);
  return root;
}

std::filesystem::path WriteAsset(std::string_view relative, std::string_view bytes) {
  const std::filesystem::path file = UseScratchAssets() / relative;
  std::filesystem::create_directories(file.parent_path());
  // A new file each time: truncating one in place makes ext4 flush it, a hundred times slower.
  std::filesystem::remove(file);
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing before the return lets the caller read the complete file at once.
  if (!out.flush()) std::abort();
  return file;
}

}  // namespace Fuzz
