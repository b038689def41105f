#pragma once
// The solver's iterations as MODFLOW-2000 prints them in its listing file while it runs: the tables
// "MAXIMUM HEAD CHANGE FOR EACH ITERATION" of PCG2, SIP and SOR. The run window follows the file
// and plots each iteration's head change as its error.
#include <cstdint>
#include <string>
#include <vector>

class MfListingIterations {
 public:
  explicit MfListingIterations(std::string listingPath);

  // The head changes of the iterations the file has gained since the last call, in file order; a
  // line still being written waits for the next call. Nothing while the file is missing.
  std::vector<double> TakeNew();

 private:
  void ReadLine(const std::string& line, std::vector<double>& changes);

  enum class State { Outside, Heading, Values };
  std::string path_;
  std::uintmax_t offset_ = 0;
  std::string partial_;
  State state_ = State::Outside;
  bool paired_ = false;  // PCG2 prints a flag before every value
};
