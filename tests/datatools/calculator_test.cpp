/*
 * Expressions written with dataset letters are computed over a small list and compared with
 * numbers worked out by hand. Datasets take the letters a, b, c in list order, and compute returns
 * a new dataset in that same list, or null after a message. Results stay in the list until
 * deleted, so the loops over many expressions delete each result they get, which keeps letters and
 * counts steady. Besides arithmetic, the tests cover step matching, reduction over steps, inactive
 * values and the state after an error.
 */
#include <cmath>
#include <memory>
#include <new>

#include "CalculatorFixture.h"
#include "base/Messages.h"
#include "data/tools/CalculatorLetters.h"
#include "data/tools/DataCalculator.h"

namespace {

class CalculatorTest : public ListFixture {
 protected:
  // Datasets here hold two values in each step. The default of two active flags gives each value
  // its own flag; passing 1 leaves a single flag for both.
  functionrec* compute(const std::string& expression, int numActive = 2) {
    CalculatorTarget target;
    target.list = &list;
    target.numValues = 2;
    target.numActive = numActive;
    target.moduleKind = 7;
    target.name = "result";
    return dsComputeDataSet(expression, target);
  }
  // a = (2, 3), b = (4, 5), c = (10, 2), d = (-1, 0.5)
  void addFour() {
    add({2, 3});
    add({4, 5});
    add({10, 2});
    add({-1, 0.5f});
  }
};

struct ValueCase {
  const char* expression;
  std::vector<float> expected;
};

TEST_F(CalculatorTest, ExpressionsEvaluateWithTheirPrecedence) {
  addFour();
  // Worked by hand for the first value: (a+b*c)*d is (2 + 4 * 10) * -1 = -42, and c*(-log c)+b is
  // 10 * -1 + 4 = -6. With its bounds reversed, trunc(c,10,0) gives the upper bound, 0, for both
  // values.
  const ValueCase cases[] = {
      {"a-b", {-2, -2}},
      {"a - b", {-2, -2}},
      {"a^b^d", {1.0f / 16, std::pow(243.0f, 0.5f)}},  // (a^b)^d, left to right
      {"(a+b*c)*d", {-42, 6.5f}},
      {"a+(b)*c", {42, 13}},
      {"-a", {-2, -3}},
      {"-log(c)*2", {-2, -2 * std::log10(2.0f)}},
      // A signed call without parentheses ends with the group around it.
      {"c*(-log c)+b", {-6, 5 - 2 * std::log10(2.0f)}},
      {"max(-log c,b)*d", {-4, 2.5f}},
      {"c*(-abs -abs d)+b", {-6, 4}},
      {"loga^2", {std::pow(std::log10(2.0f), 2.0f), std::pow(std::log10(3.0f), 2.0f)}},
      {"trunc(c,2.5,4)", {4, 2.5f}},
      {"trunc(c,10,0)", {0, 0}},
      {"max(a,b)-min(c,b)", {0, 3}},
      {"ave(a,c)", {6, 2.5f}},
      {"abs(d)", {1, 0.5f}},
      {"sqrt(b)", {2, std::sqrt(5.0f)}},
      {"5", {5, 5}},
      {"2e-3", {0.002f, 0.002f}},
      {".5*a", {1, 1.5f}},
      {"1e+3", {4, 4}},  // the exponent takes no '+': 1 + 3
      {"2/4", {0.5f, 0.5f}},
      {"(0-8)^3", {-512, -512}},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.expression);
    // Cleared per case, because a success must leave no message at all.
    ui.messages.clear();
    functionrec* result = compute(c.expression);
    ASSERT_NE(result, nullptr) << lastMessage();
    const std::vector<float> got = values(result);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_FLOAT_EQ(got[0], c.expected[0]);
    EXPECT_FLOAT_EQ(got[1], c.expected[1]);
    EXPECT_EQ(result->GetName(), "result");
    EXPECT_EQ(list.count(), 5) << "intermediate datasets are deleted";
    EXPECT_TRUE(ui.messages.empty());
    functionrec* done = result;
    // Brings the list back to the four inputs, so the next result is again the fifth and a to d
    // keep their meaning.
    list.DeleteDataSet(&done);
  }
}

