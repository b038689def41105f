/*
 * Runs a table of lines through the string-based token readers, once in the "C" locale and once in
 * a locale with decimal commas. Each row sets the throw mode and then makes its reads one after
 * another on the same line, so each step starts from what the previous one left. runStep turns a
 * result or an exception into an Outcome and compares it with the value and the remaining line.
 * The tests after the table cover the exception types and the reading of a GUID.
 */
#include "base/io/TokenReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/io/IoExceptions.h"
#include "base/text/GuidText.h"

namespace {

enum class Read { Token, Double, Float, Int, Unsigned, Char, Flag };
// The first two are return values, the other three stand for the exceptions ioNoText,
// ioNoCloseQuote and ioTextNotANumber.
enum class Outcome { True, False, NoText, NoCloseQuote, NotANumber };

// One read and what it must leave behind. Steps of a row depend on their order, because each one
// shortens the line for the next.
struct Step {
  Read read;
  Outcome outcome;
  std::string token;  // the token of Read::Token
  // A double holds each 32-bit int and unsigned value exactly, so one field serves all the numeric
  // reads.
  double number;      // the value of the typed reads
  std::string rest;   // the line afterwards
};

struct TokenCase {
  const char* name;
  // Mode 1 makes a failed read throw; with 0 and with 2 it returns false.
  int mode;
  std::string line;
  std::vector<Step> steps;
};

constexpr double kInf = std::numeric_limits<double>::infinity();

// An open quote takes away just the quote: "abc def" is left and the next read can go on from
// there. A failed number leaves the whole line, so the caller can still read it as a token.
// Integers are read as reals and cut toward zero, then limited to their range: 1e20 becomes
// INT_MAX, and 5e9 becomes UINT_MAX. The unsigned char wraps instead: 300.7 gives 300, and 300 -
// 256 = 44. The flag is cut first too, so 0.5 is false and -2 is true. In "1,5" the comma
// separates two numbers, in either locale.
const TokenCase kTokenCases[] = {
    {"empty fields are no tokens", 0, "a,,b",
     {{Read::Token, Outcome::True, "a", 0, "b"}, {Read::Token, Outcome::True, "b", 0, ""}, {Read::Token, Outcome::False, "", 0, ""}}},
    {"empty quotes are an empty token", 0, "\"\", x",
     {{Read::Token, Outcome::True, "", 0, "x"}, {Read::Token, Outcome::True, "x", 0, ""}}},
    {"quote ends the token mid-word", 0, "\"abc\"def,1", {{Read::Token, Outcome::True, "abc", 0, "def,1"}}},
    {"quoted token keeps delimiters", 0, "a, \"b c\" ,d",
     {{Read::Token, Outcome::True, "a", 0, "\"b c\" ,d"}, {Read::Token, Outcome::True, "b c", 0, "d"}}},
    {"lone quote", 0, "\"", {{Read::Token, Outcome::False, "", 0, ""}}},
    {"lone quote throws", 1, "\"", {{Read::Token, Outcome::NoCloseQuote, "", 0, ""}}},
    {"unclosed quote loses only the quote", 0, "\"abc def", {{Read::Token, Outcome::False, "", 0, "abc def"}}},
    {"only delimiters", 0, "  , \t", {{Read::Token, Outcome::False, "", 0, ""}}},
    {"only delimiters throws", 1, "  , \t", {{Read::Token, Outcome::NoText, "", 0, ""}}},
    {"other modes return false", 2, "", {{Read::Double, Outcome::False, "", 0, ""}}},
    {"CR LF are delimiters", 0, "x\r\n", {{Read::Token, Outcome::True, "x", 0, ""}}},
    {"a token of any length", 0, std::string(5000, 't') + " 1", {{Read::Token, Outcome::True, std::string(5000, 't'), 0, "1"}}},
    {"int truncates", 0, "3.9 7", {{Read::Int, Outcome::True, "", 3, "7"}, {Read::Int, Outcome::True, "", 7, ""}}},
    {"int truncates toward zero", 0, "-3.9", {{Read::Int, Outcome::True, "", -3, ""}}},
    {"flag of a fraction is false", 0, "0.5", {{Read::Flag, Outcome::True, "", 0, ""}}},
    {"flag of a number", 0, "-2", {{Read::Flag, Outcome::True, "", 1, ""}}},
    {"not a number keeps the line", 0, "abc 5", {{Read::Double, Outcome::False, "", 0, "abc 5"}}},
    {"not a number throws, line kept", 1, "abc 5", {{Read::Double, Outcome::NotANumber, "", 0, "abc 5"}}},
    {"empty line throws no text", 1, "", {{Read::Int, Outcome::NoText, "", 0, ""}}},
    {"leading plus", 0, "+2.5e1,x", {{Read::Double, Outcome::True, "", 25, "x"}}},
    {"plus then minus is no number", 0, "+-5", {{Read::Double, Outcome::False, "", 0, "+-5"}}},
    {"text after the number is ignored", 0, "12abc 4", {{Read::Double, Outcome::True, "", 12, "4"}}},
    {"point decimals under any locale", 0, "2.75 1,5",
     {{Read::Double, Outcome::True, "", 2.75, "1,5"}, {Read::Double, Outcome::True, "", 1, "5"}}},
    {"quoted number", 0, "\"4.5\" 1", {{Read::Double, Outcome::True, "", 4.5, "1"}}},
    {"hexadecimal as %lf reads it", 0, "0x1A 0x", {{Read::Double, Outcome::True, "", 26, "0x"}, {Read::Double, Outcome::True, "", 0, ""}}},
    {"infinity and overflow", 0, "INF -1e999", {{Read::Double, Outcome::True, "", kInf, "-1e999"}, {Read::Double, Outcome::True, "", -kInf, ""}}},
    {"float rounds", 0, "0.1", {{Read::Float, Outcome::True, "", static_cast<double>(0.1f), ""}}},
    {"int clamps above", 0, "1e20 -1e20", {{Read::Int, Outcome::True, "", INT_MAX, "-1e20"}, {Read::Int, Outcome::True, "", INT_MIN, ""}}},
    {"int clamps infinity", 0, "inf", {{Read::Int, Outcome::True, "", INT_MAX, ""}}},
    {"nan is no integer", 1, "nan 1", {{Read::Int, Outcome::NotANumber, "", 0, "nan 1"}}},
    {"unsigned clamps at zero", 0, "-4 5e9", {{Read::Unsigned, Outcome::True, "", 0, "5e9"}, {Read::Unsigned, Outcome::True, "", UINT_MAX, ""}}},
    {"char keeps the low byte", 0, "300.7", {{Read::Char, Outcome::True, "", 44, ""}}},
};

// Runs one step and describes what happened, so that a failing row names its own difference.
void runStep(const Step& step, std::string& line, const char* name) {
  std::string token;
  double number = 0;
  bool result = false;
  Outcome outcome = Outcome::True;
  // An exception of another type is not caught here and goes on to the test framework, which
  // reports it as a failure.
  try {
    switch (step.read) {
      case Read::Token: result = ioReadToken(line, token); break;
      case Read::Double: result = ioReadDouble(line, number); break;
      // The float is widened to double for the comparison. This is why the row for 0.1 expects the
      // widened 0.1f, which is not the double 0.1.
      case Read::Float: { float v = 0; result = ioReadFloat(line, v); number = v; break; }
      case Read::Int: { int v = 0; result = ioReadInt(line, v); number = v; break; }
      case Read::Unsigned: { unsigned v = 0; result = ioReadInt(line, v); number = v; break; }
      case Read::Char: { unsigned char v = 0; result = ioReadChar(line, v); number = v; break; }
      // Starts at 9, a value that is neither flag, so a read that stored nothing would not pass
      // for false.
      case Read::Flag: { unsigned char v = 9; result = ioReadFlag(line, v); number = v; break; }
    }
    outcome = result ? Outcome::True : Outcome::False;
  } catch (const ioNoText&) {
    outcome = Outcome::NoText;
  } catch (const ioNoCloseQuote&) {
    outcome = Outcome::NoCloseQuote;
  } catch (const ioTextNotANumber&) {
    outcome = Outcome::NotANumber;
  }
  EXPECT_EQ(outcome, step.outcome) << name;
  // Checked after failures as well, because what remains of the line then is part of the contract.
  EXPECT_EQ(line, step.rest) << name;
  // After a failed read neither the token nor the number is compared, so the zeros and empty
  // strings in those steps state no expectation.
  if (outcome != Outcome::True) return;
  if (step.read == Read::Token) {
    EXPECT_EQ(token, step.token) << name;
  } else {
    EXPECT_EQ(number, step.number) << name;
  }
}

// The whole table runs under the "C" locale and under one whose decimal separator is a comma.
class TokenReaderTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so a missing locale shows up as
    // such and not as a series of wrong numbers.
    ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr) << GetParam() << " (scripts/deps generates it)";
  }
  void TearDown() override {
    // Locale and throw mode outlive the test, so both are put back even when the body stopped
    // early.
    std::setlocale(LC_ALL, "C");
    ioSetThrowMode(0);
  }
};

