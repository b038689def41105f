#include "wingui/os/ui/EditSelection.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>

namespace {

// The anchor at start and the caret at end, as a selection typed from start to end would leave them.
// Setting the cursor scrolls to it, so without scroll the view is put back where it was.
template <class Edit>
void selectRange(Edit* edit, int start, int end, bool scroll) {
  const int across = edit->horizontalScrollBar()->value(), down = edit->verticalScrollBar()->value();
  QTextCursor cursor = edit->textCursor();
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  edit->setTextCursor(cursor);
  if (scroll) {
    edit->ensureCursorVisible();
  } else {
    edit->horizontalScrollBar()->setValue(across);
    edit->verticalScrollBar()->setValue(down);
  }
}

}  // namespace

void ouSelectEditText(QWidget* edit, int start, int end, bool scroll) {
  if (auto* line = qobject_cast<QLineEdit*>(edit)) {
    line->setSelection(start, end - start);  // a line edit keeps its caret in view by itself
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(edit)) {
    selectRange(plain, start, end, scroll);
  } else if (auto* rich = qobject_cast<QTextEdit*>(edit)) {
    selectRange(rich, start, end, scroll);
  }
}
