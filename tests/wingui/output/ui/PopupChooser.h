#pragma once
// Acts on the next pop-up menu as the user does: picks an item by key, which closes the menu (a
// programmatic trigger() would leave it open for ever), or dismisses it with Escape. It polls until
// the menu is up and stops with the object, so a pop-up that never shows leaves nothing behind.
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

class PopupChooser {
 public:
  // choose: the position of the item to pick; -1 dismisses the menu.
  explicit PopupChooser(int choose) {
    QObject::connect(&poll_, &QTimer::timeout, [this, choose] {
      auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!popup || !popup->isVisible()) return;
      poll_.stop();
      for (QAction* action : popup->actions()) shown.push_back(action->text().toStdString());
      shownAt = popup->pos();
      if (choose < 0) {
        QTest::keyClick(popup, Qt::Key_Escape);
        return;
      }
      popup->setActiveAction(popup->actions().at(choose));
      QTest::keyClick(popup, Qt::Key_Return);
    });
    poll_.start(10);
  }

  std::vector<std::string> shown;  // the items' texts, empty until the menu showed
  QPoint shownAt;

 private:
  QTimer poll_;
};
