/*
 * Evaluates an expression in one pass over its text and returns the dataset it makes, or null on
 * failure. Operands wait on one stack, operators and group markers on another. Before a new
 * operator is pushed, reduce applies the waiting ones that bind at least as tightly; a ')' applies
 * those back to its marker and then the function in front of it. At the end the remaining
 * operators are applied and finish turns the single operand left into the result. Inputs stay on
 * the stack during an operation, so the destructor can delete temporary datasets after a failure.
 */
#include "data/tools/DataCalculator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "base/numerics/CalculatorScan.h"
#include "base/progress/Progress.h"
#include "base/text/ScanNumber.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/CalculatorArithmetic.h"
#include "data/tools/CalculatorLetters.h"
#include "data/tools/CalculatorOperations.h"

namespace {

// Above every binary operator, so a function written without parentheses takes just the next
// operand: sqrt a+b is sqrt(a)+b.
constexpr int FUNCTION_PRECEDENCE = 4;

// A group marker is pushed with precedence 0, below every operator, so reduce stops there and the
// operators before a '(' wait for its ')'.
struct PendingOperator {
  int code;
  int precedence;
  // For a group marker: the operands on the stack when its '(' was read.
  std::size_t operandsAtOpen = 0;
};

struct FunctionName {
  const char* text;
  int code;
};
// Matched as prefixes in this order.
constexpr std::array<FunctionName, 9> FUNCTIONS = {{{"log", CALC_LOG}, {"ln", CALC_LN}, {"abs", CALC_ABS},
                                                    {"sqrt", CALC_SQRT}, {"ave", CALC_AVERAGE},
                                                    {"avg", CALC_AVERAGE}, {"min", CALC_MIN}, {"max", CALC_MAX},
                                                    {"trunc", CALC_TRUNC}}};

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isFunction(int code) { return code == CALC_ABS || code == CALC_SQRT || code == CALC_LN || code == CALC_LOG ||
                                   code == CALC_AVERAGE || code == CALC_MIN || code == CALC_MAX || code == CALC_TRUNC; }
// These codes have two forms, told apart in apply: max(a) reduces the steps of a, while max(a,b)
// compares two operands value by value.
bool reducesTimeSteps(int code) { return code == CALC_AVERAGE || code == CALC_MIN || code == CALC_MAX; }
bool takesOneOperand(int code) {
  return code == CALC_ABS || code == CALC_SQRT || code == CALC_LN || code == CALC_LOG;
}

int binaryPrecedence(int code) {
  switch (code) {
    case CALC_MULTIPLY:
    case CALC_DIVIDE: return 2;
    case CALC_POWER: return 3;
    // The comma falls here with plus and minus, the lowest level, so it completes the whole
    // argument before it.
    default: return 1;
  }
}

const FunctionName* functionAt(const std::string& text, std::size_t at) {
  for (const FunctionName& f : FUNCTIONS) {
    // The position may equal the text's length, as after a final minus; compare then sees an empty
    // piece and nothing matches.
    if (text.compare(at, std::char_traits<char>::length(f.text), f.text) == 0) return &f;
  }
  return nullptr;
}

std::string positionText(const char* before, std::size_t position, const char* after) {
  return before + std::to_string(position) + after;
}

std::string unexpectedSymbol(char c, std::size_t position) {
  return std::string("Error: Unexpected symbol \"") + c + "\" at position " + std::to_string(position) +
         " of expression.";
}

// Serves a single run. It keeps references to the text and the target, so both must outlive it.
class Evaluation {
 public:
  Evaluation(const std::string& text, const CalculatorTarget& target) : text_(text), target_(target) {}
  ~Evaluation() {
    // After a success the stack is empty or holds a constant, so this deletes something only when
    // the evaluation broke off.
    for (const dsOperand& operand : operands_) dsiReleaseOperand(target_, operand);
  }
  // A copy would hold the same temporary datasets and delete them a second time.
  Evaluation(const Evaluation&) = delete;
  Evaluation& operator=(const Evaluation&) = delete;

  functionrec* run();

