#pragma once
// What the ART3D run dialogs read from the solver's console lines: the keywords and number
// positions of its output, turned into what each dialog does with the line. Numbers that come from
// the output (run numbers, columns) are checked by the dialogs against their tables.
#include <string>
#include <vector>

// The heads of the varied parameters, in column order: retard, velocity, alpha x, the two ratios,
// each species' decay and then each species' source concentration. The estimation dialog names the
// ratios "alpha y" and "alphazratio"; the stochastic one "alpha y / alpha x" and "alpha z / alpha x".
std::vector<std::string> artVariedParameterHeads(bool estimation);

// The prompts with which the solver waits for a key at its end.
bool artIsPausePrompt(const std::string& line);

// A stochastic run's line.
struct Art3dStochasticLine {
  enum Kind { Prompt, RunNumber, TimeStep, Value, Listed };
  Kind kind = Listed;
  int run = 0;               // RunNumber: read from the line's last seven characters; 0 when unread
  std::string head;          // Value: the column head searched in columns 1 to lastColumn
  int lastColumn = 0;
  double value = 0.0;        // Value: the number from the line's first digit on
  bool hasValue = false;
  std::string text;          // Listed and RunNumber: the text to list (empty: nothing)
};
// n: the number of species (their heads lie in columns 6 to 2n + 5).
Art3dStochasticLine artParseStochasticLine(const std::string& line, int numSpecies);
// The column (1 to lastColumn, within the heads) whose head equals the text; 0 when none.
int artFindHeadColumn(const std::vector<std::string>& heads, const std::string& head, int lastColumn);

// A parameter-estimation run's line.
struct Art3dEstimationLine {
  enum Kind { Prompt, Value, Run, Listed, Dropped };
  Kind kind = Listed;
  int column = 0;      // Value
  double value = 0.0;  // Value: the parameter value; Run: the objective
  std::vector<std::string> texts;  // Listed: the lines to append
};
Art3dEstimationLine artParseEstimationLine(const std::string& line);