TEST_P(TokenReaderTest, ReadsTheTableOfLines) {
  for (const TokenCase& c : kTokenCases) {
    // ioSetThrowMode returns the mode it replaces. The second call, after the steps, restores that
    // mode and at the same time proves that no read changed the one set here.
    const int previous = ioSetThrowMode(c.mode);
    std::string line = c.line;
    for (const Step& step : c.steps) runStep(step, line, c.name);
    EXPECT_EQ(ioSetThrowMode(previous), c.mode);
  }
}

// The parameter is the locale name that SetUp passes to setlocale.
INSTANTIATE_TEST_SUITE_P(Locales, TokenReaderTest, ::testing::Values("C", "de_DE.UTF-8"));

TEST(TokenReader, ExceptionsAreIoExceptionsWithTheirTexts) {
  const int previous = ioSetThrowMode(1);
  std::string line = "\"open";
  std::string token;
  try {
    ioReadToken(line, token);
    // Reached only if nothing was thrown; without it the test would pass in silence.
    ADD_FAILURE() << "no exception";
  } catch (const ioexception& e) {
    EXPECT_STREQ(e.what(), "no close quote");
  }
  EXPECT_STREQ(ioNoText().what(), "no text");
  EXPECT_STREQ(ioTextNotANumber().what(), "text not a number");
  ioSetThrowMode(previous);
}

