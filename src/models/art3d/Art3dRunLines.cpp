/*
 * Turns the solver's console lines into records the run dialogs can act on. Each parser tests
 * keywords in a fixed order and the first hit decides, so moving a test can change how a line is
 * classed. Stochastic value lines carry a head, which artFindHeadColumn looks up among the heads
 * of artVariedParameterHeads; estimation value lines carry their column number themselves.
 */
#include "models/art3d/Art3dRunLines.h"

#include "base/io/TokenReader.h"
#include "base/text/FormatReal.h"
#include "models/art3d/Art3dSimulation.h"

namespace {

bool has(const std::string& line, const char* text) { return line.find(text) != std::string::npos; }

std::string trimLeft(const std::string& line) {
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : line.substr(first);
}

// The number from the line's first digit on.
bool readFromFirstDigit(const std::string& line, double& value) {
  // Skipping to the first digit passes over label and equals sign, so "Velocity = 1.5" gives 1.5.
  const std::size_t digit = line.find_first_of("0123456789");
  if (digit == std::string::npos) return false;
  std::string rest = line.substr(digit);
  return ioReadDouble(rest, value);
}

Art3dStochasticLine valueLine(const std::string& line, std::string head, int lastColumn) {
  Art3dStochasticLine parsed;
  parsed.kind = Art3dStochasticLine::Value;
  parsed.head = std::move(head);
  parsed.lastColumn = lastColumn;
  parsed.hasValue = readFromFirstDigit(line, parsed.value);
  return parsed;
}

// "k_<name> = v": the text before "=" less the character before it, without leading blanks.
std::string headBeforeEquals(const std::string& line) {
  const std::size_t equals = line.find('=');
  // Position 0 is excluded because equals - 1 would wrap around. For "  k_A = 0.5" the sign is at
  // 6, the first five characters are kept, and trimming gives "k_A", the form
  // artVariedParameterHeads builds.
  if (equals == std::string::npos || equals == 0) return {};
  return trimLeft(line.substr(0, equals - 1));
}

// The line after its first token and `skip` more.
std::string afterTokens(const std::string& line, int skip) {
  std::string rest = line, token;
  // The loop runs skip + 1 times: a skip of 0 drops one token, a skip of 1 drops two.
  for (int i = 0; i <= skip; ++i) ioReadToken(rest, token);
  return rest;
}

std::string automaticDigits(double value) { return ouFormatReal(value, -1, 15, 0); }

}  // namespace

std::vector<std::string> artVariedParameterHeads(bool estimation) {
  static const char* const stochasticHeads[ART_NUM_PARAMETERS] = {"retard", "velocity", "alpha x",
                                                                  "alpha y / alpha x", "alpha z / alpha x"};
  static const char* const estimationHeads[ART_NUM_PARAMETERS] = {"retard", "velocity", "alpha x", "alpha y",
                                                                  "alphazratio"};
  const artSimulationRecord& s = artSimulation();
  std::vector<std::string> heads;
  // A parameter that is not varied leaves no gap. If only velocity and alpha x vary, they take
  // columns 1 and 2.
  for (int p = 0; p < ART_NUM_PARAMETERS && p < static_cast<int>(s.parameters.size()); ++p)
    if (s.parameters[p].vary) heads.emplace_back(estimation ? estimationHeads[p] : stochasticHeads[p]);
  // Decay and source heads need separate loops, since all decay columns come before the first
  // source column.
  for (const EArt3dSpecies& species : s.species)
    if (species.decay.vary) heads.push_back("k_" + species.name);
  for (const EArt3dSpecies& species : s.species)
    if (species.sourceConc.vary) heads.push_back("Co_" + species.name);
  return heads;
}

bool artIsPausePrompt(const std::string& line) { return has(line, "Fortran P") || has(line, "Press E"); }

