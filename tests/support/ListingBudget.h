#pragma once
// The volumetric budget of a MODFLOW-2000 listing as the tests read it: a term's rate for the last
// time step printed, on the IN or the OUT side.
#include <sstream>
#include <string>

// The rate ("RATES FOR THIS TIME STEP", the right-hand column) of the term (e.g. "WELLS") in the
// last budget of the listing; -1 when the listing holds no such line.
inline double listingBudgetRate(const std::string& listing, const std::string& term, bool out) {
  const std::size_t budget = listing.rfind("VOLUMETRIC BUDGET FOR ENTIRE MODEL");
  if (budget == std::string::npos) return -1.0;
  const std::size_t side = listing.find(out ? "OUT:" : "IN:", budget);
  if (side == std::string::npos) return -1.0;
  const std::size_t line = listing.find(" " + term + " =", side);
  if (line == std::string::npos) return -1.0;
  std::istringstream words(listing.substr(line, listing.find('\n', line) - line));
  std::string word, last;
  while (words >> word) last = word;
  try {
    return std::stod(last);
  } catch (const std::exception&) {
    return -1.0;
  }
}
