#pragma once
// The output list of a run dialog: a new line goes at the end, and once it lies more than a page
// (and less than two) below the top line the list pages forward to keep it in sight.
class QListWidget;
class QString;

void lnAddRunOutputLine(QListWidget* list, const QString& text, int pageLines);
