/*
 * Covers three small string helpers: GUIDs to and from text, names made unique against a set, and
 * a tokenizer driven by a position the caller keeps. Two of them report in ways that are easy to
 * misread: a malformed GUID shows up as the zero GUID, and the end of the tokens as position -1.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/text/GuidText.h"
#include "base/text/NextToken.h"
#include "base/text/UniqueName.h"

namespace {

TEST(GuidText, RoundTripsAndFormat) {
  const Guid guid = newGuid();
  const std::string text = utGuidToText(guid);
  ASSERT_EQ(text.size(), 36u);
  EXPECT_EQ(text.find_first_not_of("0123456789abcdef-"), std::string::npos) << text;
  EXPECT_EQ(utParseGuid(text), guid);
  EXPECT_NE(newGuid(), guid);

  Guid known;
  known.data1 = 0x0f8fad5b;
  known.data2 = 0xd9cb;
  known.data3 = 0x469f;
  // The first two bytes form the fourth text group, a165, and the other six the last one.
  known.data4 = {0xa1, 0x65, 0x70, 0x86, 0x77, 0x28, 0x95, 0x0e};
  EXPECT_EQ(utGuidToText(known), "0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(utParseGuid("0F8FAD5B-D9CB-469F-A165-70867728950E"), known);
}

TEST(GuidText, TextsThatAreNoGuidGiveTheZeroGuid) {
  for (const char* text : {"", "{0f8fad5b-d9cb-469f-a165-70867728950e}", "0f8fad5b-d9cb-469f-a165-70867728950g",
                           "0f8fad5b+d9cb-469f-a165-70867728950e", "0f8fad5b-d9cb-469f-a165-70867728950"}) {
    // Starting from a fresh GUID proves that the zero was written. The call returns true even for
    // these texts, so its result does not tell whether the text was valid.
    Guid guid = newGuid();
    EXPECT_TRUE(utTextToGuid(text, guid));
    EXPECT_EQ(guid, Guid{}) << text;
  }
}

TEST(UniqueName, CountsUpUntilFree) {
  struct Case {
    std::set<std::string> names;
    std::string name;
    bool changed;
    std::string expected;
  } cases[] = {
      {{"Grid"}, "Grid", true, "Grid (2)"},
      {{"Grid", "Grid (2)"}, "Grid", true, "Grid (3)"},
      {{"Set (9)", "Set (10)"}, "Set (9)", true, "Set (11)"},
      {{"f(x)"}, "f(x)", true, "f(x) (2)"},
      {{"a()"}, "a()", true, "a() (2)"},
      {{"TIN"}, "Other", false, "Other"},
  };
  for (Case& c : cases) {
    EXPECT_EQ(utMakeUniqueName(c.names, c.name), c.changed);
    EXPECT_EQ(c.name, c.expected);
  }
}

TEST(NextToken, MovesThePositionPastTheDelimiter) {
  int position = 0;
  const std::string text = "a,,b";
  EXPECT_EQ(utNextToken(text, ",", position), "a");
  // The delimiter at index 1 is consumed. The next call skips the one at 2, reads "b" at 3 and
  // stops at 5, one past the end, so no empty token appears between the commas.
  EXPECT_EQ(position, 2);
  EXPECT_EQ(utNextToken(text, ",", position), "b");
  EXPECT_EQ(position, 5);
  EXPECT_EQ(utNextToken(text, ",", position), "");
  EXPECT_EQ(position, -1);
}

}  // namespace
