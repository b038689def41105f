/*
 * Follows a growing listing file and picks the head changes out of its iteration tables. TakeNew
 * reads the bytes added since the last call and passes the complete lines to ReadLine, whose state
 * outlasts the call, so a table may be spread over several calls.
 */
#include "models/modflow/simulation/SolverIterationTables.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "base/text/ScanNumber.h"

namespace {

bool contains(const std::string& text, const char* phrase) { return text.find(phrase) != std::string::npos; }

// The file is read in binary mode, so a line can still end in \r.
bool blank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

}  // namespace

MfListingIterations::MfListingIterations(std::string listingPath) : path_(std::move(listingPath)) {}

std::vector<double> MfListingIterations::TakeNew() {
  std::vector<double> changes;
  std::ifstream file(path_, std::ios::binary);
  if (!file) return changes;
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  // A listing shorter than what was read is a new run's: start again.
  if (size < static_cast<std::streamoff>(offset_)) offset_ = 0, partial_.clear(), state_ = State::Outside;
  file.seekg(static_cast<std::streamoff>(offset_));
  std::string text(static_cast<std::size_t>(size - static_cast<std::streamoff>(offset_)), '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  offset_ += static_cast<std::uintmax_t>(file.gcount());
  partial_ += text.substr(0, static_cast<std::size_t>(file.gcount()));
  std::size_t start = 0;
  for (std::size_t end; (end = partial_.find('\n', start)) != std::string::npos; start = end + 1)
    ReadLine(partial_.substr(start, end - start), changes);
  // What remains is the unfinished last line; the next call's text is joined to it.
  partial_.erase(0, start);
  return changes;
}

// A title line starts a table from any state, dashes open its values, and a blank line or a word
// that is no number closes it.
void MfListingIterations::ReadLine(const std::string& line, std::vector<double>& changes) {
  if (contains(line, "MAXIMUM HEAD CHANGE FOR EACH ITERATION")) {
    state_ = State::Heading;
    paired_ = contains(line, "INNER ITERATION");
    return;
  }
  if (state_ == State::Heading) {
    // The column headings end with a line of dashes.
    if (contains(line, "-----")) state_ = State::Values;
    return;
  }
  if (state_ != State::Values) return;
  if (blank(line)) {
    state_ = State::Outside;
    return;
  }
  if (contains(line, "(")) return;  // the cells of the changes above
  std::istringstream words(line);
  std::string word;
  for (int n = 0; words >> word; ++n) {
    // In a paired table the words at even positions are flags: "0 1.5 0 0.3" gives 1.5 and 0.3.
    if (paired_ && n % 2 == 0) continue;
    double value = 0.0;
    if (scanDouble(word, value) != ScanResult::Converted) {
      state_ = State::Outside;
      return;
    }
    changes.push_back(value);
  }
}