TEST_F(CalculatorTest, EachOperatorTakesItsOperandsInTheOrderWritten) {
  addFour();
  // Subtraction, division and powers would give other numbers with the operands swapped: c^d is
  // 10^-1 = 0.1, not (-1)^10. In trunc(a,c,b) the first value 2 is raised to the lower bound 10
  // and then cut to the upper bound 4, while the second, 3, lies between 2 and 5 and stays.
  const ValueCase cases[] = {
      // dataset with number, both ways round
      {"a-1", {1, 2}},
      {"1-a", {-1, -2}},
      {"a/4", {0.5f, 0.75f}},
      {"6/a", {3, 2}},
      {"a^2", {4, 9}},
      {"2^a", {4, 8}},
      {"d^3", {-1, 0.125f}},
      {"min(a,2.5)", {2, 2.5f}},
      {"max(2.5,a)", {2.5f, 3}},
      {"ave(4,a)", {3, 3.5f}},
      {"trunc(2.5,a,b)", {2.5f, 3}},
      {"ln(b)", {std::log(4.0f), std::log(5.0f)}},
      // two datasets
      {"b/a", {2, 5.0f / 3}},
      {"c^d", {0.1f, std::sqrt(2.0f)}},
      {"trunc(a,c,b)", {4, 3}},
      // two numbers
      {"7-2*3", {1, 1}},
      {"ave(1,4)+min(3,2)*max(3,2)", {8.5f, 8.5f}},
      {"trunc(0-5,0,2)+trunc(5,0,2)", {2, 2}},
      {"abs(0-2)+sqrt(9)+ln(1)+log(100)", {7, 7}},
      {"4^0.5", {2, 2}},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.expression);
    functionrec* result = compute(c.expression);
    ASSERT_NE(result, nullptr) << lastMessage();
    const std::vector<float> got = values(result);
    EXPECT_FLOAT_EQ(got[0], c.expected[0]);
    EXPECT_FLOAT_EQ(got[1], c.expected[1]);
    list.DeleteDataSet(&result);
  }
}

// The message is the full text expected, except in the out-of-memory test, where it is the name of
// the routine from which the text is built.
struct ErrorCase {
  const char* expression;
  const char* message;
};

