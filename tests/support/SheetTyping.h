#pragma once
// Typing into a table cell as a user does: F2 opens the cell's in-place editor, the text replaces its
// contents (an empty text deletes them) and Return commits it. A check cell is toggled by the space bar on it.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "uikit/sheet/ui/SpreadSheetZELT.h"

// Types into the view's current cell.
inline void typeIntoCurrentCell(QAbstractItemView *view, const QString &text) {
  view->setFocus();
  QTest::keyClick(view, Qt::Key_F2);
  QLineEdit *edit = nullptr;
  for (QLineEdit *e : view->findChildren<QLineEdit *>())
    if (e->isVisible()) edit = e;
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  if (text.isEmpty())
    QTest::keyClick(edit, Qt::Key_Delete);
  else
    QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
  QApplication::processEvents();
}

inline void typeIntoSheet(CSpreadSheetZELT *sheet, int row, int column, const QString &text) {
  sheet->scrollTo(sheet->model()->index(row, column));  // a cell beyond the view's edge has no visible editor
  sheet->SetFocusCell(row, column);
  typeIntoCurrentCell(sheet, text);
}

inline void toggleSheetCheck(CSpreadSheetZELT *sheet, int row, int column) {
  sheet->SetFocusCell(row, column);
  sheet->setFocus();
  QTest::keyClick(sheet, Qt::Key_Space);
  QApplication::processEvents();
}
