/*
 * Keeps the list of open property sheets and lets the application thread open and close them
 * through calls that run on the UI thread. Opening reduces the page numbers modulo 1000, makes the
 * page records, asks the installed factory for the window and puts the new sheet at the front of
 * the list. A failure on the way removes the records made for that sheet. The page functions tie a
 * page's record to its window and turn its opening, OK and Cancel into queued events under the
 * page's number.
 */
#include "wingui/legacy/PropertySheets.h"

#include <algorithm>
#include <list>
#include <optional>

#include "wingui/events/EventQueue.h"
#include "wingui/legacy/BoundValues.h"
#include "wingui/legacy/LegacyControl.h"
#include "wingui/legacy/LegacyDialog.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/redraw/RedrawRequests.h"
#include "wingui/windows/WindowRecords.h"

namespace {

constexpr std::size_t kMaxTitle = 255;
constexpr int kOk = 1, kCancel = 2;

struct OpenSheet {
  PropertySheetWindow* window = nullptr;
  std::vector<int> pages;  // page numbers
};

// While this is null, opening a sheet gives null before any record is made.
PropertySheetFactory* factory = nullptr;
// Touched on the UI thread only; newest first.
std::list<OpenSheet> openSheets;

void dropRecords(const std::vector<windowrec*>& records) {
  for (windowrec* record : records) wnDestroyWindowRecord(record);
}

// Every page gets its record before the sheet is made, so that the application thread can bind
// to a page as soon as the sheet exists. Returns the records made here, or nullopt (and none stays)
// when a number cannot have one.
std::optional<std::vector<windowrec*>> makePageRecords(const std::vector<int>& numbers) {
  std::vector<windowrec*> made;
  for (int number : numbers) {
    // Must be asked before wnGetPageRecord, which may make the record. Records that were there
    // already are left out of the list, so a refused sheet does not destroy them.
    const bool existed = wnGetWindowRecord(number, true, false) != nullptr;
    windowrec* record = wnGetPageRecord(number);
    if (!record) {
      dropRecords(made);
      return std::nullopt;
    }
    if (!existed) made.push_back(record);
  }
  return made;
}

PropertySheetWindow* openOnGuiThread(const std::vector<int>& pageNumbers, const std::string& title, int startPage,
                                     int flags) {
  if (!factory) return nullptr;
  std::vector<int> numbers;
  // Window numbers 5 and 2005 both become page 5; wnIsOpenPropertyPage reduces its argument the
  // same way to find them.
  for (int number : pageNumbers) numbers.push_back(number % 1000);
  const auto made = makePageRecords(numbers);
  if (!made) return nullptr;
  PropertySheetWindow* window = factory->createPropertySheet(title.substr(0, kMaxTitle), numbers, startPage, flags);
  if (!window) {
    // A page without its dialog refuses the sheet; the application thread sees no trace of it.
    dropRecords(*made);
    return nullptr;
  }
  openSheets.push_front({window, numbers});
  return window;
}

}  // namespace

void wnSetPropertySheetFactory(PropertySheetFactory* sheetFactory) { factory = sheetFactory; }

PropertySheetWindow* wnPropertySheet(const std::vector<int>& pageNumbers, const std::string& title, int startPage,
                                     int flags) {
  PropertySheetWindow* sheet = nullptr;
  // The lambda fills a local variable, so the result depends on ouRunInGuiThread returning after
  // the lambda has run.
  ouRunInGuiThread([&] { sheet = openOnGuiThread(pageNumbers, title, startPage, flags); });
  return sheet;
}

PropertySheetWindow* wnPropertySheetWithHelp(const std::vector<int>& pageNumbers, const std::string& title,
                                             int startPage) {
  return wnPropertySheet(pageNumbers, title, startPage, SHEET_HELP_BUTTON);
}

int wnDestroyPropertySheet(PropertySheetWindow* sheet) {
  return ouCallInGuiThread([sheet] {
    const auto at = std::find_if(openSheets.begin(), openSheets.end(),
                                 [sheet](const OpenSheet& open) { return open.window == sheet; });
    if (at == openSheets.end()) return 0;
    // Copied because erasing the entry ends it, while its pages and window are still needed. With
    // the entry gone first, a wnForgetPropertySheet call during destroy() finds nothing to remove.
    // The records of all its pages go, including those that existed before the sheet was opened.
    const OpenSheet closing = *at;
    openSheets.erase(at);
    for (int number : closing.pages) wnDestroyWindowRecord(wnGetWindowRecord(number, true, false));
    closing.window->destroy();
    return 1;
  });
}

void wnForgetPropertySheet(PropertySheetWindow* sheet) {
  openSheets.remove_if([sheet](const OpenSheet& open) { return open.window == sheet; });
}

PropertySheetWindow* wnCurrentPropertySheet() { return openSheets.empty() ? nullptr : openSheets.front().window; }

bool wnIsOpenPropertyPage(int number) {
  return std::any_of(openSheets.begin(), openSheets.end(), [number](const OpenSheet& open) {
    return std::find(open.pages.begin(), open.pages.end(), number % 1000) != open.pages.end();
  });
}

void wnResetPropertySheets() { openSheets.clear(); }

void wnOpenPropertyPage(int number, LegacyWindow* page) {
  windowrec* record = wnGetPageRecord(number);
  if (!record) return;
  record->window = page;
  wnQueueControlEvent(number, WN_DIALOG_START, -1, true);
  const ControlBinding* first = wnControlBinding(wnGetSubWindowRecord(record, kOk, false));
  if (first && first->control) first->control->takeFocus(false);
}

void wnApplyPropertyPage(int number) {
  windowrec* record = wnGetWindowRecord(number, true, false);
  // A page without a record has nothing to commit, and no OK event is queued for it.
  if (!record) return;
  // The committed value is in its variable before the application thread can see the event.
  if ((record->flags & WN_SHOWN) && record->focusItem) {
    wnReadItemValue(wnGetSubWindowRecord(record, record->focusItem, false), true);
    // Cleared so that a second Apply does not read the same item again unless it has been noted as
    // focused anew.
    record->focusItem = 0;
  }
  wnQueueControlEvent(number, kOk, kOk, true);
}

// Unlike Apply, this reads no edit first, so text still being typed is not committed here.
void wnResetPropertyPage(int number) { wnQueueControlEvent(number, kCancel, kCancel, true); }

void wnActivatePropertyPage(int number) { drRequestRedraw(number); }