Art3dStochasticLine artParseStochasticLine(const std::string& line, int numSpecies) {
  Art3dStochasticLine parsed;
  if (artIsPausePrompt(line)) {
    parsed.kind = Art3dStochasticLine::Prompt;
    return parsed;
  }
  if (has(line, "Stochastic run number")) {
    parsed.kind = Art3dStochasticLine::RunNumber;
    // A line of seven characters or fewer is used whole, which keeps the subtraction from wrapping
    // around.
    std::string last = line.size() > 7 ? line.substr(line.size() - 7) : line;
    if (!ioReadInt(last, parsed.run)) parsed.run = 0;
    parsed.text = line;
    return parsed;
  }
  if (has(line, "Solving timestep")) {
    parsed.kind = Art3dStochasticLine::TimeStep;
    parsed.text = line;
    return parsed;
  }
  if (has(line, "Retard")) return valueLine(line, "retard", 4);
  if (has(line, "Velocity")) return valueLine(line, "velocity", 4);
  // "Alpha x" is also part of both ratio labels, so the ratios are tested first and the plain
  // parameter is what remains.
  if (has(line, "Alpha x")) {
    if (has(line, "Alpha y / Alpha x")) return valueLine(line, "alpha y / alpha x", 4);
    // The limit is 5 here because this is the fifth global parameter; the ones before it can reach
    // column 4 at most.
    if (has(line, "Alpha z / Alpha x")) return valueLine(line, "alpha z / alpha x", 5);
    return valueLine(line, "alpha x", 4);
  }
  // Five global parameters plus a decay and a source column per species bound the search: 2
  // species give 2 * 2 + 5 = 9.
  if (has(line, "k_") || has(line, "Co_")) return valueLine(line, headBeforeEquals(line), 2 * numSpecies + 5);
  parsed.text = trimLeft(line);
  return parsed;
}

int artFindHeadColumn(const std::vector<std::string>& heads, const std::string& head, int lastColumn) {
  if (head.empty()) return 0;
  // Columns count from 1 and the vector from 0. The search also stops at the last head, as
  // unvaried parameters make the list shorter than lastColumn.
  for (int column = 1; column <= lastColumn && column <= static_cast<int>(heads.size()); ++column)
    if (heads[column - 1] == head) return column;
  return 0;
}

Art3dEstimationLine artParseEstimationLine(const std::string& line) {
  Art3dEstimationLine parsed;
  if (artIsPausePrompt(line)) {
    parsed.kind = Art3dEstimationLine::Prompt;
    return parsed;
  }
  // Dropped is set in advance, so a VAL or RUN line whose numbers cannot be read is left out
  // rather than listed.
  parsed.kind = Art3dEstimationLine::Dropped;
  // The blank after VAL matters: without it, "EVALS" lines would be caught here and never reach
  // their own test.
  if (has(line, "VAL ")) {
    std::string rest = afterTokens(line, 0);
    if (ioReadInt(rest, parsed.column) && ioReadDouble(rest, parsed.value)) parsed.kind = Art3dEstimationLine::Value;
    return parsed;
  }
  if (has(line, "RUN")) {
    std::string rest = afterTokens(line, 0);
    int first = 0, second = 0;
    // The two integers are read only to get past them to the objective value.
    if (ioReadInt(rest, first) && ioReadInt(rest, second) && ioReadDouble(rest, parsed.value))
      parsed.kind = Art3dEstimationLine::Run;
    return parsed;
  }
  parsed.kind = Art3dEstimationLine::Listed;
  if (has(line, "FUNCTION") && has(line, "RELDX")) {
    std::string rest = afterTokens(line, 0), token;
    double function = 0.0, step = 0.0;
    // The token between the numbers is skipped, and the step is read only to confirm that the line
    // is complete; the error alone is shown.
    if (!ioReadDouble(rest, function) || !ioReadToken(rest, token) || !ioReadDouble(rest, step)) {
      parsed.kind = Art3dEstimationLine::Dropped;
      return parsed;
    }
    parsed.texts = {" ", "Final error: " + automaticDigits(function)};
    return parsed;
  }
  if (has(line, "EVALS")) {
    std::string rest = afterTokens(line, 1);
    int evaluations = 0;
    if (!ioReadInt(rest, evaluations)) {
      parsed.kind = Art3dEstimationLine::Dropped;
      return parsed;
    }
    parsed.texts = {"Total Number Of Evaluations of Objective Function: " + ouFormatReal(evaluations, 0, 15, 0)};
    return parsed;
  }
  if (has(line, "****")) {
    parsed.texts = {" ", line};
    return parsed;
  }
  // These are substring tests, so "D+" also drops lines holding a Fortran exponent such as
  // 0.1D+01. Lines with "****" were taken above and are listed even if they contain one of these
  // words.
  for (const char* dropped : {"NONDEFAULT", "AFCTOL", "RFCTOL", "XCTOL", "INITIAL", "D+", "D-", "PRELDF", "FINAL"})
    if (has(line, dropped)) {
      parsed.kind = Art3dEstimationLine::Dropped;
      return parsed;
    }
  const std::string trimmed = trimLeft(line);
  if (trimmed.empty())
    parsed.kind = Art3dEstimationLine::Dropped;
  else
    parsed.texts = {trimmed};
  return parsed;
}
