#pragma once
// What the parameter-estimation run dialogs read from the console of MODFLOW-2000 and PEST: the
// table of iterations (a label, the objective value, then one column per estimated value), the
// parameter names and values PEST prints, MODFLOW-2000's updated estimates read word by word, and
// the objective values of both programs.
#include <map>
#include <string>
#include <vector>

struct MfIterationTable {
  // The label and objective headings, then the estimated names in lower case.
  std::vector<std::string> header;
  // One row per iteration, as wide as the header.
  std::vector<std::vector<std::string>> rows;
};

class MfEstimationOutput {
 public:
  // names: the estimated values' names (EMfSimulation::CollectEstimatedParameterNames).
  MfEstimationOutput(const std::vector<std::string>& names, const std::string& labelHeading,
                     const std::string& objectiveHeading);

  const MfIterationTable& Table() const { return table_; }
  // The current iteration row, from 1; 0 while there is none.
  int CurrentRow() const { return current_; }
  int EstimatedCount() const { return static_cast<int>(table_.header.size()) - 2; }

  // A new row labelled with the next number ("%d") becomes the current one.
  void NewRow();
  // The row of the current values (MODFLOW-2000's estimation starts from it).
  void AddValueRow(const std::vector<double>& values);
  // A new row, then MODFLOW-2000's estimates are read word by word from the following lines.
  void StartValueReading();
  bool ReadingValues() const { return reading_; }
  // While reading: words naming a column are collected, and once as many names as estimated values
  // were read, each word that reads as a real (and does not begin with "sc") goes into the current
  // row in the column of the name at its position; reading ends when every value was taken.
  void ReadValueWords(const std::string& line);
  // PEST's "Parameter names" line: the names are the words after the first two, in lower case.
  void ReadParameterNames(const std::string& line);
  // PEST's "New parameter values" line: the reals after the first three words, in a new row, each
  // in the column of its name when there are as many values as names.
  void ReadNewParameterValues(const std::string& line);
  // MODFLOW-2000's estimation lines: "TOTAL SUM", whose objective (when the line reads) goes into
  // the current row and to objective, with read set; and "UPDATED ESTIMATES", which starts a row
  // read word by word. False for every other line.
  bool ReadModflowLine(const std::string& line, bool& read, double& objective);
  // The objective value into the current row, when there is one; false without a row.
  bool SetObjective(double value);
  // The values of the current row's estimated columns (empty texts for none), in column order.
  std::vector<std::string> CurrentValues() const;
  // The current row's label; the label heading when there is no row.
  std::string CurrentLabel() const;
  void ClearRows();

  // "%s %s %s %s %s %s %lf": the real after six words; false when the line holds fewer fields.
  static bool ReadTotalSum(const std::string& line, double& value);
  // Words off the front of the line until the rest reads as a real; false when none does.
  static bool ReadTrailingReal(const std::string& line, double& value);

 private:
  MfIterationTable table_;
  std::map<std::string, int> columns_;  // lower-case name to column
  std::vector<std::string> names_;
  int current_ = 0;
  bool reading_ = false;
  int taken_ = 0;
};
