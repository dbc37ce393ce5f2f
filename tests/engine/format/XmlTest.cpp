/*
 * Checks the XML helpers built on pugixml: parsing text to a document or an error, listing child
 * elements, and reading child text and attributes. A parse result is tested first and then used to
 * reach nodes. Lookups return an optional, so an empty value and a missing one stay apart.
 */
#include "engine/format/Xml.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace Engine {
namespace {

// The entries cover an entity, a CDATA block, an element of another name, an empty text element
// and one with no text element at all.
constexpr std::string_view kTable = R"(<?xml version="1.0" encoding="utf-8"?>
<LocalizationText xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <data>
    <LocalTextData><key>start</key><text>Play &amp; win</text></LocalTextData>
    <!-- a comment between entries -->
    <LocalTextData><key>quote</key><text><![CDATA[<b>bold</b>]]></text></LocalTextData>
    <Other><key>skipped</key></Other>
    <LocalTextData><key>empty</key><text/></LocalTextData>
    <LocalTextData><key>none</key></LocalTextData>
  </data>
</LocalizationText>)";

TEST(XmlTest, ReadsElementsAndTheirTextInOrder) {
  const auto document = Xml::Parse(kTable);
  ASSERT_TRUE(document) << document.Error();
  // Nodes are only handles into the document, so the document has to outlive every use of them.
  const pugi::xml_node data = document->document_element().child("data");
  std::vector<std::pair<std::string, std::string>> entries;
  // The fallbacks make a missing child visible: "empty" gives an empty string, while "none" gives
  // "<missing>".
  for (const pugi::xml_node entry : Xml::Elements(data, "LocalTextData"))
    entries.emplace_back(Xml::ChildText(entry, "key").value_or("?"),
                         Xml::ChildText(entry, "text").value_or("<missing>"));
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"start", "Play & win"}, {"quote", "<b>bold</b>"}, {"empty", ""}, {"none", "<missing>"}};
  EXPECT_EQ(entries, expected);
  // Without a name filter the Other element counts too: four LocalTextData and one Other make 5.
  EXPECT_EQ(Xml::Elements(data).size(), 5u) << "every element, no comments or white space";
}

TEST(XmlTest, AttributeTellsEmptyFromMissing) {
  // The first three bytes are a UTF-8 byte order mark, which must not count as content before the
  // root.
  const auto document = Xml::Parse("\xEF\xBB\xBF<item id=\"7\" note=\"\"/>");
  ASSERT_TRUE(document) << document.Error();
  const pugi::xml_node item = document->document_element();
  EXPECT_EQ(Xml::Attribute(item, "id"), "7");
  EXPECT_EQ(Xml::Attribute(item, "note"), "");
  // Attribute names are case sensitive, so "Id" does not find "id".
  EXPECT_EQ(Xml::Attribute(item, "Id"), std::nullopt);
}

TEST(XmlTest, ParseReadsOnlyTheGivenTextAndReportsErrors) {
  // The view ends after "<a/>", 4 characters. Reading on to the terminator would meet the unclosed
  // <b> and fail.
  EXPECT_TRUE(Xml::Parse(std::string_view("<a/><b>", 4)));
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "XML: No document element found at line 1, column 1"},
      {"<a>", "XML: Start-end tags mismatch at line 1, column 3"},
      {"<a>\n  <b>\n</a>", "XML: Start-end tags mismatch at line 3, column 3"},
      {"<a x=1/>", "XML: Error parsing element attribute at line 1, column 6"},
  };
  for (const auto& c : cases) {
    const auto document = Xml::Parse(c.text);
    EXPECT_FALSE(document) << c.text;
    EXPECT_EQ(document.Error(), c.error) << c.text;
  }
}

}  // namespace
}  // namespace Engine
