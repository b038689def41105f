#pragma once
// Typing into a spreadsheet cell as a user does: F2 opens the cell's in-place editor, the text replaces its
// contents and Return commits it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "uikit/sheet/ui/SpreadSheetZELT.h"

inline void typeIntoSheet(CSpreadSheetZELT *sheet, int row, int column, const QString &text) {
  sheet->SetFocusCell(row, column);
  sheet->setFocus();
  QTest::keyClick(sheet, Qt::Key_F2);
  QLineEdit *edit = nullptr;
  for (QLineEdit *e : sheet->findChildren<QLineEdit *>())
    if (e->isVisible()) edit = e;
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
  QApplication::processEvents();
}
