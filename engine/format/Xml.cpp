/*
 * Parses XML through pugixml and looks up child elements, their text and attributes. A parse
 * failure becomes a Result whose message carries a line and column worked out from the byte
 * offset. The text and attribute views point into the document's own storage, so the document must
 * outlive them.
 */
#include "engine/format/Xml.h"

#include <algorithm>
#include <string>

namespace Engine::Xml {
namespace {

std::string Position(std::string_view text, std::ptrdiff_t offset) {
  const std::string_view before =
      text.substr(0, static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
  const std::size_t line_start = before.rfind('\n') + 1;  // npos + 1 == 0
  const auto line = std::count(before.begin(), before.end(), '\n') + 1;
  return "line " + std::to_string(line) + ", column " +
         std::to_string(before.size() - line_start + 1);
}

// An empty name matches every element.
bool IsElement(pugi::xml_node node, std::string_view name) {
  // The type test keeps out text, comments and other nodes that are siblings of the elements.
  return node.type() == pugi::node_element && (name.empty() || node.name() == name);
}

pugi::xml_node FirstElement(pugi::xml_node parent, std::string_view name) {
  for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
    if (IsElement(child, name)) return child;
  return {};
}

}  // namespace

Result<pugi::xml_document> Parse(std::string_view text) {
  pugi::xml_document document;
  // load_buffer parses a private copy, so `text` need not outlive the call.
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed)
    return Result<pugi::xml_document>::Failure(std::string("XML: ") + parsed.description() +
                                               " at " + Position(text, parsed.offset));
  return Result<pugi::xml_document>::Success(std::move(document));
}

std::vector<pugi::xml_node> Elements(pugi::xml_node parent, std::string_view name) {
  std::vector<pugi::xml_node> elements;
  for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
    if (IsElement(child, name)) elements.push_back(child);
  return elements;
}

std::optional<std::string_view> ChildText(pugi::xml_node parent, std::string_view name) {
  const pugi::xml_node child = FirstElement(parent, name);
  if (!child) return std::nullopt;
  // child_value gives the first text node only: "x" for <a>x<b/>y</a>.
  return child.child_value();
}

std::optional<std::string_view> Attribute(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
       attribute = attribute.next_attribute())
    if (attribute.name() == name) return attribute.value();
  return std::nullopt;
}

}  // namespace Engine::Xml