 private:
  bool fail(const std::string& message) {
    utMessage(MSG_ERROR, message);
    return false;
  }
  bool readOperand();
  bool readDataSetReference(dsOperand& operand);
  bool readTimeStep(dsOperand& operand, const std::string& letters);
  void readNumber(dsOperand& operand);
  bool readOperator();
  bool readMinus();
  bool readFunction();
  bool closeGroup();
  bool pushOperand(const dsOperand& operand);
  bool pushOperator(int code, int precedence);
  void popOperands(std::size_t count);
  std::size_t ownOperands() const;
  bool reduce(int precedence);
  bool apply(int code, bool atClosingParenthesis, std::size_t argumentOperands = 0);
  bool applyTrunc();
  functionrec* finish();

  const std::string& text_;
  const CalculatorTarget& target_;
  std::size_t pos_ = 0;
  // True at the start and after an operator, false after an operand or a ')'. It separates a sign
  // from a subtraction.
  bool expectOperand_ = true;
  std::vector<dsOperand> operands_;
  std::vector<PendingOperator> operators_;
  // Per sign group opened by a minus before a function: the '(' read inside it and not yet closed.
  std::vector<int> signGroups_;
  // Where the zeros of those sign groups sit on the operand stack, until their minus takes them.
  std::vector<std::size_t> signZeros_;
};

functionrec* Evaluation::run() {
  while (pos_ < text_.size()) {
    const bool ok = dsiIsOperandStart(expectOperand_ ? 1 : 0, static_cast<int>(pos_), text_) ? readOperand()
                                                                                           : readOperator();
    if (!ok) return nullptr;
  }
  while (!operators_.empty()) {
    const int code = operators_.back().code;
    operators_.pop_back();
    // A marker can be left when a sign group has no ')' to close it, as in -log a. The operators
    // above it have been applied by then, so it is just dropped.
    if (code != CALC_GROUP && !apply(code, false)) return nullptr;
  }
  return finish();
}

bool Evaluation::readOperand() {
  dsOperand operand;
  if (text_[pos_] == '-') {
    // For a dataset the sign is only noted here, and the values are negated when an operation
    // reads them; readNumber applies it to a constant at once.
    operand.negate = true;
    ++pos_;
  }
  if (isLetter(text_[pos_])) {
    if (!readDataSetReference(operand)) return false;
  } else {
    readNumber(operand);
  }
  expectOperand_ = false;
  return pushOperand(operand);
}

bool Evaluation::readDataSetReference(dsOperand& operand) {
  const char letter = text_[pos_];
  const std::size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] == letter) ++pos_;
  const std::string letters = text_.substr(start, pos_ - start);
  const int position = dsDataSetPosition(letter, static_cast<int>(letters.size()));
  // One name is a run of the same letter, so aab stops after aa and is refused at the b.
  // Upper-case letters have no position and fail here too.
  if (position < 0 || (pos_ < text_.size() && isLetter(text_[pos_]))) {
    return fail(positionText("Error at character ", pos_, " in expression. Perhaps you forgot an operator."));
  }
  operand.isDataset = true;
  return readTimeStep(operand, letters);
}

bool Evaluation::readTimeStep(dsOperand& operand, const std::string& letters) {
  std::string stepText;
  if (pos_ < text_.size() && text_[pos_] == ':') {
    ++pos_;
    const char c = pos_ < text_.size() ? text_[pos_] : '\0';
    // A sign, point or exponent is taken in as well, so that a wrong step such as -2 is quoted
    // whole in the error and not read on as a subtraction.
    if (isDigit(c) || c == '.' || c == '-') {
      const std::size_t start = pos_++;
      while (pos_ < text_.size() && (isDigit(text_[pos_]) || std::string_view(".eE").find(text_[pos_]) !=
                                                                  std::string_view::npos)) {
        ++pos_;
      }
      stepText = text_.substr(start, pos_ - start);
    } else if (text_.compare(pos_, 3, "all") == 0) {
      pos_ += 3;
    } else {
      // This message does not end the evaluation: stepText stays empty, just as after :all.
      utMessage(MSG_ERROR, positionText("Error at character ", pos_,
                                        " in expression. Invalid time step given. Using all time steps."));
    }
  }
  operand.dataset = fnGetDataSetAt(target_.list, dsDataSetPosition(letters[0], static_cast<int>(letters.size())));
  if (!operand.dataset) return fail("Error: Data set \"" + letters + "\" cannot be found.");
  const int count = operand.dataset->GetNumTimesteps();
  if (!stepText.empty()) {
    // Step numbers are decimal: a leading zero does not make them octal.
    long long number = 0;
    if (scanInteger(stepText, number) != ScanResult::Converted || number < 1 || number > count) {
      return fail("Error: Time step \"" + stepText + "\" cannot be found.");
    }
    // Steps are written from 1 and stored from 0: a:3 becomes index 2, and a:0 has been refused
    // above.
    operand.step = static_cast<int>(number - 1);
    operand.allSteps = false;
  } else if (count == 1) {
    operand.step = 0;
    operand.allSteps = false;
  }
  return true;
}

