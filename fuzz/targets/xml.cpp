// XML documents, walked with the helpers the readers use.
#include <vector>

#include "engine/format/Xml.h"
#include "fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto document = Engine::Xml::Parse(Fuzz::Text(data, size));
  if (!document) return 0;
  // Without recursion, so that a deeply nested document cannot exhaust the stack here.
  std::vector<pugi::xml_node> pending{document->document_element()};
  while (!pending.empty()) {
    const pugi::xml_node node = pending.back();
    pending.pop_back();
    for (const pugi::xml_attribute attribute : node.attributes())
      (void)Engine::Xml::Attribute(node, attribute.name());
    for (const pugi::xml_node child : Engine::Xml::Elements(node)) {
      (void)Engine::Xml::ChildText(node, child.name());
      (void)Engine::Xml::Elements(node, child.name());
      pending.push_back(child);
    }
  }
  return 0;
}
