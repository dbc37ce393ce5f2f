/*
 * Steps through a parsed record and words its warnings. Find and Elements hand out child places
 * with a lengthened path, and failed checks end in Warn, which puts the file and path before the
 * problem. WarnKind adds the kind of value actually found.
 */
#include "engine/format/JsonPlace.h"

#include "engine/log/Log.h"

namespace Engine {

bool JsonPlace::CheckObject() const {
  if (value_->is_object()) return true;
  WarnKind("an object");
  return false;
}

std::optional<JsonPlace> JsonPlace::Find(std::string_view name) const {
  if (!value_->is_object()) return std::nullopt;
  const auto it = value_->find(name);
  if (it == value_->end() || it->is_null()) return std::nullopt;
  // At the root the name stands alone; deeper it follows a dot, so "position" looked up in
  // "nodes[2]" gets the path "nodes[2].position".
  return JsonPlace(*it, file_, path_.empty() ? std::string(name) : path_ + "." + std::string(name));
}

std::optional<JsonPlace> JsonPlace::Require(std::string_view name) const {
  std::optional<JsonPlace> member = Find(name);
  if (!member) Warn("no \"" + std::string(name) + "\"");
  return member;
}

std::optional<std::vector<JsonPlace>> JsonPlace::Elements() const {
  if (!value_->is_array()) {
    WarnKind("a list");
    return std::nullopt;
  }
  std::vector<JsonPlace> elements;
  elements.reserve(value_->size());
  for (std::size_t i = 0; i < value_->size(); ++i)
    elements.emplace_back((*value_)[i], file_, path_ + "[" + std::to_string(i) + "]");
  return elements;
}

void JsonPlace::Warn(std::string_view problem) const {
  std::string line(file_);
  // The root has an empty path, so its warnings go straight from the file name to the problem.
  if (!path_.empty()) line += ": " + path_;
  Log::Warning(line + ": " + std::string(problem));
}

void JsonPlace::WarnKind(std::string_view expected, std::string_view outcome) const {
  Warn(std::string("is ") + value_->type_name() + ", not " + std::string(expected) +
       std::string(outcome));
}

}  // namespace Engine
