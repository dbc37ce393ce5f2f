#include "engine/content/PrefsStore.h"

#include <bit>
#include <cstdint>
#include <ctime>
#include <optional>
#include <system_error>

#include "engine/content/AtomicFile.h"
#include "engine/content/DataFolders.h"
#include "engine/content/PrefsFile.h"
#include "engine/content/TextFile.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.json";

struct State {
  std::optional<fs::path> folder;
  bool loaded = false;
  PrefsValues values;
  bool changed = false;
  bool write_blocked = false;  // an unusable file could not be moved aside
  int save_count = 0;
};

State state;

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

fs::path FreeAsideName(const fs::path& file) {
  const std::string base = file.string() + ".corrupt-" + UtcStamp();
  fs::path candidate = base;
  std::error_code error;
  for (int n = 2; fs::exists(fs::symlink_status(candidate, error)); ++n)
    candidate = base + "-" + std::to_string(n);
  return candidate;
}

void SetAside(const fs::path& file, const std::string& reason) {
  const fs::path aside = FreeAsideName(file);
  std::error_code error;
  fs::rename(file, aside, error);
  if (!error) {
    Log::Error("PrefsStore: " + reason + "; kept as " + aside.string() +
               ", starting with defaults");
    return;
  }
  state.write_blocked = true;
  Log::Error("PrefsStore: " + reason + "; it cannot be moved aside (" + error.message() +
             "), so it will not be saved over");
}

bool IsMissing(const fs::path& file) {
  std::error_code error;
  return fs::symlink_status(file, error).type() == fs::file_type::not_found;
}

void Load() {
  const fs::path file = PrefsStore::FilePath();
  std::string text;
  FileStatus status = TextFile::Read(file, text);
  if (!status && IsMissing(file)) return;
  if (status) status = PrefsFile::Parse(text, state.values);
  if (!status) SetAside(file, file.string() + " is unusable: " + status.Error());
}

State& Loaded() {
  if (!state.loaded) {
    state.loaded = true;
    Load();
  }
  return state;
}

bool SameValue(const PrefsValue& a, const PrefsValue& b) {
  // Bitwise for floats: -0 is not 0, and a NaN stays the NaN it was.
  if (std::holds_alternative<float>(a) && std::holds_alternative<float>(b))
    return std::bit_cast<std::uint32_t>(std::get<float>(a)) ==
           std::bit_cast<std::uint32_t>(std::get<float>(b));
  return a == b;
}

void Set(std::string_view key, PrefsValue value) {
  State& s = Loaded();
  const auto found = s.values.find(key);
  if (found != s.values.end() && SameValue(found->second, value)) return;
  s.values.insert_or_assign(std::string(key), std::move(value));
  s.changed = true;
}

template <class T>
const T* Find(std::string_view key) {
  const State& s = Loaded();
  const auto found = s.values.find(key);
  return found == s.values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

void PrefsStore::Open(fs::path folder) {
  state = State();
  state.folder = std::move(folder);
}

fs::path PrefsStore::FilePath() {
  if (!state.folder) state.folder = DataFolders::Data();
  return *state.folder / kFileName;
}

int PrefsStore::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float PrefsStore::GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void PrefsStore::SetInt(std::string_view key, int value) {
  Set(key, value);
}
void PrefsStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}
void PrefsStore::SetString(std::string_view key, std::string value) {
  Set(key, std::move(value));
}

const PrefsValues& PrefsStore::Values() {
  return Loaded().values;
}

bool PrefsStore::HasKey(std::string_view key) {
  return Loaded().values.contains(key);
}

void PrefsStore::DeleteKey(std::string_view key) {
  State& s = Loaded();
  if (const auto found = s.values.find(key); found != s.values.end()) {
    s.values.erase(found);
    s.changed = true;
  }
}

void PrefsStore::DeleteAll() {
  State& s = Loaded();
  s.changed = s.changed || !s.values.empty();
  s.values.clear();
}

bool PrefsStore::Save() {
  State& s = Loaded();
  if (!s.changed) return true;
  if (s.write_blocked) {
    Log::Error("PrefsStore: not saved, the unusable prefs file is still in the way");
    return false;
  }
  const fs::path file = FilePath();
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  const FileStatus status = AtomicFile::Write(file, PrefsFile::Serialize(s.values));
  if (!status) {
    Log::Error("PrefsStore: save failed: " + status.Error());
    return false;
  }
  s.changed = false;
  ++s.save_count;
  return true;
}

int PrefsStore::SaveCount() {
  return state.save_count;
}

void PrefsStore::Reset() {
  state = State();
}

}  // namespace Engine
