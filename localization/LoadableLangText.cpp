/*
 * Loads one language's text table in a routine and hands it to a callback. An identifier that is
 * not a valid URL is read as a built-in resource; otherwise the cache file is tried first, and
 * then a download, whose text is cached once it has parsed. Each path parses with the same format
 * and ends in Report, which marks the table with its source and language. A failure is reported
 * too, without a table, so the receiver can fall back.
 */
#include "localization/LoadableLangText.h"

#include <cmath>

#include "engine/content/CacheFiles.h"
#include "engine/content/Resources.h"
#include "engine/format/EnumNames.h"
#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "localization/LocalizationManager.h"
#include "scenes/PathInfoResolver.h"

namespace TOLM::Localization {
namespace {

constexpr const char* kTag = "LoadableLangText: ";
// Far beyond any real table's name, well below any file system's limit.
constexpr std::size_t kMaxNameLength = 120;

// Path separators are not among these characters, so a name filtered by Kept cannot point into
// another folder.
bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '-';
}

std::string Kept(std::string_view text) {
  std::string kept;
  for (char c : text)
    if (IsNameCharacter(c)) kept += c;
  return kept;
}

// The path's last element: after the host, before any query or fragment.
std::string_view LastPathElement(std::string_view url) {
  if (const auto scheme = url.find("://"); scheme != std::string_view::npos)
    url.remove_prefix(scheme + 3);
  // Without a query or fragment the search gives npos, and substr then keeps the whole rest.
  url = url.substr(0, url.find_first_of("?#"));
  const auto slash = url.rfind('/');
  // For example, host/texts/en.json?v=2 gives en.json, while a bare host has no slash and gives an
  // empty element.
  return slash == std::string_view::npos ? std::string_view() : url.substr(slash + 1);
}

}  // namespace

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat text_format, OnDone onDone,
                                   Language lang)
    : LoadableObject(SceneManagement::PathInfoResolver::PathResource(path, lang, true, false)),
      format(text_format),
      targetLang(lang),
      onDone_(std::move(onDone)) {
  // Obsolete is refused here although LocalizationText::TryParse can still read it. The
  // constructor only marks the refusal; GetInstruction acts on it.
  if (format == TextFormat::none || format == TextFormat::Obsolete) {
    Engine::Log::Error(std::string(kTag) + "are not supported text format " +
                       std::string(Engine::EnumNames<TextFormat>::ToString(format)));
    refused_ = true;
  }
}

float LoadableLangText::progress() const {
  // The fraction of the running second: 12.75 seconds give 0.75. It says nothing about how much
  // has been loaded.
  const double time = Engine::Time::TimeSinceStart();
  return static_cast<float>(time - std::floor(time));
}

std::optional<std::string> LoadableLangText::GetCachePath(const std::string& url) {
  const std::string name = Kept(LastPathElement(url));
  // Checked after filtering, because filtering can leave nothing of a name made of other
  // characters.
  if (name.empty() || name.find_first_not_of('.') == std::string::npos ||
      name.size() > kMaxNameLength) {
    Engine::Log::Error(std::string(kTag) + "no cache file name in " + url);
    return std::nullopt;
  }
  // The element en.json and version 1.2 give CachedText/en.json1.2.t, so another application
  // version looks for its own file and does not read this one.
  return std::string(kCacheFolder) + "/" + name + Kept(Engine::Application::Version()) + ".t";
}

std::shared_ptr<Engine::IRoutine> LoadableLangText::GetInstruction() {
  // A refused format never reports: its loader simply ends.
  if (refused_) return nullptr;
  // The routine takes a shared pointer to the loader, so the loader stays alive while the routine
  // runs. shared_from_this requires that the loader is itself owned by a shared pointer.
  return std::make_shared<Engine::Routine>(
      Load(std::static_pointer_cast<LoadableLangText>(shared_from_this())));
}

std::optional<LocalizationText> LoadableLangText::Parse(const std::string& content,
                                                        const std::string& source) {
  auto parsed = LocalizationText::TryParse(content, format,
                                           Engine::EnumNames<Language>::ToString(targetLang));
  if (parsed) return std::move(*parsed);
  Engine::Log::Error(std::string(kTag) + "could not parse " + source + ": " + parsed.Error());
  return std::nullopt;
}

void LoadableLangText::Report(std::optional<LocalizationText> table, TextSource source) {
  if (table) {
    table->source = source;
    table->loaded_lang = targetLang;
  }
  const bool ok = table.has_value();
  if (onDone_) onDone_(std::move(table), ok, targetLang);
}

void LoadableLangText::LoadResource() {
  const std::optional<std::string> content = Engine::Resources::LoadText(identifier());
  Report(content ? Parse(*content, identifier()) : std::nullopt, TextSource::resources);
}

bool LoadableLangText::LoadCache(const std::string& cache_path) {
  if (!Engine::CacheFiles::Exists(cache_path)) return false;
  std::string content;
  if (const auto read = Engine::CacheFiles::ReadText(cache_path, content); !read)
    Engine::Log::Error(std::string(kTag) + "Read cache error: " + cache_path + ": " + read.Error());
  // An unreadable, empty or unparsable file falls through to the deletion below, so the next load
  // does not meet it again; the false result then leads to the download.
  if (!content.empty())
    if (auto table = Parse(content, cache_path)) {
      Report(std::move(table), TextSource::cache);
      return true;
    }
  if (const auto removed = Engine::CacheFiles::Delete(cache_path); !removed)
    Engine::Log::Error(std::string(kTag) + "Delete cache error: " + cache_path + ": " +
                       removed.Error());
  return false;
}

Engine::Routine LoadableLangText::Load(std::shared_ptr<LoadableLangText> self) {
  if (!self->IsValidURL()) {
    self->LoadResource();
    co_return;
  }
  // Without a usable cache name, caching is skipped but the download still runs.
  const std::optional<std::string> cache_path = GetCachePath(self->identifier());
  if (cache_path && self->LoadCache(*cache_path)) co_return;

  // The extension is added for the request only; the cache name comes from the bare identifier.
  const std::string url = self->identifier() + LocalizationManager::FileExtension(self->format);
  std::shared_ptr<Engine::HttpRequest> request = Engine::Http::Get(url);
  // The transport ends every request by its time-out at the latest.
  while (!request->IsDone()) {
    self->content_length = static_cast<std::int64_t>(request->ContentLength());
    co_yield Engine::Wait::NextFrame();
  }
  std::optional<LocalizationText> table;
  if (request->HasError())
    Engine::Log::Warning(std::string(kTag) + "could not download " + url + ": " + request->Error());
  else if (request->Text().empty())
    Engine::Log::Warning(std::string(kTag) + "empty download " + url);
  else
    table = self->Parse(request->Text(), url);
  const bool parsed = table.has_value();
  // Reported before the cache is written and with a frame in between, so the receiver does not
  // wait for the file.
  self->Report(std::move(table), TextSource::download);
  co_yield Engine::Wait::NextFrame();
  // Only a table that parsed reaches the cache, so a bad download never replaces a good file.
  if (parsed && cache_path)
    if (const auto written = Engine::CacheFiles::WriteText(*cache_path, request->Text()); !written)
      Engine::Log::Error(std::string(kTag) + "Write cache error: " + *cache_path + ": " +
                         written.Error());
}

}  // namespace TOLM::Localization