TEST(TokenReader, ReaderHandlersCatchEveryIoFailureButNotAGeneralOne) {
  // The generic parameter keeps the concrete type, and the throw copies the object with that type.
  // The prefix in the result tells which handler took it.
  const auto caughtAsIo = [](const auto& thrown) {
    try {
      throw thrown;
    } catch (const ioexception& e) {
      return std::string("io:") + e.what();
    } catch (const std::exception& e) {
      return std::string("other:") + e.what();
    }
  };
  EXPECT_EQ(caughtAsIo(ioexception()), "io:");
  EXPECT_EQ(caughtAsIo(ioError("bad card")), "io:bad card");
  EXPECT_EQ(caughtAsIo(ioNoCloseQuote()), "io:no close quote");
  EXPECT_EQ(caughtAsIo(ioNoText()), "io:no text");
  EXPECT_EQ(caughtAsIo(ioTextNotANumber()), "io:text not a number");
  // EException is the counterexample: a handler for ioexception must let it pass.
  EXPECT_EQ(caughtAsIo(EException("error")), "other:error");
  // A null message has to give an empty text. The typed variable makes the argument a const char*,
  // which a bare nullptr would not do.
  const char* none = nullptr;
  EXPECT_STREQ(ioError(none).what(), "");
  EXPECT_STREQ(EException(none).what(), "");
  // A copy keeps its own message once the original is gone.
  auto original = std::make_unique<ioError>(std::string("lost?"));
  const ioError copy(*original);
  // Destroys the original before the copy is read, so a copy that merely pointed at the original's
  // text would be found out.
  original.reset();
  EXPECT_STREQ(copy.what(), "lost?");
}

TEST(TokenReader, ReadsAGuidToken) {
  std::string line = "0f8fad5b-d9cb-469f-a165-70867728950e next";
  Guid guid;
  ASSERT_TRUE(ioReadGuid(line, guid));
  // Turning the value back into text checks all its digits at once.
  EXPECT_EQ(utGuidToText(guid), "0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(line, "next");
}

}  // namespace
