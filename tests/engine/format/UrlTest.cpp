/*
 * Checks URL escaping, query building and the test for absolute https addresses, mostly through
 * tables of text and expected result. The three stand alone except that query building applies the
 * same percent escapes to names and values.
 */
#include "engine/format/Url.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(UrlTest, EscapeKeepsOnlyUnreservedCharacters) {
  const struct {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"", ""},
      {"abc-._~XYZ019", "abc-._~XYZ019"},
      {"a b", "a%20b"},
      {"a+b&c=d/e?#", "a%2Bb%26c%3Dd%2Fe%3F%23"},
      {"100%", "100%25"},
      {"Привет", "%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82"},
      {"\x01\x7f", "%01%7F"},
  };
  // Escaping works byte by byte: the first Cyrillic letter is D0 9F in UTF-8 and becomes %D0%9F. A
  // space becomes %20, not a plus sign.
  for (const auto& c : cases) EXPECT_EQ(Url::Escape(c.text), c.escaped) << c.text;
}

TEST(UrlTest, BuildQueryEscapesNamesAndValuesInOrder) {
  const Url::QueryParam store[] = {{"id", "com.example.game"}, {"hl", "en"}};
  EXPECT_EQ(Url::BuildQuery(store), "id=com.example.game&hl=en");
  // Names need escaping too, or the & in "k&" would start a new parameter. An empty value still
  // keeps its equals sign.
  const Url::QueryParam awkward[] = {{"q", "a b"}, {"k&", "="}, {"empty", ""}};
  EXPECT_EQ(Url::BuildQuery(awkward), "q=a%20b&k%26=%3D&empty=");
  EXPECT_EQ(Url::BuildQuery({}), "");
}

TEST(UrlTest, IsAbsoluteHttps) {
  const struct {
    const char* url;
    bool valid;
  } cases[] = {
      {"https://example.com", true},
      {"https://example.com/path/file.json?q=1#top", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"https://user@example.com:8080/x", true},
      {"https://example.com:/x", true},
      {"https://[::1]:443/x", true},
      {"https://example.com?q", true},
      {"http://example.com", false},
      {"ftp://example.com", false},
      {"https:example.com", false},
      {"https:/example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"https://?q=1", false},
      {"https://user@/x", false},
      {"https://:443/x", false},
      {"https://example.com:44a/x", false},
      {"https://[::1/x", false},
      {"https://[]/x", false},
      {"https://exa mple.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n", false},
      {"https://example.com/\x7f", false},
      {" https://example.com", false},
      {"LanguageText/Textrussian", false},
      {"", false},
  };
  // The scheme may be in either case, but the host must not be empty, even after a user name or
  // before a port. A port may be empty, as in "example.com:/x", yet "44a" is refused. White space
  // or a control character anywhere fails the whole address.
  for (const auto& c : cases) EXPECT_EQ(Url::IsAbsoluteHttps(c.url), c.valid) << c.url;
}

}  // namespace
}  // namespace Engine
