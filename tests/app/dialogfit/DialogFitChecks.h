#pragma once
// The checks of a dialog opened in the running program: it fits the screen's free area, shows the
// buttons asked for in sight and none of its controls is cut; opened again, it opens where it was.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/frame/ModflowProgramFixture.h"
#include "data/tree/TreeItem.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "display/ui/DlgDisplayOptions.h"
#include "support/EventWaits.h"
#include "uikit/ui/ListCtrlZELT.h"

// The ids of the Display Options and Properties commands that both tests run in several modules.
inline constexpr int kDisplayOptions = 37322, kProperties = 37349;

inline QAbstractButton* buttonNamed(QWidget* dialog, const QString& text) {
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
    if (button->isVisibleTo(dialog) && button->text().remove('&') == text) return button;
  return nullptr;
}

inline QDialog* shownDialog() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}

// The dialog's title and the first of its texts, to name it in a failure (a message names its text).
inline std::string dialogName(QWidget* dialog) {
  QString text;
  for (QLabel* label : dialog->findChildren<QLabel*>())
    if (label->isVisibleTo(dialog) && !label->text().isEmpty()) {
      text = label->text();
      break;
    }
  return "\"" + dialog->windowTitle().toStdString() + "\" (" + text.left(80).toStdString() + ")";
}

inline QRect globalRect(const QWidget* widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

// The part of the widget that its parents leave in sight, in the dialog's coordinates; content of a
// scroll area counts as shown, since it scrolls into sight.
inline QRect shownPart(const QWidget* widget, const QWidget* dialog) {
  QRect part(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
  for (const QWidget* up = widget->parentWidget(); up && up != dialog; up = up->parentWidget()) {
    if (qobject_cast<const QAbstractScrollArea*>(up->parentWidget())) return part;
    part &= QRect(up->mapTo(dialog, QPoint(0, 0)), up->size());
  }
  return part & dialog->rect();
}

inline int textWidth(const QWidget* widget, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split('\n')) widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
  return widest;
}

// What of the dialog's visible controls is cut: a text narrower than its words, a field lower than its
// text, a table title or list line wider than its column, a control its parents hide in part.
inline std::vector<std::string> cutControls(QWidget* dialog) {
  std::vector<std::string> cut;
  const auto name = [](const QWidget* w, const QString& text) {
    return std::string(w->metaObject()->className()) + " \"" + text.toStdString() + "\"";
  };
  // Slack for a style's rounding.
  constexpr int kSlack = 2;
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(dialog) || w->isWindow()) continue;
    if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
        qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
      if (shownPart(w, dialog).size() != w->size() && w->width() > 0 && w->height() > 0)
        cut.push_back(name(w, w->property("text").toString()) + " lies partly outside its parents");
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty() && label->pixmap().isNull()) {
      const bool wraps = label->wordWrap();
      if (!wraps && label->width() + kSlack < label->sizeHint().width())
        cut.push_back(name(w, label->text()) + " is " + std::to_string(label->width()) + " wide of " +
                      std::to_string(label->sizeHint().width()));
      if (wraps && label->height() + kSlack < label->heightForWidth(label->width()))
        cut.push_back(name(w, label->text()) + " is " + std::to_string(label->height()) + " high of " +
                      std::to_string(label->heightForWidth(label->width())));
    }
    // A tool button that shows its picture alone draws no text.
    auto* tool = qobject_cast<QToolButton*>(w);
    const bool pictureOnly = tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull();
    if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty() && !pictureOnly) {
      const bool box = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
      const int needed = box ? button->sizeHint().width() : textWidth(button, button->text().remove('&')) + 6;
      if (button->width() + kSlack < needed)
        cut.push_back(name(w, button->text()) + " is " + std::to_string(button->width()) + " wide of " +
                      std::to_string(needed));
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w);
        edit && edit->width() - 8 < edit->fontMetrics().horizontalAdvance(edit->text()))
      cut.push_back(name(w, edit->text()) + " is " + std::to_string(edit->width()) + " wide");
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) {
      const int needed = w->fontMetrics().height() + 2;
      if (w->height() < needed)
        cut.push_back(name(w, w->property("text").toString()) + " is " + std::to_string(w->height()) +
                      " high of " + std::to_string(needed));
    }
    if (auto* table = qobject_cast<QTableView*>(w); table && table->model()) {
      QAbstractItemModel* model = table->model();
      for (int c = 0; c < model->columnCount(); ++c) {
        // A column of no width is one the table hides.
        const int width = table->columnWidth(c);
        if (table->isColumnHidden(c) || width == 0) continue;
        // Grids without a header show their titles in their first row, which takes no edits.
        QString title;
        if (table->horizontalHeader()->isVisible())
          title = model->headerData(c, Qt::Horizontal).toString();
        else if (model->rowCount() > 0 && !(model->flags(model->index(0, c)) & Qt::ItemIsEditable))
          title = model->index(0, c).data().toString();
        if (!title.isEmpty() && width + kSlack < textWidth(table, title) + 6)
            cut.push_back(name(w, title) + " column is " + std::to_string(width) + " wide of " +
                          std::to_string(textWidth(table, title) + 6));
      }
    }
    // A file dialog's lists show the machine's folders, which no layout can be held to.
    if (auto* list = qobject_cast<QListView*>(w); list && list->model() && !list->horizontalScrollBar()->isVisible() &&
                                                  list->viewMode() == QListView::ListMode &&
                                                  !qobject_cast<QFileDialog*>(dialog)) {
      QAbstractItemModel* model = list->model();
      for (int r = 0; r < model->rowCount(); ++r) {
        const QString text = model->index(r, 0).data().toString();
        if (list->viewport()->width() + kSlack < textWidth(list, text) + 4)
          cut.push_back(name(w, text) + " line is wider than the list's " + std::to_string(list->viewport()->width()));
      }
    }
  }
  // The title bar holds the title and its buttons (about four title heights).
  const int titleRoom = textWidth(dialog, dialog->windowTitle()) + 4 * dialog->fontMetrics().height();
  if (dialog->frameGeometry().width() < titleRoom)
    cut.push_back("the title \"" + dialog->windowTitle().toStdString() + "\" in " +
                  std::to_string(dialog->frameGeometry().width()) + " of " + std::to_string(titleRoom));
  return cut;
}

