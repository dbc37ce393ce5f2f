/*
 * Turns paths relative to one assets folder into files, text and JSON records, and keeps a table
 * of template builders. Lookups and folder listings go through Confine, which resolves a path
 * against the root and logs a refusal, before a file's contents are read. The root and the
 * templates share one unlocked state object; the root is worked out on first use and then kept
 * until SetRoot or Reset.
 */
#include "engine/content/Resources.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <system_error>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/content/ConfinedFolder.h"
#include "engine/content/TextFile.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string_view> kTextExtensions = {".txt", ".json", ".xml"};
const std::vector<std::string_view> kRecordExtensions = {".json"};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// An empty root means it has not been worked out yet. The std::less<> comparator lets templates be
// looked up by string_view without building a string.
struct State {
  std::optional<fs::path> root;
  std::map<std::string, TemplateBuilder, std::less<>> templates;
};

State state;

fs::path Absolute(const fs::path& path) {
  std::error_code error;
  fs::path absolute = fs::absolute(path, error);
  return error ? path : absolute;
}

fs::path DefaultRoot() {
  if (const char* env = std::getenv("FLUMO_ASSETS"); env && *env) return Absolute(env);
  std::error_code error;
  // The link names the running binary, so the result does not depend on the working directory:
  // /opt/g/bin/game gives /opt/g/share/flumo/assets.
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    const fs::path installed = (exe.parent_path() / "../share/flumo/assets").lexically_normal();
    if (fs::is_directory(installed, error)) return installed;
  }
  // Made absolute now, so a later change of working directory does not move the root.
  return Absolute("assets");
}

