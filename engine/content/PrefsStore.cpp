/*
 * Keeps the preferences in memory in one process-wide state, loaded from disk at first use and
 * written back only by Save. Getters and setters go through Loaded, which triggers that load;
 * setters mark the state changed only when a value really differs. A file that cannot be used is
 * moved or copied aside before anything may replace it, and if that fails, saving is blocked. The
 * state has no lock, so calls from several threads must not overlap.
 */
#include "engine/content/PrefsStore.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/compat/StdCompat.h"
#include "engine/content/AtomicFile.h"
#include "engine/content/DataFolders.h"
#include "engine/content/PrefsFile.h"
#include "engine/content/RegularFile.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.json";

// With 11 rejected values, 8 are logged one by one and a last line reports 3 more.
constexpr std::size_t kMaxRejectedLines = 8;

// Open and Reset replace this as a whole, so a new field needs a default that means nothing is
// loaded yet.
struct State {
  std::optional<fs::path> folder;
  bool loaded = false;
  PrefsValues values;
  // True while memory holds changes that no successful Save has written.
  bool changed = false;
  // Set when the file on disk could not be read, or could not be kept before being replaced:
  // the player's progress may be in it, so it is never saved over in this run.
  std::optional<std::string> write_blocked;
  // Counts the saves that wrote the file, not the calls that found nothing to do.
  int save_count = 0;
};

State state;

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  // The stamp takes 15 characters and a terminator, well within the buffer.
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

// Finds an unused name, since a rename would silently replace an existing file. Copies made within
// the same second get "-2", "-3" and so on.
fs::path FreeAsideName(const fs::path& file) {
  const std::string base = file.string() + ".corrupt-" + UtcStamp();
  fs::path candidate = base;
  std::error_code error;
  // symlink_status looks at the entry itself, so a link that leads nowhere also counts as taken.
  for (int n = 2; fs::exists(fs::symlink_status(candidate, error)); ++n)
    candidate = base + "-" + std::to_string(n);
  return candidate;
}

void BlockWrites(const std::string& reason) {
  state.write_blocked = reason;
  Log::Error("PrefsStore: " + reason +
             "; the file is kept as it is, starting with defaults, and "
             "nothing is saved in this run");
}

// Once the rename works, the original name is free and later saves are allowed; otherwise they are
// blocked.
void SetAside(const fs::path& file, const std::string& reason) {
  const fs::path aside = FreeAsideName(file);
  std::error_code error;
  fs::rename(file, aside, error);
  if (error) {
    BlockWrites(reason + ", and it cannot be moved aside (" + error.message() + ")");
    return;
  }
  Log::Error("PrefsStore: " + reason + "; kept as " + aside.string() + ", starting with defaults");
}

// The values that were read are used; the file as it was is copied aside first, since the next
// save leaves the rejected ones out.
void KeepRejected(const fs::path& file, std::string_view text,
                  const std::vector<std::string>& rejected) {
  for (std::size_t i = 0; i < rejected.size() && i < kMaxRejectedLines; ++i)
    Log::Warning("PrefsStore: " + file.string() + ": " + rejected[i] + "; left out");
  if (rejected.size() > kMaxRejectedLines)
    Log::Warning("PrefsStore: " + file.string() + ": " +
                 std::to_string(rejected.size() - kMaxRejectedLines) + " more values left out");
  // The copy is written from the text already read, and the original stays in place until the next
  // save.
  const fs::path copy = FreeAsideName(file);
  if (const FileStatus status = AtomicFile::Write(copy, text); !status) {
    BlockWrites(file.string() + " has values that were left out, and it cannot be copied aside (" +
                status.Error() + ")");
    return;
  }
  Log::Warning("PrefsStore: the file as it was is kept as " + copy.string() +
               "; the other values are used");
}

void RemoveStaleTemporaries(const fs::path& file) {
  for (const fs::path& removed : AtomicFile::RemoveStaleTemporaries(file))
    Log::Info("PrefsStore: removed " + removed.string() + ", left by a save that did not finish");
}