void Evaluation::readNumber(dsOperand& operand) {
  const std::size_t start = pos_;
  const auto skipDigits = [&] {
    while (pos_ < text_.size() && (isDigit(text_[pos_]) || text_[pos_] == '.')) ++pos_;
  };
  skipDigits();
  if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
    ++pos_;
    // A minus right after the e belongs to the exponent; otherwise 1e-3 would end at the e and go
    // on as a subtraction.
    if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
    skipDigits();
  }
  double value = 0.0;
  scanDouble(std::string_view(text_).substr(start, pos_ - start), value);
  // The sign goes into the value because the operations ignore negate on a constant.
  operand.value = operand.negate ? -value : value;
  operand.negate = false;
  operand.isDataset = false;
}

bool Evaluation::readOperator() {
  const char c = text_[pos_];
  // Saved before the flag is overwritten, since the minus case must know whether an operand was
  // due at this point.
  const bool wasExpectingOperand = expectOperand_;
  expectOperand_ = true;
  switch (c) {
    case '+':
    case '*':
    case '/':
    case '^':
    case ',': {
      ++pos_;
      const int code = c == '+' ? CALC_ADD : c == '*' ? CALC_MULTIPLY : c == '/' ? CALC_DIVIDE
                       : c == '^' ? CALC_POWER : CALC_COMMA;
      // Operators of equal precedence are applied first, so they group from the left: 2^3^2 is 8^2
      // = 64.
      if (!reduce(binaryPrecedence(code))) return false;
      // A comma is never pushed. In max(a+1,b) it turns a+1 into one finished operand and leaves
      // that on the stack as the first argument.
      return code == CALC_COMMA || pushOperator(code, binaryPrecedence(code));
    }
    case '-':
      ++pos_;
      if (wasExpectingOperand && functionAt(text_, pos_)) {
        // The sign covers the whole call: (0 - f(...)), closed by the call's last ')'.
        signGroups_.push_back(0);
        // The marker goes on before the zero, so that the zero counts as an operand inside the
        // group.
        if (!pushOperator(CALC_GROUP, 0)) return false;
        dsOperand zero;
        if (!pushOperand(zero)) return false;
        // The position is noted so that ownOperands can leave the zero out. In -max(a) the stack
        // holds 0 and a, yet max must see one operand to reduce the time steps.
        signZeros_.push_back(operands_.size() - 1);
      }
      return reduce(1) && pushOperator(CALC_SUBTRACT, 1);
    case '(':
      ++pos_;
      // Only the innermost sign group counts. In -max(a,min(b,c)) the count goes 1, 2, 1, 0, and
      // at 0 the subtraction is due.
      if (!signGroups_.empty()) ++signGroups_.back();
      return pushOperator(CALC_GROUP, 0);
    case ')':
      ++pos_;
      expectOperand_ = false;
      // Sign groups whose call had no parentheses of its own (-log a) end at the enclosing ')'.
      while (!signGroups_.empty() && signGroups_.back() == 0) {
        // In -abs(-log a) the single ')' first ends the inner group around log, then the pair of
        // abs, and then the outer group, whose count falls from 1 to 0.
        signGroups_.pop_back();
        if (!closeGroup()) return false;
      }
      if (!closeGroup()) return false;
      // The call's last ')' closes its sign group too.
      if (!signGroups_.empty() && --signGroups_.back() == 0) {
        signGroups_.pop_back();
        return closeGroup();
      }
      return true;
    case ' ':
      ++pos_;
      return true;
    default:
      if (isLetter(c)) return readFunction();
      return fail(unexpectedSymbol(c, pos_));
  }
}