TEST_F(CalculatorTest, ErrorsAreReportedAndLeaveTheListAsItWas) {
  addFour();
  add({{{1, 2}, 0.0}, {{3, 4}, 1.0}, {{5, 6}, 2.0}, {{7, 8}, 3.0}, {{9, 10}, 4.0}});  // e: five steps
  // A name is one letter repeated, so ab is refused at its first letter, while zz is a valid name
  // with no dataset behind it. Steps are numbered from 1: with the five in e, both 0 and 7 miss.
  // An undefined result of constants, as in 2/0 or sqrt(0-4), fails the whole expression, because
  // there is no single value to mark inactive.
  const ErrorCase cases[] = {
      {"a -b", "Invalid expression, operands left over."},
      {"", "Invalid expression, operands left over."},
      {"2/0", "Error: attempting divide by zero."},
      {"ab", "Error: Unexpected symbol \"a\" at position 0 of expression."},
      {"aab", "Error at character 2 in expression. Perhaps you forgot an operator."},
      {"A+b", "Error at character 1 in expression. Perhaps you forgot an operator."},
      {"(a))+((b)", "Error: Unexpected character')'."},
      {"(a+b", "The expression parentheses do not match up."},
      {"-(a+b)", "Insufficient operands in expression."},
      {"2*max(e)", "Insufficient operands in expression."},
      // A one-argument call after other operands is refused: it would take the last of them as its
      // first operand (max(a,e)), and the outer call would then reduce the steps of that result.
      {"min(a,max(e))", "Insufficient operands in expression."},
      {"max(b*2,ave(e))", "Insufficient operands in expression."},
      {"max(a)", "Error: There are no time steps in the data set."},
      {"max(e:2)", "Error: There are no time steps in the data set."},
      {"max(2)", "Error finding data set."},
      {"trunc(a,b)", "Insufficient operators for truncation."},
      {"e:7", "Error: Time step \"7\" cannot be found."},
      {"e:0", "Error: Time step \"0\" cannot be found."},
      {"zz+1", "Error: Data set \"zz\" cannot be found."},
      {"a#b", "Error: Unexpected symbol \"#\" at position 1 of expression."},
      // An operation already done is undone when a later one fails.
      {"(a+b)*(c+zz)", "Error: Data set \"zz\" cannot be found."},
      {"(a*b)*(2/0)", "Error: attempting divide by zero."},
      // Undefined results of constants are errors, not stand-in numbers.
      {"ln(0)", "Error: attempting the logarithm of a number that is not positive."},
      {"log(0-1)", "Error: attempting the logarithm of a number that is not positive."},
      {"sqrt(0-4)", "Error: attempting the square root of a negative number."},
      {"(0-8)^(1/3)", "Error: attempting a negative number to a fractional power or zero to a negative power."},
      {"0^(0-1)", "Error: attempting a negative number to a fractional power or zero to a negative power."},
      {"1e39", "Error: the result is too large to be stored."},  // beyond single precision
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.expression);
    ui.messages.clear();
    EXPECT_EQ(compute(c.expression), nullptr);
    EXPECT_EQ(lastMessage(), c.message);
    EXPECT_EQ(list.count(), 5);
  }
}

// The letter comes from the index modulo 26 and is repeated once more for each full 26: 29 is 26 +
// 3, giving dd, and 59 is 52 + 7, giving hhh. Dataset k starts with the value k, so aa-z is 26 -
// 25 = 1.
TEST_F(CalculatorTest, LettersFollowTheListOrder) {
  for (int k = 0; k < 27; ++k) add({static_cast<float>(k), 0});
  functionrec* result = compute("aa-z");
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(values(result)[0], 1.0f);
  EXPECT_EQ(dsDataSetLetters(26), "aa");
  EXPECT_EQ(dsDataSetLetters(29), "dd");
  EXPECT_EQ(dsDataSetLetters(52), "aaa");
  EXPECT_EQ(dsDataSetLetters(59), "hhh");
}

TEST_F(CalculatorTest, AnInvalidStepSuffixWarnsAndTakesAllSteps) {
  add({{{1, 2}, 0.0}, {{3, 4}, 1.0}});
  // With one dataset listed, x has nothing behind it, so the call still ends in null after the
  // warning.
  EXPECT_EQ(compute("a:x"), nullptr);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "Error at character 2 in expression. Invalid time step given. Using all time steps.");
  EXPECT_EQ(ui.messages[1].text, "Error: Data set \"x\" cannot be found.");  // x is read as the next dataset
}

