#pragma once
// Typing into a dialog's text field as a user does.
#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

#include "uikit/ui/KitControl.h"

// Enters the field and types the text key by key over its own; the caller leaves the field its own
// way (Tab, or the end of the edit).
inline QLineEdit* typeOverField(QWidget* dialog, int id, const QString& text) {
  auto* field = qobject_cast<QLineEdit*>(kitDialogItem(dialog, id));
  field->setFocus();
  QApplication::processEvents();
  field->selectAll();
  QTest::keyClicks(field, text);
  return field;
}
