#include "wingui/legacy/ui/DialogTemplates.h"

#include <map>

#include "wingui/windows/WindowRecords.h"

namespace {

std::map<int, DialogTemplate> templates;  // by record id

}  // namespace

void wnAddDialogTemplate(int number, DialogTemplate build) { templates[wnRecordId(number)] = std::move(build); }

const DialogTemplate* wnFindDialogTemplate(int number) {
  const auto found = templates.find(wnRecordId(number));
  return found == templates.end() ? nullptr : &found->second;
}

void wnResetDialogTemplates() { templates.clear(); }
