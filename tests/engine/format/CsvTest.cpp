/*
 * Checks how CSV text is cut into fields and records. SplitLine takes its whole input as one
 * record, line breaks included, while Parse first has to find where records end and leaves out
 * blank lines.
 */
#include "engine/format/Csv.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Fields = std::vector<std::string>;

// A quote has a meaning only at the start of a field, so a"b keeps its own. Inside quotes a
// doubled one stands for one, text after the closing quote is joined on, and an unclosed field
// runs to the end. Spaces are kept.
TEST(CsvTest, SplitLineHandlesQuotes) {
  const struct {
    const char* line;
    Fields fields;
  } cases[] = {
      {"a,b,c", {"a", "b", "c"}},
      {"", {""}},
      {",", {"", ""}},
      {" a , b ", {" a ", " b "}},
      {"\"a,b\",c", {"a,b", "c"}},
      {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
      {"\"\",\"\"\"\"", {"", "\""}},
      {"a\"b,c", {"a\"b", "c"}},
      {"\"ab\"c,d", {"abc", "d"}},
      {"\"open,end", {"open,end"}},
      {"x,\"line\r\nbreak\"", {"x", "line\r\nbreak"}},
      {"a\nb,c", {"a\nb", "c"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Csv::SplitLine(c.line), c.fields) << c.line;
}

TEST(CsvTest, ParseSplitsRecordsAtEveryLineBreakStyle) {
  // The break inside the quotes of "multi" belongs to the field. The breaks after it form an empty
  // line, which gives no record.
  const std::string document =
      "Keys,English\r\n"
      "hello,Hello\n"
      "bye,\"Bye, now\"\r"
      "multi,\"one\r\ntwo\"\n\r"
      "\n"
      "end,x\n";
  const std::vector<Fields> records = {{"Keys", "English"},
                                       {"hello", "Hello"},
                                       {"bye", "Bye, now"},
                                       {"multi", "one\r\ntwo"},
                                       {"end", "x"}};
  EXPECT_EQ(Csv::Parse(document), records);
  EXPECT_TRUE(Csv::Parse("").empty());
  EXPECT_TRUE(Csv::Parse("\r\n\n\r").empty());
  EXPECT_EQ(Csv::Parse("last,line"), (std::vector<Fields>{{"last", "line"}}));
}

}  // namespace
}  // namespace Engine
