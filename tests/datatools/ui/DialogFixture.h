#pragma once
// A dataset fixture with the Qt application the dialogs need, and a way to act on the next modal dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

template <class Base>
class DialogFixture : public Base {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "zelt-test";
    static char* argv[] = {name, nullptr};
    if (!qApp) new QApplication(argc, argv);
  }
  // Runs step on the modal dialog that the next call opens, once it is on the screen.
  static void whenModal(std::function<void(QWidget*)> step) {
    QTimer::singleShot(0, [step] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_TRUE(dialog);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
      step(dialog);
    });
  }
};