inline void expectFitsAndShows(QWidget* dialog, const std::vector<QString>& buttons, const std::string& what) {
  const QRect free = dialog->screen()->availableGeometry();
  EXPECT_TRUE(free.contains(dialog->frameGeometry()))
      << what << ": " << dialog->frameGeometry().width() << " x " << dialog->frameGeometry().height();
  for (const QString& text : buttons) {
    QAbstractButton* button = buttonNamed(dialog, text);
    ASSERT_NE(button, nullptr) << what << ": " << text.toStdString() << " in " << dialogName(dialog);
    const QRect place = globalRect(button);
    EXPECT_TRUE(free.contains(place)) << what << ": " << text.toStdString() << " is off the screen";
    EXPECT_TRUE(globalRect(dialog).contains(place)) << what << ": " << text.toStdString() << " is cut off";
    for (QWidget* up = button->parentWidget(); up && up != dialog; up = up->parentWidget())
      if (auto* area = qobject_cast<QScrollArea*>(up)) {
        EXPECT_TRUE(globalRect(area->viewport()).contains(place)) << what << ": " << text.toStdString() << " scrolls";
      }
  }
  EXPECT_EQ(cutControls(dialog), std::vector<std::string>())
      << what << " " << dialog->width() << " x " << dialog->height();
}

// Each page of the dialog's tab controls shown in turn, as a click on its tab shows it: each must fit and
// cut none of its controls. The page shown first is shown again afterwards. Wizards, whose steps hide
// their tabs, are left to their own buttons.
inline void expectEveryTabWhole(QDialog* dialog, const std::vector<QString>& buttons, const std::string& what) {
  for (QTabWidget* tabs : dialog->findChildren<QTabWidget*>()) {
    if (!tabs->isVisibleTo(dialog) || !tabs->tabBar()->isVisibleTo(dialog)) continue;
    const int first = tabs->currentIndex();
    for (int page = 0; page < tabs->count(); ++page) {
      if (page == first || !tabs->isTabEnabled(page)) continue;
      tabs->setCurrentIndex(page);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      expectFitsAndShows(dialog, buttons, what + ", page \"" + tabs->tabText(page).remove('&').toStdString() + "\"");
    }
    tabs->setCurrentIndex(first);
  }
}

// Display Options shows one entry's pages at a time: each entry of its list is chosen in turn, as a click
// chooses it, and its pages looked at. The entry chosen first is chosen again afterwards.
inline void expectEveryDisplayEntryWhole(QDialog* dialog, const std::vector<QString>& buttons,
                                         const std::string& what) {
  auto* options = dynamic_cast<CDlgDisplayOptions*>(dialog);
  if (!options) return;
  CListCtrlZELT* entries = options->KindList();
  const int first = entries->currentRow();
  for (int row = 0; row < entries->count(); ++row) {
    if (row == first) continue;
    entries->setCurrentRow(row);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const std::string entry = what + ", " + entries->item(row)->text().trimmed().toStdString();
    expectFitsAndShows(dialog, buttons, entry);
    expectEveryTabWhole(dialog, buttons, entry);
  }
  entries->setCurrentRow(first);
}