TEST_F(CalculatorTest, StepsAreCopiedReducedAndChosen) {
  add({{{1, 9}, 0.5}, {{4, 2}, 1.5}, {{7, 3}, 2.5}}, 40000.0);
  functionrec* copy = compute("a");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetNumTimesteps(), 3);
  EXPECT_EQ(copy->GetRefTime(), 40000.0);
  EXPECT_EQ(copy->GetTime(2), 2.5);
  EXPECT_EQ(values(copy, 1), (std::vector<float>{4, 2}));

  functionrec* second = compute("a:2*2");
  // The suffix counts steps from 1, while GetTime and the value reads count from 0. Step 2 is (4,
  // 2), which doubled gives (8, 4).
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetNumTimesteps(), 1);
  EXPECT_EQ(values(second), (std::vector<float>{8, 4}));
  EXPECT_EQ(second->GetTime(0), 1.5) << "the chosen step keeps its own time";

  // With one argument max works over the steps, value by value: the largest of 1, 4, 7 is 7 and of
  // 9, 2, 3 is 9.
  functionrec* highest = compute("max(a)");
  ASSERT_NE(highest, nullptr);
  EXPECT_EQ(highest->GetNumTimesteps(), 1);
  EXPECT_EQ(values(highest), (std::vector<float>{7, 9}));
  EXPECT_EQ(highest->GetTimestepMin(0), 7);
  EXPECT_EQ(highest->GetTimestepMax(0), 9);

  // A reduction as the first argument of a call is taken before the call's other arguments.
  functionrec* capped = compute("min(max(a),8)");
  ASSERT_NE(capped, nullptr) << lastMessage();
  EXPECT_EQ(values(capped), (std::vector<float>{7, 8}));

  functionrec* mean = compute("ave(a)");
  ASSERT_NE(mean, nullptr);
  EXPECT_FLOAT_EQ(values(mean)[0], 4.0f);

  // The zero a leading minus puts before a call is no operand of the call's own.
  functionrec* negated = compute("-max(a)");
  ASSERT_NE(negated, nullptr) << lastMessage();
  EXPECT_EQ(negated->GetNumTimesteps(), 1);
  // Computed as 0 - (7, 9). Were the zero counted as an operand, the call would be refused as it
  // is in 2*max(e).
  EXPECT_EQ(values(negated), (std::vector<float>{-7, -9}));
}

TEST_F(CalculatorTest, AValueInactiveInEveryStepStaysOutOfAReduction) {
  // The second value is inactive in all three steps; its stored numbers must not leak into the result.
  add({StepSpec{{1, 100}, 0.0, {1, 0}}, StepSpec{{4, 200}, 1.0, {1, 0}}, StepSpec{{7, 300}, 2.0, {1, 0}}});
  // The second value yields 0 with flag 0 in all three reductions. The first gives 1, 7 and (1 + 4
  // + 7) / 3 = 4.
  const ValueCase cases[] = {{"min(a)", {1, 0}}, {"max(a)", {7, 0}}, {"ave(a)", {4, 0}}};
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.expression);
    functionrec* result = compute(c.expression);
    ASSERT_NE(result, nullptr) << lastMessage();
    EXPECT_EQ(values(result), c.expected);
    EXPECT_EQ(flags(result), (std::vector<unsigned char>{1, 0}));
    // Both ends of the range equal the one active value; for max(a) that is 7 to 7, where counting
    // the inactive 0 would give 0 to 7.
    EXPECT_FLOAT_EQ(result->GetTimestepMin(0), c.expected[0]);
    EXPECT_FLOAT_EQ(result->GetTimestepMax(0), c.expected[0]);
    list.DeleteDataSet(&result);
  }
}

TEST_F(CalculatorTest, StepTimesMatchWithinAMillionth) {
  // These four become a to d. The second step of b is off by 0.0000005, inside the tolerance, and
  // that of c by 0.00001, outside it.
  add({{{1, 1}, 1.0}, {{2, 2}, 2.0}});
  add({{{10, 10}, 1.0}, {{20, 20}, 2.0000005}});
  add({{{10, 10}, 1.0}, {{20, 20}, 2.00001}});
  add({3, 4});
  functionrec* matched = compute("a+b");
  ASSERT_NE(matched, nullptr);
  EXPECT_EQ(values(matched, 1), (std::vector<float>{22, 22}));

  ui.messages.clear();
  EXPECT_EQ(compute("a+c"), nullptr);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error: Time steps in data sets do not match up.");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Information);

  functionrec* steady = compute("a*d");  // a one-step dataset goes with every step
  ASSERT_NE(steady, nullptr);
  EXPECT_EQ(steady->GetNumTimesteps(), 2);
  EXPECT_EQ(values(steady, 1), (std::vector<float>{6, 8}));
}

