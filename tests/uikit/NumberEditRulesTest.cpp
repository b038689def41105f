#include <gtest/gtest.h>

#include <string>

#include "uikit/NumberEditValue.h"
#include "uikit/NumberText.h"

namespace {

// Types the keys one by one at the end of the field, as the real edit's filter lets them through.
std::string typeKeys(const std::string& keys, bool integer) {
  const std::string rejected = numberRejectedCharacters(integer);
  std::string text;
  for (char c : keys)
    if (acceptTypedCharacter(c, rejected, {text, text.size(), text.size()})) text += c;
  return text;
}

TEST(NumberTextTest, CharacterSets) {
  EXPECT_EQ(numberAcceptedCharacters(false), "1234567890-+eE.");
  EXPECT_EQ(numberAcceptedCharacters(true), "1234567890+-eE");
  EXPECT_EQ(numberRejectedCharacters(false).size(), 80u);
  EXPECT_EQ(numberRejectedCharacters(false).find('.'), std::string::npos);
  EXPECT_NE(numberRejectedCharacters(true).find('.'), std::string::npos);
}

TEST(NumberTextTest, TypingFilter) {
  const struct {
    const char* keys;
    bool integer;
    const char* text;
  } rows[] = {
      {"1.5e-3", false, "1.5e-3"}, {"1.5.2", false, "1.52"},   {"1e5.", false, "1e5"},
      {"12-3", false, "123"},      {"-1E+2", false, "-1E+2"},  {"1ee2", false, "1e2"},
      {"x1a2 b", false, "12"},     {"2.9", true, "29"},        {"-1e3", true, "-1e3"},
  };
  for (const auto& row : rows) EXPECT_EQ(typeKeys(row.keys, row.integer), row.text) << row.keys;
  EXPECT_TRUE(acceptTypedCharacter('\b', numberRejectedCharacters(false), {"1", 1, 1}));
}

TEST(NumberTextTest, ValidityOfIncompleteNumbers) {
  for (const char* ok : {"", "-", ".", "1e", "-1.5e+3", "1e-", "E5"}) EXPECT_TRUE(IsValidNumberText(ok)) << ok;
  for (const char* bad : {"1.2.3", "1e2.5", "1-2", "1e2e3", "+-1", "1e--2"}) EXPECT_FALSE(IsValidNumberText(bad)) << bad;
}

TEST(NumberTextTest, PasteAndSetTextFilters) {
  const std::string accepted = numberAcceptedCharacters(false);
  EXPECT_FALSE(acceptPastedText("12a", accepted, {"", 0, 0}));
  EXPECT_TRUE(acceptPastedText("1e5", accepted, {"", 0, 0}));
  EXPECT_FALSE(acceptPastedText("1e5", accepted, {"2e3", 3, 3})) << "two exponent letters";
  EXPECT_TRUE(acceptPastedText("1e5", accepted, {"2e3", 0, 3})) << "replacing the selection";
  EXPECT_FALSE(acceptSetText("abc", "1", accepted));
  EXPECT_FALSE(acceptSetText("1", "1", accepted)) << "an equal text is not set again";
  EXPECT_TRUE(acceptSetText("2.5", "1", accepted));
  EXPECT_FALSE(acceptSetText("2.5", "1", "")) << "empty accepted characters refuse every text";
}

// An edit of the field judged by what it inserted: removing never fails, one character is typed,
// more are pasted.
TEST(NumberTextTest, EditsOfTheField) {
  const std::string accepted = numberAcceptedCharacters(false), rejected = numberRejectedCharacters(false);
  const struct {
    const char* before;
    const char* after;
    bool stands;
  } rows[] = {
      {"1.5e-3", "1.5-3", true},  // the exponent letter deleted: Backspace is not filtered
      {"1.5-3", "1.5-37", true},  // a digit always passes
      {"1.5-3", "1.5-3e", false},  // a sign or letter only where the number stays valid
      {"1.5", "1.5.", false},     {"12", "1x2", false},     {"", "e", true},
      {"2e3", "2e31e5", false},   {"2e3", "1e5", true},     {"", "12a", false},
      {"12", "", true},           {"", "1e5e5", true},  // an empty field takes any paste of number characters
  };
  for (const auto& row : rows)
    EXPECT_EQ(acceptNumberEdit(row.before, row.after, accepted, rejected), row.stands) << row.before << " -> " << row.after;
}

TEST(NumberEditValueTest, RangeInEitherOrderClampsTheCommittedText) {
  NumberEditValue v(false);
  v.setRange(10, 0);
  EXPECT_EQ(v.minimum(), 0);
  EXPECT_EQ(v.maximum(), 10);
  v.commitText("12");
  EXPECT_EQ(v.formatText(), "10.0");
  v.commitText("-3");
  EXPECT_EQ(v.value(), 0);
  v.commitText("abc");
  EXPECT_EQ(v.value(), 0) << "a text that does not read keeps the value";
  EXPECT_EQ(v.readText("abc"), 0);
  EXPECT_EQ(v.readText("99"), 10) << "live reading clamps too";
}

TEST(NumberEditValueTest, NewRangeMovesTheValueOnlyWhenOutside) {
  NumberEditValue v(false);
  v.setDouble(5, -1);
  EXPECT_FALSE(v.setRange(0, 10));
  EXPECT_TRUE(v.setRange(6, 10));
  EXPECT_EQ(v.value(), 6);
  EXPECT_TRUE(v.setRange(0, 2));
  EXPECT_EQ(v.value(), 2);
}

TEST(NumberEditValueTest, MaximumDecimalsRoundTheValueToTheText) {
  NumberEditValue v(false);
  v.setMaxDecimals(2);
  v.setDouble(1.0 / 3.0, -1);
  EXPECT_EQ(v.formatText(), "0.33");
  EXPECT_DOUBLE_EQ(v.value(), 0.33);
  v.setMaxDecimals(3);
  v.setDouble(2.5, -1);
  EXPECT_EQ(v.formatText(), "2.5");
  NumberEditValue fixed(false);
  fixed.setDouble(2.5, 3);
  EXPECT_EQ(fixed.decimals(), 3);
  EXPECT_EQ(fixed.formatText(), "2.500");
}

TEST(NumberEditValueTest, IntegerKind) {
  NumberEditValue v(true);
  v.setDouble(2.9, 4);
  EXPECT_EQ(v.formatText(), "2");
  v.setDouble(-2.9, -1);
  EXPECT_EQ(v.formatText(), "-2");
  v.setRange(-0.5, 7.9);
  EXPECT_EQ(v.minimum(), 0);
  EXPECT_EQ(v.maximum(), 7);
  v.commitText("1e3");
  EXPECT_EQ(v.value(), 1) << "\"%d\" stops at the exponent letter";
  v.commitText("99999999999");
  EXPECT_EQ(v.value(), 7);
}

}  // namespace
