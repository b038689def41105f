/*
 * Collects paths in one list shared by all callers and shows them in a single warning, emptying
 * the list before that message goes out.
 */
#include "io/project/UnreadFiles.h"

#include <vector>

#include "base/Messages.h"

namespace {

std::vector<std::string> unreadFiles;

}  // namespace

void daNoteUnreadFile(const std::string& path) { unreadFiles.push_back(path); }

void daReportUnreadFiles() {
  if (unreadFiles.empty()) return;
  std::string text = "The following haven't been read in:";
  for (const std::string& path : unreadFiles) text += "\n" + path;
  unreadFiles.clear();
  utMessage(MSG_WARNING, text);
}

void daResetUnreadFiles() { unreadFiles.clear(); }
