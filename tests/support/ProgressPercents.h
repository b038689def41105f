#pragma once
// The percentages the progress texts of the status bar showed strictly between low and high: how
// many distinct steps a long read showed on its way.
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/RecordingUserInterface.h"

inline std::set<int> progressPercentsBetween(const std::vector<RecordingUserInterface::StatusText>& texts, int low,
                                             int high) {
  std::set<int> between;
  for (const auto& status : texts) {
    const std::size_t open = status.text.rfind('(');
    if (open == std::string::npos) continue;
    const int percent = std::atoi(status.text.c_str() + open + 1);
    if (percent > low && percent < high) between.insert(percent);
  }
  return between;
}