TEST_F(CalculatorTest, InactiveValuesGiveZeroOutsideTheRange) {
  add({StepSpec{{5, 6}, 0.0, {1, 1}}});
  add({StepSpec{{1, -50}, 0.0, {1, 0}}});
  functionrec* sum = compute("a+b");
  ASSERT_NE(sum, nullptr);
  // One inactive operand makes the sum inactive: the second value is stored as 0, not as 6 - 50 =
  // -44, and the range covers 6 alone.
  EXPECT_EQ(values(sum), (std::vector<float>{6, 0}));
  EXPECT_EQ(flags(sum), (std::vector<unsigned char>{1, 0}));
  EXPECT_EQ(sum->GetTimestepMin(0), 6);
  EXPECT_EQ(sum->GetTimestepMax(0), 6);
}

TEST_F(CalculatorTest, UndefinedDatasetValuesBecomeInactive) {
  add({8, 6});
  add({0, 2});
  add({-1, 4});
  // 8 / 0 is undefined, yet with a flag per value it makes just that value inactive; 6 / 2 = 3 is
  // kept and the expression succeeds.
  functionrec* quotient = compute("a/b");
  ASSERT_NE(quotient, nullptr) << lastMessage();
  EXPECT_EQ(values(quotient), (std::vector<float>{0, 3}));
  EXPECT_EQ(flags(quotient), (std::vector<unsigned char>{0, 1}));
  EXPECT_EQ(quotient->GetTimestepMin(0), 3);

  functionrec* root = compute("sqrt(c)+ln(b)");
  ASSERT_NE(root, nullptr) << lastMessage();
  EXPECT_EQ(flags(root), (std::vector<unsigned char>{0, 1}));
  EXPECT_FLOAT_EQ(values(root)[1], 2 + std::log(2.0f));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CalculatorTest, UndefinedValuesWithoutPerValueFlagsAreErrors) {
  // One flag serves both values, so 8 / 0 cannot be marked inactive without losing 6 / 2 as well;
  // the expression fails instead.
  add({{StepSpec{{8, 6}, 0.0, {1}}}}, DATASET_NONE, 1);
  add({{StepSpec{{0, 2}, 0.0, {1}}}}, DATASET_NONE, 1);
  EXPECT_EQ(compute("a/b", 1), nullptr);
  EXPECT_EQ(lastMessage(), "Error: attempting divide by zero.");
  EXPECT_EQ(list.count(), 2);
}

// A dataset of two steps whose values cannot be had: every read runs out of memory.
class OutOfMemoryDataSet : public functionrec {
 public:
  // Two steps at times 0 and 1 match the ordinary dataset used beside it, so the failure comes
  // from reading values and not from a mismatch of steps.
  int GetNumTimesteps() override { return 2; }
  double GetTime(int step) const override { return step; }
  bool GetScalarValues(int, std::vector<float>&, std::vector<unsigned char>&) override { throw std::bad_alloc(); }
};

TEST_F(CalculatorTest, RunningOutOfMemoryIsReportedUnderTheRoutineThatFailed) {
  add({{StepSpec{{1, 2}, 0.0}, StepSpec{{3, 4}, 1.0}}});
  list.Append(std::make_unique<OutOfMemoryDataSet>());
  // In (a+1)-b the sum a+1 is made first, so its dataset is there to be cleaned up when reading b
  // throws. The case max(b) shows that a reduction over steps also fails in the unary routine.
  const ErrorCase cases[] = {
      {"b*2", "dsiDoUnaryScalarOperation"},
      {"(a+1)-b", "dsiDoBinaryScalarOperation"},
      {"max(b)", "dsiDoUnaryScalarOperation"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.expression);
    ui.messages.clear();
    EXPECT_EQ(compute(c.expression), nullptr);
    EXPECT_EQ(lastMessage(), utOutOfMemoryText(c.message));
    EXPECT_EQ(list.count(), 2) << "the datasets made before the failure are deleted";
  }
}

}  // namespace
