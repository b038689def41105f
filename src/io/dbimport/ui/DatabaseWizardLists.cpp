/*
 * Finds the session behind a wizard page and changes lists with their signals blocked, so the
 * page's handlers do not react to the program's own updates.
 */
#include "io/dbimport/ui/DatabaseWizardLists.h"

#include <QSignalBlocker>

#include "io/dbimport/ui/CDatabaseImportWizard.h"
#include "uikit/ui/ListCtrlZELT.h"
#include "uikit/ui/PropertySheetZELT.h"

odsessionrec* dbSessionOf(const QWidget* page) {
  auto* wizard = dynamic_cast<CDatabaseImportWizard*>(kitSheetOf(page));
  // A page in another kind of sheet fails the cast and also gives null.
  return wizard ? &wizard->Session() : nullptr;
}

void dbFillList(CListCtrlZELT* list, const std::vector<std::string>& names) {
  const QSignalBlocker quiet(list);
  list->clear();
  for (const std::string& name : names) list->InsertItem(list->count(), QString::fromStdString(name));
}

void dbSelectQuietly(CListCtrlZELT* list, int item) {
  const QSignalBlocker quiet(list);
  // An index outside the list, such as -1, leaves the selection alone.
  if (item >= 0 && item < list->count()) list->SelectItem(item, true);
}