// A missing file is the normal first run: the values stay empty and saving is allowed. An
// unreadable file blocks saving, because its contents are unknown, while one that is too large is
// moved aside.
void Load() {
  const fs::path file = PrefsStore::FilePath();
  RemoveStaleTemporaries(file);
  std::string text;
  const RegularFile::Result read = RegularFile::Read(file, PrefsFile::kMaxBytes, text);
  switch (read.outcome) {
    case RegularFile::Outcome::Missing:
      return;
    case RegularFile::Outcome::Unreadable:
      BlockWrites(read.error);
      return;
    case RegularFile::Outcome::TooLarge:
      SetAside(file, read.error);
      return;
    case RegularFile::Outcome::Read:
      break;
  }
  std::vector<std::string> rejected;
  // Parse fills the values only on success, so an unusable file leaves them empty.
  if (const FileStatus parsed = PrefsFile::Parse(text, state.values, rejected); !parsed)
    SetAside(file, file.string() + " is unusable: " + parsed.Error());
  else if (!rejected.empty())
    KeepRejected(file, text, rejected);
}

State& Loaded() {
  if (!state.loaded) {
    // Set before the load, so that it is tried once for each state, whatever its outcome.
    state.loaded = true;
    Load();
  }
  return state;
}

bool SameValue(const PrefsValue& a, const PrefsValue& b) {
  // Bitwise for floats: -0 is not 0, and a NaN stays the NaN it was.
  if (std::holds_alternative<float>(a) && std::holds_alternative<float>(b))
    return Compat::BitCast<std::uint32_t>(std::get<float>(a)) ==
           Compat::BitCast<std::uint32_t>(std::get<float>(b));
  // Alternatives of different types compare unequal, so replacing the int 1 with the float 1
  // counts as a change.
  return a == b;
}

// A key holds one value of one type, so setting it with another type replaces the old value.
// Setting an equal value leaves the state unchanged and spares the next Save a write.
void Set(std::string_view key, PrefsValue value) {
  State& s = Loaded();
  const auto found = s.values.find(key);
  if (found != s.values.end() && SameValue(found->second, value)) return;
  s.values.insert_or_assign(std::string(key), std::move(value));
  s.changed = true;
}

// Gives null for a missing key and also for a value of another type, so the getters fall back in
// both cases. The pointer leads into the map and must be used before the entry changes.
template <class T>
const T* Find(std::string_view key) {
  const State& s = Loaded();
  const auto found = s.values.find(key);
  return found == s.values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

// Drops whatever was in memory, unsaved changes included; nothing is read until the first access.
void PrefsStore::Open(fs::path folder) {
  state = State();
  state.folder = std::move(folder);
}

fs::path PrefsStore::FilePath() {
  // The folder is remembered, so a later change in DataFolders has no effect until Open or Reset.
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

// The reference is to the live map, so later changes show through it.
const PrefsValues& PrefsStore::Values() {
  return Loaded().values;
}

// True whatever the type, so a getter of another type may still return its fallback.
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
  // Clearing an empty store is no change, but an earlier unsaved one must stay marked.
  s.changed = s.changed || !s.values.empty();
  s.values.clear();
}

// Returns true without touching the disk when nothing changed. Every failure leaves the changed
// mark set, so a later call tries again.
bool PrefsStore::Save() {
  State& s = Loaded();
  if (!s.changed) return true;
  if (s.write_blocked) {
    Log::Error("PrefsStore: not saved, since " + *s.write_blocked);
    return false;
  }
  const std::string text = PrefsFile::Serialize(s.values);
  // Load refuses files above the same limit, 4194304 bytes, so a larger one would be set aside at
  // the next start.
  if (text.size() > PrefsFile::kMaxBytes) {
    Log::Error("PrefsStore: not saved: the values take " + std::to_string(text.size()) +
               " bytes, more than the file may hold (" + std::to_string(PrefsFile::kMaxBytes) +
               ")");
    return false;
  }
  const fs::path file = FilePath();
  std::error_code error;
  // The error is not examined here, because a folder that is still missing makes the write below
  // fail with its own reason.
  fs::create_directories(file.parent_path(), error);
  const FileStatus status = AtomicFile::Write(file, text);
  if (!status) {
    Log::Error("PrefsStore: save failed: " + status.Error());
    return false;
  }
  s.changed = false;
  ++s.save_count;
  return true;
}

// Does not trigger a load, unlike the value accessors.
int PrefsStore::SaveCount() {
  return state.save_count;
}

// Forgets the folder as well, so the next access starts again from the default data folder.
// Unsaved changes are dropped.
void PrefsStore::Reset() {
  state = State();
}

}  // namespace Engine