bool Evaluation::readFunction() {
  const FunctionName* function = functionAt(text_, pos_);
  if (!function) return fail(unexpectedSymbol(text_[pos_], pos_));
  pos_ += std::char_traits<char>::length(function->text);
  // Binary operators have precedence 3 or less and keep waiting: in 2*sqrt(a) the product is
  // applied after the root.
  return reduce(FUNCTION_PRECEDENCE) && pushOperator(function->code, FUNCTION_PRECEDENCE);
}

bool Evaluation::closeGroup() {
  const std::string unexpected = "Error: Unexpected character')'.";
  if (operators_.empty()) return fail(unexpected);
  while (operators_.back().code != CALC_GROUP) {
    const int code = operators_.back().code;
    operators_.pop_back();
    if (!apply(code, false)) return false;
    // back() needs a stack that is not empty, so the test follows each removal. It catches a ')'
    // that comes before its '(', as in a+b)+(c, where the counts of both still agree.
    if (operators_.empty()) return fail(unexpected);
  }
  // The operands the group's own text left (an operator inside may have taken ones from before it).
  const std::size_t atOpen = operators_.back().operandsAtOpen;
  // The sizes are unsigned, so a plain subtraction would wrap to a huge count when the stack has
  // shrunk below the mark.
  const std::size_t inside = operands_.size() > atOpen ? operands_.size() - atOpen : 0;
  operators_.pop_back();
  // A function in front of the '(' is applied right here, where the number of its arguments is
  // known. Any other group only orders the operators.
  if (operators_.empty() || !isFunction(operators_.back().code)) return true;
  const int code = operators_.back().code;
  operators_.pop_back();
  return apply(code, true, inside);
}

bool Evaluation::pushOperand(const dsOperand& operand) {
  if (static_cast<int>(operands_.size()) >= CALCULATOR_STACK_SIZE) {
    // A refused operand never reaches the stack, where the destructor would find it, so it is
    // released at once.
    dsiReleaseOperand(target_, operand);
    return fail("Error: The expression is too long to be computed.");
  }
  operands_.push_back(operand);
  return true;
}

bool Evaluation::pushOperator(int code, int precedence) {
  if (static_cast<int>(operators_.size()) >= CALCULATOR_STACK_SIZE) {
    return fail("Error: The expression is too long to be computed.");
  }
  operators_.push_back({code, precedence, operands_.size()});
  return true;
}

// Drops the records without deleting datasets, since the operation has already released the
// temporary ones. Zeros among the dropped records lose their entry too: with 0 and a on the stack,
// popping two leaves no sign zero to discount.
void Evaluation::popOperands(std::size_t count) {
  operands_.resize(operands_.size() - count);
  while (!signZeros_.empty() && signZeros_.back() >= operands_.size()) signZeros_.pop_back();
}

// The operands the user wrote that are on the stack: a sign zero is the evaluator's own.
std::size_t Evaluation::ownOperands() const { return operands_.size() - signZeros_.size(); }

// In 8-2*3+1 the plus first applies the product, giving 6, then the subtraction, giving 2, and is
// then pushed to wait for the 1.
bool Evaluation::reduce(int precedence) {
  while (!operators_.empty() && precedence <= operators_.back().precedence) {
    const int code = operators_.back().code;
    operators_.pop_back();
    if (!apply(code, false)) return false;
  }
  return true;
}

bool Evaluation::apply(int code, bool atClosingParenthesis, std::size_t argumentOperands) {
  if (code == CALC_TRUNC) return applyTrunc();
  if (atClosingParenthesis && reducesTimeSteps(code)) {
    // The reduction replaces the record in place and releases the dataset it consumed, so nothing
    // has to be popped.
    if (ownOperands() == 1) return dsiDoTimestepOperation(target_, code, operands_.back());
    // With operands before it, a call of one argument would take the last of them as its first
    // operand (2*max(a) as max(2,a)), and a call around it would then reduce the steps of that
    // result: min(b,max(a)) is refused rather than computed as min over the steps of max(b,a).
    if (argumentOperands == 1) return fail("Insufficient operands in expression.");
  }
  const std::size_t needed = takesOneOperand(code) ? 1 : 2;
  if (operands_.size() < needed) return fail("Insufficient operands in expression.");
  // The operands stay on the stack until the operation is done, so that a failure releases them.
  const dsOperand zero;
  const dsOperand right = needed == 2 ? operands_.back() : zero;
  // A copy, because a successful operation rewrites it while the stack must keep the original
  // record for a failure.
  dsOperand left = operands_[operands_.size() - needed];
  if (!dsiPerformOperations(target_, code, left, right, TRUNC_LOWER)) return false;
  // The consumed records may now point to deleted datasets and must leave the stack before
  // anything else can fail. Shrinking and then pushing one record needs no new memory.
  popOperands(needed);
  left.negate = false;
  operands_.push_back(left);
  return true;
}

