#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "support/ModalDialogs.h"
#include "wingui/os/ui/EditSelection.h"

namespace {

TEST(EditSelection, SelectsTheRangeOfALineEdit) {
  ensureApplication();
  QLineEdit edit("hello world");
  ouSelectEditText(&edit, 6, 11, false);
  EXPECT_EQ(edit.selectedText(), "world");
  ouSelectEditText(&edit, 0, 5, true);
  EXPECT_EQ(edit.selectedText(), "hello");
}

// The caret goes to the far end of the range; only a selection asked to scroll brings it into view.
TEST(EditSelection, AMultiLineEditScrollsOnlyWhenAsked) {
  ensureApplication();
  QString text;
  for (int line = 0; line < 200; ++line) text += QString("line %1\n").arg(line, 3, 10, QChar('0'));
  for (const bool scroll : {false, true}) {
    QPlainTextEdit edit(text);
    edit.resize(200, 100);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    const int last = static_cast<int>(text.size()) - 1 - 8;  // "line 199"
    ouSelectEditText(&edit, last, last + 8, scroll);
    EXPECT_EQ(edit.textCursor().selectedText(), "line 199");
    EXPECT_EQ(edit.verticalScrollBar()->value() > 0, scroll) << scroll;
  }
}

}  // namespace
