/*
 * Tab moves on to the next control, and the handler runs after Qt's own focus-out handling.
 */
#include "io/dbimport/ui/QueryTextEdit.h"

#include "uikit/ui/KitControl.h"

QueryTextEdit::QueryTextEdit(int id, QWidget* parent) : QPlainTextEdit(parent) {
  setKitControlId(this, id);
  setTabChangesFocus(true);
}

void QueryTextEdit::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  if (m_onKillFocus) m_onKillFocus();
}
