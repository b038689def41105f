/*
 * Collects paths in one static list, repeats included, until a report or a reset empties it.
 */
#include "data/UnreadableDataSets.h"

#include <algorithm>

#include "base/Messages.h"

namespace {

std::vector<std::string>& unreadable() {
  static std::vector<std::string> paths;
  return paths;
}

}  // namespace

void fniAddUnreadableDataSet(const std::string& path) { unreadable().push_back(path); }

const std::vector<std::string>& fnGetUnreadableDataSets() { return unreadable(); }

void fnReportUnreadableDataSets() {
  std::vector<std::string>& paths = unreadable();
  if (paths.empty()) return;
  std::string names;
  std::vector<std::string> named;
  for (const std::string& path : paths) {
    // Repeats are dropped here and first appearances keep their order: A, B, A is reported as "A,
    // B".
    if (std::find(named.begin(), named.end(), path) != named.end()) continue;
    named.push_back(path);
    names += (names.empty() ? "" : ", ") + path;
  }
  // Emptied before the message, so a report started while it shows finds nothing to repeat.
  paths.clear();
  utMessage(MSG_WARNING, "The following data set(s) could not be read and are marked unreadable: " + names);
}

void fnResetUnreadableDataSets() { unreadable().clear(); }