// Closes the dialog as its user would leave it: Cancel, else Done, Close, No or OK, else Escape.
inline void closeDialog(QDialog* dialog) {
  for (const char* text : {"Cancel", "Done", "Close", "No", "OK"})
    if (QAbstractButton* button = buttonNamed(dialog, text)) {
      button->click();
      return;
    }
  dialog->reject();
}

class DialogFitFixture : public ModflowProgramFixture {
 protected:
  // The first explorer node of the kind (its type tag) in tree order, of the name when one is given.
  ETreeItem* explorerNode(const std::string& tag, const std::string& name = {}) {
    CDlgTreeKVX* explorer = app->frame()->explorerTree();
    for (QTreeWidgetItemIterator entry(explorer->Tree()); *entry; ++entry)
      if (ETreeItem* node = explorer->NodeOf(*entry);
          node && node->GetTypeTag() == tag && (name.empty() || node->GetName() == name))
        return node;
    return nullptr;
  }
  // Opens a dialog from the item of the node's explorer menu, the node found when the row runs.
  std::function<void()> fromNodeMenu(const std::string& tag, const std::string& name, const QString& item) {
    return [this, tag, name, item] {
      ETreeItem* node = explorerNode(tag, name);
      ASSERT_NE(node, nullptr) << tag << " " << name;
      chooseFromMenu(node, item);
    };
  }
  // Opens a dialog from the command (its id, which the menu of several nodes has for itself) of the
  // explorer menu of every node of the kind (its tree kind), of those names when given, selected together.
  std::function<void()> fromSelectionMenu(int kind, int id, const std::vector<std::string>& names = {}) {
    return [this, kind, id, names] {
      CDlgTreeKVX* explorer = app->frame()->explorerTree();
      ETreeItem* last = nullptr;
      for (QTreeWidgetItemIterator entry(explorer->Tree()); *entry; ++entry)
        if (ETreeItem* node = explorer->NodeOf(*entry);
            node && node->GetKind() == kind &&
            (names.empty() || std::find(names.begin(), names.end(), node->GetName()) != names.end())) {
          explorer->Tree()->SelectByClick(*entry, last ? Qt::ControlModifier : Qt::NoModifier);
          last = node;
        }
      ASSERT_NE(last, nullptr) << kind;
      ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
      const ContextMenu menu = ptPrepareContextMenu(last, 0, 0);
      ASSERT_TRUE(std::any_of(menu.entries.begin(), menu.entries.end(), [id](const MenuEntry& e) { return e.id == id; }))
          << id;
      ptRunContextCommand(menu, id);
    };
  }
  // Opens the dialog twice; the first time, after the user's first step in it, it must fit and show its
  // buttons (and block the other windows when modal). Cancel (or Done) closes it; the second time it
  // comes up where the first was left. The dialog is looked for among the top-level windows, so that
  // one that blocks no other window is found too.
  void expectDialogOpensWholeTwice(const std::string& name, const std::function<void()>& open,
                                   const std::vector<QString>& buttons, bool modal,
                                   const std::function<void(QDialog*)>& firstStep = {}) {
    std::vector<QPoint> places;
    for (int time = 0; time < 2; ++time) {
      bool checked = false;
      whenReady([] { return shownDialog() != nullptr; },
                [&] {
                  QDialog* dialog = shownDialog();
                  if (time == 0) {
                    if (firstStep) firstStep(dialog);
                    expectFitsAndShows(dialog, buttons, name);
                    expectEveryTabWhole(dialog, buttons, name);
                    expectEveryDisplayEntryWhole(dialog, buttons, name);
                    if (modal) {
                      EXPECT_EQ(QApplication::activeModalWidget(), dialog) << name << " blocks the other windows";
                    }
                  }
                  places.push_back(dialog->pos());
                  checked = true;
                  closeDialog(dialog);
                },
                "the dialog did not come up");
      // A dialog that comes up once the one looked at is closed (a question its Cancel asks, or the
      // dialog itself after a message) is closed as it comes and named: none waits for ever.
      QTimer strays;
      strays.setInterval(10);
      QObject::connect(&strays, &QTimer::timeout, [&] {
        if (QDialog* stray = checked ? shownDialog() : nullptr) {
          ADD_FAILURE() << name << ": " << dialogName(stray) << " came up after it";
          closeDialog(stray);
        }
      });
      strays.start();
      open();
      // Longer than the wait for the dialog, so that a dialog that never comes is reported first.
      ASSERT_TRUE(processUntil([&] { return checked && !shownDialog() && commandsAccepted(); },
                               std::chrono::seconds(40)));
    }
    EXPECT_EQ(places.back(), places.front()) << name << " opened again elsewhere";
  }
};
