/*
 * Gives a window record its window, made by the installed factory and titled from the record's
 * resource text, or with an empty title when that resource is not found.
 */
#include "wingui/windows/GraphicsWindows.h"

#include "wingui/legacy/LegacyResources.h"
#include "wingui/legacy/ResourceFields.h"
#include "wingui/output/WindowLayout.h"
#include "wingui/windows/WindowRecords.h"

namespace {

constexpr std::size_t kTitle = 26;
constexpr std::size_t kTitleLength = 254;

}  // namespace

std::string wnGraphicsWindowTitle(int recordId) {
  const std::vector<std::uint8_t>* bytes = wnFindResource(kGraphWinTemplate, recordId);
  return bytes ? wnResourceText(*bytes, kTitle, kTitleLength) : std::string();
}

int wnCreateGraphicsWindow(windowrec* record) {
  WindowFactory* factory = wnWindowFactory();
  // Without a record or factory nothing is changed.
  if (!record || !factory) return 0;
  record->window = factory->createGraphicsWindow(wnWindowNumber(record->id), wnGraphicsWindowTitle(record->id));
  // The flag is set whatever the factory returned; the result depends on the window pointer alone.
  record->flags |= WN_CHILD;
  return record->window ? 1 : 0;
}
