/*
 * Turns console lines of the estimation programs into a table with one row per iteration.
 * MODFLOW-2000 lines go through ReadModflowLine, which starts a row at the updated estimates; the
 * lines after it then go to ReadValueWords until ReadingValues turns false. PEST needs its names
 * line read before its values line, since values are matched to names by position. Both paths
 * share names_, so starting one discards names the other had collected.
 */
#include "models/modflow/runs/EstimationOutput.h"

#include <sstream>

#include "base/text/FormatReal.h"
#include "base/text/LowerCase.h"
#include "base/text/ScanNumber.h"

namespace {

std::vector<std::string> wordsOf(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

bool readsAsReal(const std::string& text, double& value) { return scanDouble(text, value) == ScanResult::Converted; }

std::string real(double value) { return ouFormatReal(value, -1, 15, 0); }

}  // namespace

MfEstimationOutput::MfEstimationOutput(const std::vector<std::string>& names, const std::string& labelHeading,
                                       const std::string& objectiveHeading) {
  // The two headings take columns 0 and 1, so the estimated values start at column 2 and
  // EstimatedCount subtracts 2.
  table_.header = {labelHeading, objectiveHeading};
  for (const std::string& name : names) {
    const std::string lower = utLowerCase(name);
    // The size of the header before the push is the new column's index: the first name gets 2.
    columns_.emplace(lower, static_cast<int>(table_.header.size()));
    table_.header.push_back(lower);
  }
}

void MfEstimationOutput::NewRow() {
  std::vector<std::string> row(table_.header.size());
  row[0] = std::to_string(table_.rows.size() + 1);
  table_.rows.push_back(std::move(row));
  // Counts from 1, so the row's index is current_ - 1 and 0 is free to mean no row.
  current_ = static_cast<int>(table_.rows.size());
}

void MfEstimationOutput::AddValueRow(const std::vector<double>& values) {
  NewRow();
  std::vector<std::string>& row = table_.rows.back();
  // Surplus values are dropped, and columns without a value stay empty.
  for (size_t i = 0; i < values.size() && i + 2 < row.size(); ++i) row[i + 2] = real(values[i]);
}

void MfEstimationOutput::StartValueReading() {
  NewRow();
  // With nothing to estimate, reading stays off; otherwise zero names would equal a count of zero
  // and the first number would index an empty list.
  reading_ = EstimatedCount() > 0;
  taken_ = 0;
  names_.clear();
}

void MfEstimationOutput::ReadValueWords(const std::string& line) {
  const int count = EstimatedCount();
  for (const std::string& word : wordsOf(line)) {
    // Tested for each word, because the last value can be taken in the middle of a line.
    if (!reading_) return;
    const std::string lower = utLowerCase(word);
    // Column names are tested before the "sc" prefix, so an estimated value whose own name begins
    // with "sc" is still collected.
    if (columns_.count(lower)) {
      names_.push_back(lower);
      continue;
    }
    double value = 0.0;
    if (lower.rfind("sc", 0) == 0 || !readsAsReal(word, value)) continue;
    // Numbers met before the list of names is complete are skipped. With two estimated values, "k1
    // 7 s1 2.5 0.1" ignores 7, then puts 2.5 under k1 and 0.1 under s1.
    if (static_cast<int>(names_.size()) != count) continue;
    if (current_ > 0) table_.rows[current_ - 1][columns_.at(names_[taken_])] = real(value);
    if (++taken_ >= count) {
      names_.clear();
      reading_ = false;
    }
  }
}

void MfEstimationOutput::ReadParameterNames(const std::string& line) {
  const std::vector<std::string> words = wordsOf(line);
  names_.clear();
  for (size_t i = 2; i < words.size(); ++i) names_.push_back(utLowerCase(words[i]));
}

void MfEstimationOutput::ReadNewParameterValues(const std::string& line) {
  const std::vector<std::string> words = wordsOf(line);
  std::vector<double> values;
  for (size_t i = 3; i < words.size(); ++i) {
    double value = 0.0;
    if (readsAsReal(words[i], value)) values.push_back(value);
  }
  NewRow();
  // The row has already been added, so an iteration whose values do not match the names still
  // shows, with its label alone.
  if (values.empty() || values.size() != names_.size()) return;
  std::vector<std::string>& row = table_.rows.back();
  for (size_t i = 0; i < values.size(); ++i) {
    // These names come from PEST's output and may not be columns, so an unknown one is passed
    // over.
    const auto column = columns_.find(names_[i]);
    if (column != columns_.end()) row[column->second] = real(values[i]);
  }
}

bool MfEstimationOutput::ReadModflowLine(const std::string& line, bool& read, double& objective) {
  read = false;
  if (line.find("TOTAL SUM") != std::string::npos) {
    // read needs both a number on the line and a row to hold it. Without a row, objective still
    // receives the number. The line counts as recognised in either case.
    read = ReadTotalSum(line, objective) && SetObjective(objective);
    return true;
  }
  if (line.find("UPDATED ESTIMATES") == std::string::npos) return false;
  StartValueReading();
  return true;
}

bool MfEstimationOutput::SetObjective(double value) {
  if (current_ == 0) return false;
  table_.rows[current_ - 1][1] = real(value);
  return true;
}

std::vector<std::string> MfEstimationOutput::CurrentValues() const {
  std::vector<std::string> values(EstimatedCount());
  if (current_ > 0) std::copy(table_.rows[current_ - 1].begin() + 2, table_.rows[current_ - 1].end(), values.begin());
  return values;
}

std::string MfEstimationOutput::CurrentLabel() const {
  return current_ > 0 ? table_.rows[current_ - 1][0] : table_.header[0];
}

// The header and the name columns stay, so the next row is labelled 1 again in the same table.
// taken_ needs no reset because StartValueReading does it.
void MfEstimationOutput::ClearRows() {
  table_.rows.clear();
  current_ = 0;
  reading_ = false;
  names_.clear();
}

bool MfEstimationOutput::ReadTotalSum(const std::string& line, double& value) {
  const std::vector<std::string> words = wordsOf(line);
  // "TOTAL SUM a b c d 12.5" has seven words and gives 12.5.
  return words.size() >= 7 && readsAsReal(words[6], value);
}

bool MfEstimationOutput::ReadTrailingReal(const std::string& line, double& value) {
  size_t start = 0;
  while (start < line.size()) {
    if (readsAsReal(line.substr(start), value)) return true;
    const size_t word = line.find_first_not_of(" \t", start);
    if (word == std::string::npos) break;
    // Moves to the blank behind the current word; at the last word this is npos, which ends the
    // loop. "phi = 12.5" is tried whole, then from behind "phi", then from behind "=".
    start = line.find_first_of(" \t", word);
  }
  return false;
}
