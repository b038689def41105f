#pragma once
// What the database wizard's pages share: their session, and lists filled from its names.
#include <string>
#include <vector>

class CListCtrlZELT;
class QWidget;
struct odsessionrec;

// The session of the wizard the page stands in; null outside one.
odsessionrec* dbSessionOf(const QWidget* page);
// Replaces the list's items with the names, without notifying the page.
void dbFillList(CListCtrlZELT* list, const std::vector<std::string>& names);
// Selects the item without notifying the page.
void dbSelectQuietly(CListCtrlZELT* list, int item);