// The full path of `path` in the assets folder, or none (logged) when it may not be used.
std::optional<fs::path> Confine(std::string_view path) {
  fs::path resolved;
  // Built from the current root on each call, so a SetRoot applies to the next lookup.
  const FileStatus status = ConfinedFolder(Resources::Root()).Resolve(path, resolved);
  if (!status) {
    Log::Error("Resources: refused path: " + status.Error());
    return std::nullopt;
  }
  return resolved;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The wanted extensions include their dot, as in ".json", because that is the form path::extension
// returns.
bool HasExtension(const fs::path& file, const std::vector<std::string_view>& extensions) {
  const std::string extension = Lower(file.extension().string());
  return extensions.empty() ||
         std::any_of(extensions.begin(), extensions.end(),
                     [&](std::string_view wanted) { return Lower(wanted) == extension; });
}

// The full path of a folder in the assets folder, or none when there is no such folder.
std::optional<fs::path> FolderPath(std::string_view folder) {
  std::optional<fs::path> dir = Confine(folder);
  std::error_code error;
  if (dir && !fs::is_directory(*dir, error)) dir.reset();
  return dir;
}

// Visible regular files directly in the folder that stay inside the assets folder.
std::vector<ResourceFile> FilesIn(std::string_view folder) {
  std::vector<ResourceFile> files;
  const std::optional<fs::path> dir = FolderPath(folder);
  if (!dir) return files;
  std::error_code error;
  for (fs::directory_iterator it(*dir, error), end; !error && it != end; it.increment(error)) {
    const std::string filename = it->path().filename().string();
    // The file type is that of a link's target, so a link to a regular file gets past this line
    // and the Confine call below decides whether it may be listed.
    if (filename.front() == '.' || !it->is_regular_file(error)) continue;
    if (Confine((fs::path(folder) / filename).string()))
      files.push_back({it->path(), it->path().stem().string()});
  }
  return files;
}

std::optional<std::string> ReadFile(const fs::path& file) {
  std::string text;
  if (const FileStatus status = TextFile::Read(file, text); !status) {
    Log::Error("Resources: " + status.Error());
    return std::nullopt;
  }
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

// The file as its warnings name it: relative to the assets folder.
std::string NameOf(const fs::path& file) {
  // Purely textual, without touching the disk: with root /g/assets, /g/assets/maps/a.json becomes
  // maps/a.json.
  return file.lexically_relative(Resources::Root()).generic_string();
}

}  // namespace

const fs::path& Resources::Root() {
  // A later change of FLUMO_ASSETS has no effect until Reset. The returned reference points into
  // state: SetRoot changes the path it shows, and Reset ends its life.
  if (!state.root) state.root = DefaultRoot();
  return *state.root;
}

void Resources::SetRoot(fs::path root) {
  state.root = Absolute(root);
}

// Tries the exact name first, so a file without an extension wins over one with. The order of the
// extensions decides between several matches.
std::optional<fs::path> Resources::FindFile(std::string_view path,
                                            const std::vector<std::string_view>& extensions) {
  const std::optional<fs::path> base = Confine(path);
  if (!base) return std::nullopt;
  std::error_code error;
  if (fs::is_regular_file(*base, error)) return Confine(path);
  for (std::string_view extension : extensions) {
    fs::path file = *base;
    // Appends to the name instead of replacing an extension: "level.1" becomes "level.1.json", not
    // "level.json".
    file += extension;
    // The path with its extension is a different file, possibly a link, so it is confined again.
    // If that is refused, the search ends with none and the remaining extensions are not tried.
    if (fs::is_regular_file(file, error))
      return Confine(std::string(path) + std::string(extension));
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  const std::optional<fs::path> file = FindFile(path, kTextExtensions);
  return file ? ReadFile(*file) : std::nullopt;
}

// Each step that fails gives none. FindFile adds no log line for a file that is merely absent,
// while read, parse and type failures are logged here or in ReadFile.
std::optional<JsonDocument> Resources::LoadRecord(std::string_view path) {
  const std::optional<fs::path> file = FindFile(path, kRecordExtensions);
  if (!file) return std::nullopt;
  const std::optional<std::string> text = ReadFile(*file);
  if (!text) return std::nullopt;
  const std::string name = NameOf(*file);
  Result<nlohmann::json> record = Json::Parse(*text);
  if (!record) {
    Log::Error("Resources: " + name + " is not read: " + record.Error());
    return std::nullopt;
  }
  // Valid JSON can still be another type: a file holding [1] parses, then is refused as an array.
  if (!record->is_object()) {
    Log::Error("Resources: " + name + " is " + record->type_name() + ", not a JSON object");
    return std::nullopt;
  }
  return JsonDocument{name, std::move(*record)};
}

// Lists the parent folder and compares names, case-sensitively: "maps/one" matches one.png by its
// stem, and "maps/one.png" matches it by its file name. True therefore does not promise that
// LoadText finds it, since that tries only its own extensions. Hidden files are never found.
bool Resources::Exists(std::string_view path) {
  if (!Confine(path)) return false;
  const fs::path relative(path);
  // A bare name has no parent path, so the root itself is listed.
  const fs::path folder = relative.has_parent_path() ? relative.parent_path() : fs::path(".");
  const std::string name = relative.filename().string();
  const std::vector<ResourceFile> files = FilesIn(folder.string());
  return std::any_of(files.begin(), files.end(), [&](const ResourceFile& f) {
    return f.name == name || f.file.filename() == name;
  });
}

bool Resources::HasFolder(std::string_view folder) {
  return FolderPath(folder).has_value();
}

std::vector<ResourceFile> Resources::ListFolder(std::string_view folder,
                                                const std::vector<std::string_view>& extensions) {
  std::vector<ResourceFile> files = FilesIn(folder);
  std::erase_if(files, [&](const ResourceFile& f) { return !HasExtension(f.file, extensions); });
  // Directory order is unspecified, so sorting makes the result repeatable. Files with the same
  // stem are ordered by path, which puts a.json before a.txt.
  std::sort(files.begin(), files.end(), [](const ResourceFile& a, const ResourceFile& b) {
    return std::tie(a.name, a.file) < std::tie(b.name, b.file);
  });
  return files;
}

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
  state.templates.insert_or_assign(std::move(path), std::move(builder));
}

bool Resources::HasTemplate(std::string_view path) {
  return state.templates.find(path) != state.templates.end();
}

SceneObject* Resources::Instantiate(std::string_view path, Transform* parent) {
  const auto found = state.templates.find(path);
  if (found == state.templates.end()) return nullptr;
  // A copy, so that a builder that registers templates cannot destroy itself while it runs.
  const TemplateBuilder builder = found->second;
  // The builder returns a reference, so a null result means only that no template has this path.
  return &builder(parent);
}

// The next Root call works out the default again, reading the environment anew.
void Resources::Reset() {
  state = State();
}

}  // namespace Engine
