#pragma once
// Legacy property sheets: a modeless sheet of legacy dialog pages that the application thread opens
// by page numbers and destroys when it is done. The open sheets form a list, newest first, and the
// newest is the current sheet. Each page has a dialog record from the start, without a window until
// the page first opens; OK, Apply and Cancel reach the application thread as forced events of the
// page numbers, as OK and Cancel of a legacy dialog do.
#include <string>
#include <vector>

class LegacyWindow;

enum PropertySheetFlags { SHEET_APPLY_BUTTON = 1, SHEET_HELP_BUTTON = 2 };

// The item id of the Help button of legacy dialogs and sheets.
constexpr int WN_HELP_ITEM = 56565;

// The window of an open sheet, implemented by the Qt sheet.
class PropertySheetWindow {
 public:
  virtual ~PropertySheetWindow() = default;
  // Closes the sheet for good; its pages' records are already gone.
  virtual void destroy() = 0;
};

// Makes the sheet windows (UI thread); installed by the frame. Null refuses the sheet.
class PropertySheetFactory {
 public:
  virtual ~PropertySheetFactory() = default;
  virtual PropertySheetWindow* createPropertySheet(const std::string& title, const std::vector<int>& pageNumbers,
                                                   int startPage, int flags) = 0;
};
void wnSetPropertySheetFactory(PropertySheetFactory* factory);

// Either thread: opens a sheet of the pages (window numbers) with the title (at most 255
// characters kept) at the start page; flags are PropertySheetFlags. Returns the sheet, which becomes
// the current one, or null when no sheet could be made (no factory, a page number of 999).
PropertySheetWindow* wnPropertySheet(const std::vector<int>& pageNumbers, const std::string& title, int startPage,
                                     int flags);
// The same with the Help button and without Apply.
PropertySheetWindow* wnPropertySheetWithHelp(const std::vector<int>& pageNumbers, const std::string& title,
                                             int startPage);
// Either thread: destroys every page's record, then the sheet; the next open sheet becomes the
// current one. 1, or 0 when the sheet is not open.
int wnDestroyPropertySheet(PropertySheetWindow* sheet);
// UI thread: a sheet window going away by itself (with its owner) leaves the list of open sheets.
void wnForgetPropertySheet(PropertySheetWindow* sheet);
// The newest open sheet, or null.
PropertySheetWindow* wnCurrentPropertySheet();
// True when an open sheet holds the page of this window number. UI thread.
bool wnIsOpenPropertyPage(int number);
// Forgets every open sheet without touching windows; for a new project and between tests.
void wnResetPropertySheets();

// What a page does, on the UI thread, by page number:
// it opens: the record gets the page's window, a forced dialog-start event is queued and item 1
// takes the focus;
void wnOpenPropertyPage(int number, LegacyWindow* page);
// OK or Apply: the edit that has the focus is committed, then a forced OK event (item 1) is queued;
void wnApplyPropertyPage(int number);
// Cancel: a forced Cancel event (item 2) is queued;
void wnResetPropertyPage(int number);
// it becomes the shown page: a redraw of its number is requested.
void wnActivatePropertyPage(int number);