// Clamps in two passes: trunc(12,0,10) keeps 12 as the larger of 12 and 0, then gives 10 as the
// smaller of 12 and 10. The three operands are the top of the stack in the order written.
bool Evaluation::applyTrunc() {
  if (operands_.size() < 3) return fail("Insufficient operators for truncation.");
  const dsOperand upper = operands_.back();
  const dsOperand lower = operands_[operands_.size() - 2];
  dsOperand value = operands_[operands_.size() - 3];
  if (!dsiPerformOperations(target_, CALC_TRUNC, value, lower, TRUNC_LOWER)) return false;
  // The first pass consumed the value and the lower bound; the upper bound is still on the stack.
  popOperands(3);
  operands_.push_back(upper);
  if (!dsiPerformOperations(target_, CALC_TRUNC, value, upper, TRUNC_UPPER)) {
    dsiReleaseOperand(target_, value);  // the upper bound stays on the stack and goes with it
    return false;
  }
  value.negate = false;
  // The second pass has released the upper bound if it was temporary, so its record is overwritten
  // with the result.
  operands_.back() = value;
  return true;
}

functionrec* Evaluation::finish() {
  // More than one operand is left when no operator joins them, as in a,b outside a function.
  if (operands_.size() != 1) {
    fail("Invalid expression, operands left over.");
    return nullptr;
  }
  dsOperand result = operands_.back();
  if (!result.isDataset) {
    const float value = static_cast<float>(result.value);
    // The dataset holds single-precision values: a constant beyond their range would store infinities.
    if (!std::isfinite(value)) {
      fail(dsiFaultMessage(CalcFault::NotFinite));
      return nullptr;
    }
    EDataSetList::ScalarSteps steps;
    steps.name = target_.name;
    // A constant becomes a dataset of one step with the same number in every place, so its minimum
    // and maximum are that number too.
    steps.values.assign(1, std::vector<float>(static_cast<std::size_t>(target_.numValues), value));
    steps.minima = {value};
    steps.maxima = {value};
    steps.nc = target_.numActive;
    // The node is requested after the range check, so a constant that is too large creates none.
    EDataSetNode* item = target_.newItem ? target_.newItem() : nullptr;
    return target_.list->NewScalarDataSet(target_.moduleKind, steps, target_.parent, item);
  }
  if (!result.isTemporary) {
    // An expression that only names a dataset, such as a, -a or a:3, has made nothing yet. Adding
    // 0 writes it to a new dataset with the sign and chosen step applied, so the caller does not
    // receive the named dataset itself.
    if (!dsiPerformOperations(target_, CALC_ADD, result, dsOperand{}, TRUNC_LOWER)) return nullptr;
  }
  operands_.clear();  // the result is the caller's now
  return result.dataset;
}

}  // namespace

functionrec* dsComputeDataSet(const std::string& expression, const CalculatorTarget& target) {
  // An unclosed '(' has to be caught here, because run drops the markers left at the end without
  // an error. Only the counts are compared; a wrong order is found by closeGroup.
  if (std::count(expression.begin(), expression.end(), '(') != std::count(expression.begin(), expression.end(), ')')) {
    utMessage(MSG_ERROR, "The expression parentheses do not match up.");
    return nullptr;
  }
  EWaitCursor busy;
  busy.Begin();
  EStatusBarPrompt prompt;
  prompt.Set("Computing expression...");
  // Declared outside the try block, so it still exists when the handler runs and releases its
  // operands on return.
  Evaluation evaluation(expression, target);
  try {
    return evaluation.run();
  } catch (const std::bad_alloc&) {  // the stacks or the constant result; the evaluation frees the rest
    utOutOfMemory("dsComputeDataSet");
    return nullptr;
  }
}
