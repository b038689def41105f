// The card of a super-file line: its first word, upper-cased, taken off the line when it is a card.
#include <gtest/gtest.h>

#include <string>

#include "models/modflow/import/CardTypes.h"

TEST(CardTypes, FirstWordsClassifyAndCardsLeaveTheLine) {
  struct {
    const char* line;
    int type;
    const char* rest;
  } cases[] = {{"bas1 f", 0, " f"},      {"Bcf", 4, ""},        {"WNW", 74, ""},           {"GROUPWEIGHTS 2", 75, " 2"},
               {"", MF_CARD_NONE, ""},   {"FOO bar", MF_CARD_NONE, "FOO bar"},          {"REFTIME 1 1", 39, " 1 1"},
               {"hffstandard", 76, ""}};
  for (const auto& c : cases) {
    std::string line = c.line;
    EXPECT_EQ(mfiGetCardType(line), c.type) << c.line;
    // The token reader leaves what follows the card; only its words matter.
    std::string rest = c.rest;
    rest.erase(0, rest.find_first_not_of(' '));
    line.erase(0, line.find_first_not_of(' '));
    EXPECT_EQ(line, rest) << c.line;
  }
}
