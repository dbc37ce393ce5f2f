#pragma once
#include <optional>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "engine/format/Result.h"

// Helpers over pugixml. Names are compared exactly; lookups take string_view without copying.
namespace Engine::Xml {

// Never throws; the error names the problem with its line and column. A byte order mark is fine.
Result<pugi::xml_document> Parse(std::string_view text);

// The element children of `parent` in document order, only those named `name` unless it is empty.
std::vector<pugi::xml_node> Elements(pugi::xml_node parent, std::string_view name = {});

// The text inside the first child element named `name` ("" for <name/>); nothing without one.
std::optional<std::string_view> ChildText(pugi::xml_node parent, std::string_view name);

// Nothing when the attribute is absent, so an empty value stays distinguishable.
std::optional<std::string_view> Attribute(pugi::xml_node node, std::string_view name);

}  // namespace Engine::Xml
