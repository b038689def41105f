/*
 * Joins feature ids into one warning line: the text "Lakes:" with ids 3 and 7 gives "Lakes: 3, 7."
 */
#include "models/wash123d/maptowash/WashIdWarning.h"

#include "base/Messages.h"

void fmiWarnIds(const std::string& text, const std::vector<int>& ids, const std::string& tail) {
  // Past this return the loop runs at least once, so the character replaced below is surely a
  // comma.
  if (ids.empty()) return;
  std::string message = text;
  for (int id : ids) message += " " + std::to_string(id) + ",";
  message.back() = '.';
  utMessage(MSG_WARNING, message + tail);
}
