// The FIELDGEN run dialog's output list follows new lines while its end is in view and stays where
// the user scrolled it back to.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QScrollBar>
#include <chrono>
#include <functional>

#include "geom/scatter/kriging/ui/DlgGaussWrapper.h"
#include "support/ModalDialogs.h"

namespace {

// Lets the dialog lay itself out until the condition holds; false after the deadline.
bool settles(const std::function<bool()>& holds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QCoreApplication::processEvents();
  }
  return true;
}

TEST(FieldgenDialogGuiTest, TheOutputFollowsNewLinesUnlessScrolledBack) {
  ensureApplication();
  CDlgGaussWrapper dialog("fieldgen", ".");
  dialog.resize(400, 300);
  dialog.show();
  auto* list = dialog.findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);
  QScrollBar* bar = list->verticalScrollBar();
  for (int i = 0; i < 100; ++i) dialog.AddLine(QString("line %1").arg(i));
  ASSERT_TRUE(settles([&] { return bar->maximum() > 0 && bar->value() == bar->maximum(); }))
      << "the list follows the output to its last line";

  bar->setValue(0);
  for (int i = 0; i < 5; ++i) dialog.AddLine("later");
  ASSERT_TRUE(settles([&] { return list->count() == 105; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(bar->value(), 0) << "scrolled back, the list stays put";

  bar->setValue(bar->maximum());
  dialog.AddLine("last");
  EXPECT_TRUE(settles([&] { return bar->value() == bar->maximum() && list->item(list->count() - 1)->text() == "last"; }));
  dialog.hide();
}

}  // namespace
