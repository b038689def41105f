/*
 * Drives the kit's dialogs, tabbed pages, property sheets, edits, trees and file dialogs as live
 * Qt windows, mostly with synthetic mouse and key events, and checks the outcome a user would see.
 * The tests share one QApplication, while the fixture gives them a profile file in a temporary
 * folder that is deleted after each test. Small subclasses of the kit's frame, page, dialog and
 * tree parent record the calls they get or refuse a request on demand. A test that installs its
 * local frame with setKitFrame has to take it out again before the frame goes out of scope. Tests
 * of focus or final geometry first wait for the window to be exposed or active, since the window
 * system settles those through the event loop.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <tuple>

#include "platform/Profile.h"
#include "platform/RecordingUserInterface.h"
#include "uikit/KitFrame.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/ControlPageZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/DialogZELT.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/FileDialogZELTTemplate.h"
#include "uikit/ui/PropertyPageZELT.h"
#include "uikit/ui/PropertySheetZELT.h"
#include "uikit/ui/ScreenFit.h"
#include "uikit/ui/TabDialogZELT.h"
#include "uikit/ui/TreeCtrlZELT.h"
#include "uikit/ui/TreeCtrlZELTM.h"
#include "uikit/ui/TreeNotices.h"
#include "support/ModalDialogs.h"

namespace {

namespace fs = std::filesystem;

// QApplication keeps references to argc and argv for its whole life, so these live at namespace
// scope and not inside the set-up function.
int kitGuiArgc = 1;
// A writable array, because argv holds char pointers and a string literal does not convert to one.
char kitGuiName[] = "zelt-test";
char* kitGuiArgv[] = {kitGuiName, nullptr};

class KitGuiTest : public ::testing::Test {
 protected:
  // Qt allows one QApplication per process, so an instance that already exists is reused. The new
  // one is not deleted here and stays for whatever runs later in the process.
  static void SetUpTestSuite() {
    if (!qApp) new QApplication(kitGuiArgc, kitGuiArgv);
  }
  void SetUp() override {
    // The process id keeps test processes that run side by side from sharing a folder, and with it
    // a profile.
    dir = fs::path(::testing::TempDir()) / ("zelt-kitgui-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ouSetProfileFile((dir / "profile.ini").string());
  }
  // The profile is pointed away from the folder first, and then the folder goes with everything
  // the test wrote into it.
  void TearDown() override {
    ouSetProfileFile("");
    fs::remove_all(dir);
  }
  // Folder of the running test: made in SetUp, emptied and removed in TearDown. The file dialog
  // tests also create their files in it.
  fs::path dir;
};

// Frame that answers the kit's questions with fixed values and logs help requests. Of a help
// request it keeps just the context number; the path and the html flag are dropped.
class RecordingFrame : public KitFrame {
 public:
  std::string helpFilePath() override { return helpPath; }
  void openHelp(const std::string& path, bool html, int context) override { opened.push_back(context); }
  void setProjectModifiedFlags(unsigned) override {}
  std::string controlHint(int, int) override { return {}; }
  void clearControlHint(int, int) override {}
  // Set by a test between two clicks on Help, so that one shown dialog can be asked with different
  // kinds of help file.
  std::string helpPath;
  std::vector<int> opened;
};

// A page that refuses to be left while told to, and counts its commits.
class TestPage : public CPropertyPageZELT {
 public:
  explicit TestPage(int key) : CPropertyPageZELT(key) {}
  // Returning false is how a page vetoes being left, both on a change of tab and when the dialog's
  // OK asks the pages.
  bool OnKillActive() override { return !refuse; }
  void OnOK() override { ++commits; }
  bool refuse = false;
  int commits = 0;
};

// Dialog with an OK and a Help button, both parented to it and so deleted with it. The buttons are
// not positioned, so a test that needs them apart moves one. The 300 by 200 size is relied on by
// the test that expects a small dialog to open unchanged.
class TestDialog : public CDialogZELT {
 public:
  explicit TestDialog(int key) : CDialogZELT(key) {
    new CButtonZELT("OK", IDC_KIT_OK, this);
    new CButtonZELT("Help", IDC_KIT_HELP, this);
    resize(300, 200);
  }
};

// A tab control on the dialog that holds the pages in order, attached, starting on startPage.
CTabDialogZELT* attachedTabs(QWidget& dialog, int startPage, std::initializer_list<CPropertyPageZELT*> pages) {
  // The dialog owns the tab control through its Qt parent. The pages are added before Attach,
  // which takes the finished set and applies the start page.
  auto* tabs = new CTabDialogZELT(startPage, &dialog);
  for (CPropertyPageZELT* page : pages) tabs->AddItem(page);
  tabs->Attach();
  return tabs;
}

// A dialog with a key writes its place to the profile when it goes, and a later dialog with the
// same key reads it back. The key is appended to the entry names, so 4228 gives "xSize4228". Key
// -1 stands for a dialog that stores nothing.
TEST_F(KitGuiTest, DialogRemembersItsPlacePerKey) {
  {
    TestDialog dialog(4228);
    dialog.show();
    dialog.move(120, 90);
    dialog.resize(340, 260);
    // Lets the window system's answers to the move and resize come in before the dialog is hidden.
    QTest::qWait(20);
    dialog.hide();
  }
  EXPECT_EQ(ouGetProfileString("DlgPos", "xSize4228", ""), "340");
  TestDialog again(4228);
  again.show();
  EXPECT_EQ(again.pos(), QPoint(120, 90));
  EXPECT_EQ(again.size(), QSize(340, 260));
  // The lookup's own default "none" comes back, which shows that no entry was written under key
  // -1.
  TestDialog other(-1);
  other.show();
  other.hide();
  EXPECT_EQ(ouGetProfileString("DlgPos", "xPos-1", "none"), "none");
}

// The smallest size a resizable dialog may be dragged to is its first size, also when the same dialog
// is shown again after the user enlarged it.
TEST_F(KitGuiTest, AResizableDialogShownAgainCanShrinkToItsFirstSize) {
  TestDialog dialog(-1);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const QSize first = dialog.size();
  EXPECT_EQ(dialog.minimumSize(), first);
  dialog.resize(first + QSize(80, 60));
  // A top-level window's new size may be confirmed later by the window system, so the test polls
  // for it before going on.
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.size() == first + QSize(80, 60); }));
  dialog.hide();
  // The second show is the risky one: taking the current size as the minimum again would pin the
  // dialog at the enlarged size, 80 by 60 more than it started with.
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.minimumSize(), first);
}

// A dialog left where its frame reaches past the screen's right edge (borders counted) is moved within
// the free area as it opens; opened again it comes back to that place, not a title bar's height lower
// each time.
TEST_F(KitGuiTest, ADialogMovedWithinTheScreenOpensAgainWhereItWasLeft) {
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  std::vector<QPoint> opened;
  for (int time = 0; time < 3; ++time) {
    TestDialog dialog(4232);
    // With a free area 1920 wide, the dialog is 1900 wide and is put at 10, so 10 pixels remain on
    // the right. Window borders that add up to more than that push the frame over the edge.
    dialog.setFixedSize(free.width() - 20, 200);
    // The first round alone chooses a place. The later rounds get theirs from the profile entry
    // that the round before left under key 4232.
    if (time == 0) dialog.move(free.left() + 10, free.top() + 300);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(free.contains(QRect(dialog.pos(), dialog.size()))) << time;
    opened.push_back(dialog.pos());
    dialog.hide();
  }
  // Comparing both later rounds with the first catches a drift that adds up as well as a single
  // jump.
  EXPECT_EQ(opened[1], opened[0]);
  EXPECT_EQ(opened[2], opened[0]);
}

// Covers a key that stores nothing and a key with no entry yet; both have to fall back to the main
// window's centre. The dialogs are given no parent.
TEST_F(KitGuiTest, ADialogWithoutAStoredPlaceOpensCentredOnTheMainWindow) {
  QMainWindow main;
  main.setGeometry(300, 200, 600, 400);
  main.show();
  const QPoint centre = main.frameGeometry().center();
  int left = 0;
  // The key 4230 comes last on purpose: the x position kept in left after the loop is the one
  // compared with the stored "xPos4230".
  for (int key : {-1, 4230}) {
    TestDialog dialog(key);
    dialog.show();
    // Halving odd widths and heights rounds, so a combined offset of two pixels is accepted.
    EXPECT_LE((dialog.frameGeometry().center() - centre).manhattanLength(), 2) << key;
    left = dialog.x();
    dialog.hide();
  }
  EXPECT_GT(left, 0);
  EXPECT_EQ(ouGetProfileString("DlgPos", "xPos4230", ""), std::to_string(left))
      << "the place it was left at is stored, not the screen's corner";
}

// A dialog taller than its screen's free area, laid out by hand or by a layout, opens within that
// area and scrolls to its lowest control; one that fits opens as it was made.
TEST_F(KitGuiTest, ADialogTallerThanTheScreenOpensWithinItAndScrolls) {
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  for (bool laidOut : {false, true}) {
    TestDialog dialog(-1);
    auto* lowest = new CButtonZELT("Lowest", 77, &dialog);
    if (laidOut) {
      auto* layout = new QVBoxLayout(&dialog);
      auto* tall = new QWidget(&dialog);
      // A minimum height forces the layout to ask for more than the screen has: with a free height
      // of 1040 the widget needs 1240.
      tall->setMinimumHeight(free.height() + 200);
      layout->addWidget(tall);
      layout->addWidget(lowest);
    } else {
      // Without a layout the dialog's own size carries the height. The button starts 170 below the
      // free height and is 24 high, so it ends at 194, just inside the dialog's extra 200 but well
      // off the screen.
      dialog.resize(300, free.height() + 200);
      lowest->setGeometry(10, free.height() + 170, 80, 24);
    }
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog)) << laidOut;
    EXPECT_TRUE(free.contains(dialog.frameGeometry())) << laidOut << ": " << dialog.frameGeometry().height();
    // The kit adds a scroll area only when the content does not fit, so finding one shows that the
    // dialog was wrapped. The small dialog further down must have none.
    auto* scroll = dialog.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr) << laidOut;
    EXPECT_EQ(kitDialogItem(&dialog, 77), lowest) << "the controls are still the dialog's";
    EXPECT_TRUE(lowest->isVisibleTo(&dialog)) << laidOut;
    // Scrolls first and then maps the button into the viewport's coordinates: being inside the
    // viewport's rectangle means that it can really be reached, not just that it exists.
    scroll->ensureWidgetVisible(lowest);
    const QPoint seen = lowest->mapTo(scroll->viewport(), QPoint(0, 0));
    EXPECT_TRUE(scroll->viewport()->rect().contains(QRect(seen, lowest->size()))) << laidOut;
    // OK and Help stay in sight below the scrolling controls.
    for (int id : {IDC_KIT_OK, IDC_KIT_HELP}) {
      QWidget* button = kitDialogItem(&dialog, id);
      ASSERT_NE(button, nullptr) << id;
      // Inside the scroll area the buttons could be scrolled out of sight, so they must not be
      // among its descendants.
      EXPECT_FALSE(scroll->isAncestorOf(button)) << laidOut << " " << id;
      EXPECT_TRUE(button->isVisibleTo(&dialog)) << laidOut << " " << id;
      EXPECT_TRUE(dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint(0, 0)), button->size())))
          << laidOut << " " << id;
    }
  }
  TestDialog small(-1);
  small.show();
  EXPECT_EQ(small.findChild<QScrollArea*>(), nullptr);
  EXPECT_EQ(small.size(), QSize(300, 200));

  // A laid-out dialog held at a size taken before its controls came opens as large as they need.
  TestDialog cramped(-1);
  auto* rows = new QVBoxLayout(&cramped);
  auto* text = new QWidget(&cramped);
  text->setMinimumSize(360, 240);
  rows->addWidget(text);
  // In Qt an explicit minimum size on the dialog takes precedence over the one its layout would
  // set, so 200 by 64 could hold the dialog too small for its 360 by 240 content.
  cramped.setMinimumSize(200, 64);
  cramped.resize(200, 64);
  cramped.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&cramped));
  // At least, not exactly: the layout's margins come on top of the widget's own minimum.
  EXPECT_GE(cramped.width(), 360);
  EXPECT_GE(cramped.height(), 240);
}

// A sheet whose page fills as it is shown (a list of rows) is placed by its filled size: it opens
// within the screen, its buttons too. The rows a page lays out as it is shown appear only on the event
// loop's next pass, after the sheet was first placed: the sheet is fitted again once they have come,
// scrolling when they need more than the screen.
TEST_F(KitGuiTest, APropertySheetWhosePageFillsOnShowOpensWithinTheScreen) {
  class FillingPage : public CPropertyPageZELT {
   public:
    // The layout has to exist from the start, because OnSetActive adds the rows to it without
    // checking for null.
    explicit FillingPage(int height) : CPropertyPageZELT(-1), m_height(height) { new QVBoxLayout(this); }
    // Puts the rows in while the page is being activated, so the sheet's first idea of its size
    // comes before the rows are laid out.
    bool OnSetActive() override {
      auto* rows = new QWidget(this);
      rows->setMinimumHeight(m_height);
      layout()->addWidget(rows);
      return CPropertyPageZELT::OnSetActive();
    }

   private:
    int m_height;
  };
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  // One height that fits and one that cannot: with 1040 free pixels the rows need 780 and then
  // 1140. The scrolling check below expects a different answer for the two.
  for (const int height : {free.height() * 3 / 4, free.height() + 100}) {
    CPropertySheetZELT sheet("Filling", 0);
    auto* page = new FillingPage(height);
    sheet.AddPage(page);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet)) << height;
    // The page reaches its full height once the layout has run in the event loop. Looking at the
    // sheet before that would test its size without the rows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->height() >= height; })) << height;
    // Polls because the second fitting follows the page's growth and may take further passes of
    // the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return free.contains(sheet.frameGeometry()); }))
        << height << ": " << sheet.frameGeometry().top() << " + " << sheet.height();
    EXPECT_EQ(kitDialogScrolls(&sheet), height > free.height()) << height;
    QWidget* ok = kitDialogItem(&sheet, IDC_KIT_OK);
    // The button is checked in screen coordinates, as a sheet that lies within the screen could
    // still have its OK button clipped or hidden.
    EXPECT_TRUE(QTest::qWaitFor([&] {
      return ok->isVisible() && free.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()));
    })) << height;
  }
}

// OK asks the pages first and commits afterwards, so one refusal leaves the pages without any
// commit and the dialog open.
TEST_F(KitGuiTest, OkCommitsOnlyWhenEveryTabPageAccepts) {
  TestDialog dialog(100);
  auto* first = new TestPage(1);
  auto* second = new TestPage(2);
  // Start page 5 with two pages is brought down to index 1, so the second page is the one in front
  // when OK is clicked.
  auto* tabs = attachedTabs(dialog, 5, {first, second});
  EXPECT_EQ(tabs->currentIndex(), 1) << "a start page beyond the last starts on the last";
  dialog.show();
  second->refuse = true;
  QTest::mouseClick(static_cast<QPushButton*>(kitDialogItem(&dialog, IDC_KIT_OK)), Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible());
  // Neither page may have committed, not even the one that did not refuse; otherwise half of the
  // dialog's changes would be applied.
  EXPECT_EQ(first->commits + second->commits, 0);
  second->refuse = false;
  // Brings the first page to the front so that it has been shown too. Pages that were not shown
  // are skipped on OK, and the count below would then be 1 instead of 2.
  tabs->setCurrentIndex(0);
  dialog.OnOK();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_EQ(first->commits + second->commits, 2);

  // A page never shown keeps its data: its blank controls are not read back.
  TestDialog again(100);
  // Starts on page 0 and stays there, so the second page is attached but not shown when OK comes.
  auto* shownTabs = new CTabDialogZELT(0, &again);
  auto* shownPage = new TestPage(1);
  auto* hiddenPage = new TestPage(2);
  shownTabs->AddItem(shownPage);
  shownTabs->AddItem(hiddenPage);
  shownTabs->Attach();
  again.show();
  again.OnOK();
  EXPECT_EQ(shownPage->commits, 1);
  EXPECT_EQ(hiddenPage->commits, 0);
}

// The row of tabs is no stop of its own: Tab from the field before a tabbed child lands on the page's
// first field, Shift+Tab from the field after it on the page's last.
TEST_F(KitGuiTest, TabKeyEntersTheTabbedPageDirectly) {
  TestDialog dialog(100);
  auto* before = new QLineEdit(&dialog);
  auto* tabs = new CTabDialogZELT(0, &dialog);
  auto* page = new TestPage(1);
  auto* first = new QLineEdit(page);
  auto* last = new QLineEdit(page);
  // The two fields would otherwise lie on top of each other at the page's origin.
  last->move(0, 30);
  tabs->AddItem(page);
  tabs->Attach();
  // Created after the tabs on purpose: Qt's default tab order follows the order of creation, and
  // this field has to come behind the page's fields.
  auto* after = new QLineEdit(&dialog);
  auto* layout = new QVBoxLayout(&dialog);
  for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(tabs), static_cast<QWidget*>(after)})
    layout->addWidget(w);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  struct Case {
    const char* name;
    QLineEdit* from;
    Qt::Key key;
    QLineEdit* expected;
  };
  for (const Case& c : {Case{"Tab", before, Qt::Key_Tab, first}, Case{"Shift+Tab", after, Qt::Key_Backtab, last}}) {
    c.from->setFocus();
    // The dialog's own focusWidget is compared, which Qt keeps per window, so this test needs the
    // window exposed but not active.
    ASSERT_EQ(dialog.focusWidget(), c.from) << c.name;
    QTest::keyClick(c.from, c.key);
    EXPECT_EQ(dialog.focusWidget(), c.expected) << c.name;
  }
  // Within the page and out of it the keys move as usual.
  first->setFocus();
  QTest::keyClick(first, Qt::Key_Tab);
  EXPECT_EQ(dialog.focusWidget(), last);
  QTest::keyClick(last, Qt::Key_Tab);
  EXPECT_EQ(dialog.focusWidget(), after) << "Tab from the page's last field leaves the tabs";
}

// However the tab is changed, the page being left is asked first, and a refusal keeps its tab.
TEST_F(KitGuiTest, APageThatRefusesKeepsItsTabHoweverTheTabIsChanged) {
  // One way of changing from the first tab to the second, with a name for the failure message.
  struct Way {
    const char* name;
    std::function<void(CTabDialogZELT&)> leave;
  };
  const Way ways[] = {
      {"mouse on the tab", [](CTabDialogZELT& t) {
         QTest::mouseClick(t.tabBar(), Qt::LeftButton, {}, t.tabBar()->tabRect(1).center());
       }},
      {"Ctrl+Tab", [](CTabDialogZELT& t) { QTest::keyClick(&t, Qt::Key_Tab, Qt::ControlModifier); }},
      {"arrow key on the tabs", [](CTabDialogZELT& t) { QTest::keyClick(t.tabBar(), Qt::Key_Right); }},
      {"the program", [](CTabDialogZELT& t) { t.setCurrentIndex(1); }},
  };
  for (const Way& way : ways) {
    // The accepted case guards the refused one: without it, a way that did not change the tab at
    // all would pass as a refusal.
    for (const bool refuse : {true, false}) {
      TestDialog dialog(100);
      auto* first = new TestPage(1);
      auto* second = new TestPage(2);
      auto* tabs = attachedTabs(dialog, 0, {first, second});
      // Gives the tab bar room, so that the centre of the second tab's rectangle is a point that
      // can be clicked.
      tabs->resize(300, 200);
      dialog.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
      first->refuse = refuse;
      way.leave(*tabs);
      EXPECT_EQ(tabs->currentIndex(), refuse ? 0 : 1) << way.name << (refuse ? ", refused" : ", accepted");
      // The index and the visible page are checked separately, because a refusal that put back
      // just the tab would leave the wrong page showing under it.
      EXPECT_EQ(tabs->currentWidget(), refuse ? static_cast<QWidget*>(first) : second) << way.name;
    }
  }
}

// A page with one field loaded from its member on the first showing only.
class FieldPage : public CPropertyPageZELT {
 public:
  explicit FieldPage(int key) : CPropertyPageZELT(key), field(new QLineEdit(this)) {}
  // Handles the loading direction alone and leaves member untouched on saving. Every load
  // overwrites the field, so a page that loaded again on its second showing would lose typed text.
  void DoDataExchange(CDataExchange& dx) override {
    if (!dx.m_bSaveAndValidate) field->setText(member);
  }
  QLineEdit* field;
  QString member = "member";
};

TEST_F(KitGuiTest, SwitchingTabsTakesTheFocusAlongAndAPageShownAgainKeepsWhatWasTyped) {
  TestDialog dialog(100);
  auto* first = new FieldPage(1);
  auto* second = new FieldPage(2);
  auto* tabs = attachedTabs(dialog, 0, {first, second});
  tabs->resize(300, 200);
  dialog.show();
  // QApplication::focusWidget is null unless a window of the application is active, so the focus
  // checks below depend on the activation having arrived.
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  first->field->setFocus();
  // Differs from the member's text on purpose: if the page were loaded again when it comes back,
  // the field would read "member".
  first->field->setText("typed");
  tabs->setCurrentIndex(1);
  EXPECT_EQ(QApplication::focusWidget(), second->field);
  tabs->setCurrentIndex(0);
  EXPECT_EQ(QApplication::focusWidget(), first->field);
  EXPECT_EQ(first->field->text(), "typed");
}

// A page shown again is entered at its first field, not at the one that last had the focus there,
// whether the program or Ctrl+Tab changes the tab.
TEST_F(KitGuiTest, SwitchingTabsEntersTheNewPageAtItsFirstField) {
  // Adds a second field below the first, so that the page has somewhere else for the focus to have
  // been.
  struct TwoFieldPage : FieldPage {
    explicit TwoFieldPage(int key) : FieldPage(key), second(new QLineEdit(this)) { second->move(0, 30); }
    QLineEdit* second;
  };
  // The Ctrl+Tab way ignores the index it is given. With two pages one step leads to the other
  // page, and a step from the last page wraps to the first.
  const std::pair<const char*, std::function<void(CTabDialogZELT&, int)>> ways[] = {
      {"the program", [](CTabDialogZELT& t, int index) { t.setCurrentIndex(index); }},
      {"Ctrl+Tab", [](CTabDialogZELT& t, int) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier); }},
  };
  for (const auto& [name, change] : ways) {
    TestDialog dialog(100);
    auto* first = new TwoFieldPage(1);
    auto* second = new TwoFieldPage(2);
    auto* tabs = attachedTabs(dialog, 0, {first, second});
    tabs->resize(300, 200);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog)) << name;
    // Leaves the focus on the second field, so that merely putting back the page's last focus
    // would give the wrong field when the page returns.
    first->second->setFocus();
    change(*tabs, 1);
    ASSERT_EQ(tabs->currentIndex(), 1) << name;
    EXPECT_EQ(QApplication::focusWidget(), second->field) << name;
    second->second->setFocus();
    change(*tabs, 0);
    ASSERT_EQ(tabs->currentIndex(), 0) << name;
    EXPECT_EQ(QApplication::focusWidget(), first->field) << name;
    // A third change brings back the second page, which was also left from its second field, so
    // both pages are tested on a return and not just on a first visit.
    change(*tabs, 1);
    EXPECT_EQ(QApplication::focusWidget(), second->field) << name;
  }
}

// The topic number depends on the kind of help file: key 4228 is opened as 228 in a .hlp file and
// as 4228 in a .chm file.
TEST_F(KitGuiTest, HelpOpensTheTopicOfTheKey) {
  RecordingFrame frame;
  setKitFrame(&frame);
  TestDialog dialog(4228);
  dialog.show();
  // Set after the dialog is shown, and changed again before the next click: the path has to be
  // looked up at the moment Help is pressed.
  frame.helpPath = "zelt.hlp";
  QTest::mouseClick(static_cast<QPushButton*>(kitDialogItem(&dialog, IDC_KIT_HELP)), Qt::LeftButton);
  frame.helpPath = "zelt.chm";
  QTest::mouseClick(static_cast<QPushButton*>(kitDialogItem(&dialog, IDC_KIT_HELP)), Qt::LeftButton);
  EXPECT_EQ(frame.opened, (std::vector<int>{228, 4228}));
  // The frame is a local variable, so the kit must let go of it before this function returns.
  setKitFrame(nullptr);
}

// Apply only when asked (bit 0), Help when asked (bit 1); Help opens the active page's topic, and the
// sheet's own buttons hint in the status bar.
TEST_F(KitGuiTest, ASheetHasTheButtonsItsOptionsAskForAndHelpOpensTheActivePagesTopic) {
  // The id under which the sheet's Apply button is looked up.
  constexpr int kApply = 0x3021;
  struct Case {
    unsigned options;
    bool help, apply;
  } cases[] = {{0, false, false}, {SHEET_HELP_BUTTON, true, false}, {SHEET_HELP_BUTTON | SHEET_APPLY_BUTTON, true, true}};
  // OK and Cancel are expected with each set of options, Help and Apply just with their own bit.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    CPropertySheetZELT sheet("Options", c.options);
    sheet.AddPage(new TestPage(3100));
    sheet.AddPage(new TestPage(4228));
    sheet.show();
    EXPECT_EQ(kitDialogItem(&sheet, IDC_KIT_HELP) != nullptr, c.help);
    EXPECT_EQ(kitDialogItem(&sheet, kApply) != nullptr, c.apply);
    EXPECT_NE(kitDialogItem(&sheet, IDC_KIT_OK), nullptr);
    EXPECT_NE(kitDialogItem(&sheet, IDC_KIT_CANCEL), nullptr);
  }
  RecordingFrame frame;
  setKitFrame(&frame);
  RecordingUserInterface ui;
  CPropertySheetZELT sheet("Options", SHEET_HELP_BUTTON);
  sheet.AddPage(new TestPage(3100));
  sheet.AddPage(new TestPage(4228));
  sheet.show();
  // The two pages have different keys, so a sheet that opened the first page's topic would report
  // something made from 3100 and fail.
  sheet.SetActivePage(1);
  auto* help = static_cast<QPushButton*>(kitDialogItem(&sheet, IDC_KIT_HELP));
  frame.helpPath = "zelt.hlp";
  QTest::mouseClick(help, Qt::LeftButton);
  frame.helpPath = "zelt.chm";
  QTest::mouseClick(help, Qt::LeftButton);
  EXPECT_EQ(frame.opened, (std::vector<int>{228, 4228}));
  setKitFrame(nullptr);
}

// Delivers a mouse move with no button held straight to the widget and returns once it has been
// handled. The real pointer stays where it is, so the test does not depend on its place on the
// screen.
void moveOver(QWidget* widget, QPoint at = QPoint(2, 2)) {
  QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

// The hint of the hovered button stays up while the mouse moves over it and goes when the mouse goes
// onto the background; in a dialog, in a sheet and on a sheet's page alike.
TEST_F(KitGuiTest, AHoveredButtonsHintStaysUpUntilTheMouseLeavesIt) {
  // Knows a hint for one pair, key 30 with id 7, so the page's hint has to be asked for with the
  // page's own key and the button's id.
  struct HintFrame : RecordingFrame {
    std::string controlHint(int key, int id) override { return key == 30 && id == 7 ? "Pick a page" : ""; }
  } frame;
  setKitFrame(&frame);
  TestDialog dialog(100);
  // Both buttons of the dialog start at its origin; moving Help down keeps them from overlapping.
  kitDialogItem(&dialog, IDC_KIT_HELP)->move(0, 40);
  // Dialogs built in code may give OK and Cancel as plain push buttons; the base still hints them.
  CDialogZELT plain(101);
  plain.resize(300, 200);
  for (const auto& [label, id, top] : {std::tuple{"OK", IDC_KIT_OK, 0}, std::tuple{"Cancel", IDC_KIT_CANCEL, 40}}) {
    auto* button = new QPushButton(label, &plain);
    // A plain QPushButton carries no kit id by itself. Without this, kitDialogItem could not find
    // it, nor the base dialog know which hint belongs to it.
    setKitControlId(button, id);
    button->move(0, top);
  }
  auto* pageButton = new CButtonZELT("Page", 7, nullptr);
  CPropertySheetZELT sheet("Options", SHEET_HELP_BUTTON);
  auto* page = new TestPage(30);
  pageButton->setParent(page);
  sheet.AddPage(page);
  // The dialog's texts end in a full stop and the sheet's do not, and the Cancel texts differ in
  // wording as well. The comparison is exact, so the two sets must not be merged.
  struct Case {
    const char* name;
    QWidget* window;
    QWidget* background;
    std::vector<std::pair<int, std::string>> buttons;
  } cases[] = {
      {"dialog", &dialog, &dialog, {{IDC_KIT_OK, "Click to accept all changes."}, {IDC_KIT_HELP, "Click to get help."}}},
      {"dialog of plain buttons", &plain, &plain,
       {{IDC_KIT_OK, "Click to accept all changes."}, {IDC_KIT_CANCEL, "Click to cancel changes."}}},
      {"sheet", &sheet, &sheet, {{IDC_KIT_OK, "Click to accept all changes"}, {IDC_KIT_CANCEL, "Click to ignore all changes"}}},
      {"page", &sheet, page, {{7, "Pick a page"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window));
    for (const auto& [id, hint] : c.buttons) {
      RecordingUserInterface ui;
      // Ends a hover left by the previous button before the list is emptied, so the prompts
      // checked next come from this button alone.
      moveOver(c.background, QPoint(c.background->width() - 2, c.background->height() - 2));
      ui.statusPrompts.clear();
      QWidget* button = kitDialogItem(c.window, id);
      ASSERT_NE(button, nullptr) << id;
      moveOver(button);
      // A second move within the same button: every prompt recorded so far must be the hint, which
      // catches one that is cleared and set again on each move.
      moveOver(button, QPoint(3, 3));
      ASSERT_FALSE(ui.statusPrompts.empty());
      for (const std::string& prompt : ui.statusPrompts) EXPECT_EQ(prompt, hint) << id;
      // The far corner lies away from the buttons, which sit near the top left, so this move
      // counts as going onto the background.
      moveOver(c.background, QPoint(c.background->width() - 2, c.background->height() - 2));
      ASSERT_FALSE(ui.statusPrompts.empty());
      EXPECT_EQ(ui.statusPrompts.back(), "") << id;
    }
  }
  setKitFrame(nullptr);
}

// A page that goes takes the hints of its controls with it, under its own key; controls without an
// id have none to clear.
TEST_F(KitGuiTest, APageThatGoesClearsTheHintsOfItsControls) {
  // Logs the page key and control id of each hint that is cleared.
  struct ClearingFrame : RecordingFrame {
    void clearControlHint(int key, int id) override { cleared.emplace_back(key, id); }
    std::vector<std::pair<int, int>> cleared;
  } frame;
  setKitFrame(&frame);
  {
    // The sheet lives in an inner scope so that it is destroyed while the frame is still installed
    // and can log the calls.
    CPropertySheetZELT sheet("Options", 0);
    auto* page = new TestPage(30);
    new CButtonZELT("First", 7, page);
    // A control without an id; a clearing call for it would appear as an extra entry in the list.
    new QLineEdit(page);
    // The group puts a button one level deeper, so the page has to go through all its descendants
    // and not just its direct children.
    auto* group = new QWidget(page);
    new CButtonZELT("Nested", 8, group);
    sheet.AddPage(page);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    // Drops whatever was logged while the sheet was built and shown, leaving the calls made by its
    // destruction.
    frame.cleared.clear();
  }
  // Sorted because the order in which the controls are visited is not part of what is promised.
  std::sort(frame.cleared.begin(), frame.cleared.end());
  EXPECT_EQ(frame.cleared, (std::vector<std::pair<int, int>>{{30, 7}, {30, 8}}));
  setKitFrame(nullptr);
}

// Follows one field through typing, leaving and Escape. Characters that cannot belong to a number
// are dropped as they are typed, while the range is applied later, when the focus goes.
TEST_F(KitGuiTest, RealEditFiltersAndClampsWhenLeft) {
  QWidget parent;
  auto* edit = new CEditZELTFloat(3, &parent);
  auto* other = new QLineEdit(&parent);
  other->move(0, 40);
  // The limits are given with the larger one first, and the field must still clamp 12 to 10;
  // another test passes them as 0 and 10.
  edit->SetDoubleRange(10, 0);
  parent.show();
  parent.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
  edit->setFocus();
  QTest::keyClicks(edit, "1x2");
  // Only the end is compared, because the field may already hold text in front of what is typed.
  // The x is dropped, which leaves "12".
  EXPECT_EQ(edit->text().right(2), "12");
  edit->selectAll();
  QTest::keyClicks(edit, "12");
  // Moving the focus away is what commits: 12 is above the upper limit and becomes 10, shown as
  // "10.0".
  other->setFocus();
  EXPECT_EQ(edit->text(), "10.0");
  EXPECT_EQ(edit->GetDouble(), 10.0);
  edit->setFocus();
  edit->selectAll();
  // The second point is dropped, while the exponent and its minus sign pass, so seven typed
  // characters leave the six of "1.5e-3".
  QTest::keyClicks(edit, "1.5.e-3");
  EXPECT_EQ(edit->text(), "1.5e-3");
  // Position 4 is just behind the e, so Backspace removes it and leaves "1.5-3", which is no
  // number but has to be allowed while editing.
  edit->setCursorPosition(4);
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(edit->text(), "1.5-3") << "deleting is never refused";
  // Typed at position 3, behind "1.5": the plus is dropped and the 7 goes in, which gives
  // "1.57-3".
  QTest::keyClicks(edit, "+7");
  EXPECT_EQ(edit->text(), "1.57-3") << "a sign inside the mantissa is dropped, a digit passes";
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(edit->text(), "10.0") << "Escape restores the text the field was entered with";
}

// The pairing is made by control id and works in both directions. A change passed on must not come
// back, or the two fields would keep setting each other.
TEST_F(KitGuiTest, LinkedEditsFollowEachOtherWithoutEcho) {
  QWidget parent;
  auto* a = new CEditZELTFloat(30, &parent);
  auto* b = new CEditZELTFloat(31, &parent);
  ASSERT_TRUE(dlgPairControls(&parent, 30, 31));
  a->SetDouble(2.5, 1);
  EXPECT_EQ(b->text(), "2.5");
  // The second argument is the number of decimals, so 7 with 2 is shown as "7.00" in the partner
  // as well.
  b->SetDouble(7, 2);
  EXPECT_EQ(a->text(), "7.00") << "the decimals travel with the value";
}

// Escape first takes a changed field back and only then cancels; Enter commits the field and then
// reaches the dialog's default button.
TEST_F(KitGuiTest, EscapeAndEnterInARealEditReachTheDialogAfterTheField) {
  // stillOpen is the dialog's state after the first key press; result is read at the end, which
  // for Escape is after a second press.
  struct Case {
    const char* name;
    Qt::Key key;
    bool stillOpen;
    QDialog::DialogCode result;
  };
  for (const Case& c : {Case{"Escape", Qt::Key_Escape, true, QDialog::Rejected},
                        Case{"Enter", Qt::Key_Return, false, QDialog::Accepted}}) {
    SCOPED_TRACE(c.name);
    QDialog dialog;
    auto* edit = new CEditZELTFloat(3, &dialog);
    auto* ok = new QPushButton("OK", &dialog);
    ok->move(0, 40);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    // Gives the field "5.0" to go back to, so the typed 7 counts as a change when the key comes.
    edit->SetDouble(5, 1);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "7");
    QTest::keyClick(edit, c.key);
    EXPECT_EQ(dialog.isVisible(), c.stillOpen);
    if (c.key == Qt::Key_Escape) {
      EXPECT_EQ(edit->text(), "5.0") << "the first Escape restores the field";
      QTest::keyClick(edit, Qt::Key_Escape);
      // Rejected is also the result of a dialog that was not closed, so the visibility check is
      // what proves the cancelling.
      EXPECT_FALSE(dialog.isVisible()) << "the second Escape cancels";
    } else {
      EXPECT_EQ(edit->GetDouble(), 7.0) << "Enter committed the typed value";
    }
    EXPECT_EQ(dialog.result(), c.result);
  }
}

// The field's own context menu does not leave the field: the typed text stays as typed while the
// menu is up, and Escape afterwards still takes back everything since the field was entered.
TEST_F(KitGuiTest, TheContextMenuOfAnEditDoesNotLeaveTheField) {
  for (const bool real : {false, true}) {
    SCOPED_TRACE(real ? "real edit" : "text edit");
    QDialog dialog;
    CEditZELT* edit = real ? new CEditZELTFloat(3, &dialog) : new CEditZELT(3, &dialog);
    if (real) {
      // The upper limit of 10 lies below the 12 typed later, so a commit while the menu is up
      // would show as a changed text.
      static_cast<CEditZELTFloat*>(edit)->SetDoubleRange(0, 10);
      edit->SetDouble(5, 1);
    } else {
      edit->SetText("abc");
    }
    const QString entered = edit->text();
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "12");
    // Asks for the menu as the keyboard does. The event is sent directly, and the menu is expected
    // to be open already on the next line.
    QContextMenuEvent menuAsked(QContextMenuEvent::Keyboard, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &menuAsked);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_TRUE(qobject_cast<QMenu*>(menu));
    EXPECT_EQ(edit->text(), "12") << "nothing is committed or clamped while the menu is up";
    if (real) {
      // Reading the value clamps the 12 to 10 without touching the text, which still says "12".
      EXPECT_EQ(static_cast<CEditZELTFloat*>(edit)->GetDouble(), 10.0) << "the live text, clamped";
    }
    menu->close();
    // Closing the menu gives the focus back through the event loop. Escape has to wait for that,
    // or it would go to a field without the focus.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::activePopupWidget() && edit->hasFocus(); }, 5000));
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), entered) << "Escape restores the text the field was entered with";
    EXPECT_TRUE(dialog.isVisible()) << "and does not cancel the dialog";
  }
}

// The control page takes Return for itself after the field has committed, so the default button of
// the dialog around it is not pressed.
TEST_F(KitGuiTest, ReturnInAControlPagePressesNoDefaultButton) {
  QDialog dialog;
  auto* ok = new QPushButton("OK", &dialog);
  ok->move(0, 80);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  auto* page = new CControlPageZELT(-1, &dialog);
  auto* edit = new CEditZELTFloat(3, page);
  // Shown explicitly before the dialog, so that the check that the page is still open does not
  // depend on how the page behaves when its parent is shown.
  page->show();
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, "7");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible()) << "the dialog around the page stays open";
  EXPECT_TRUE(page->isVisible()) << "the page stays open";
  EXPECT_EQ(edit->GetDouble(), 7.0) << "the field still took the typed value";
}

// In a QDialog a focused push button normally reacts to Return; inside a control page it must not.
TEST_F(KitGuiTest, ReturnOnAFocusedButtonOfAControlPagePressesNothing) {
  QDialog dialog;
  auto* page = new CControlPageZELT(-1, &dialog);
  auto* button = new QPushButton("Apply", page);
  int pressed = 0;
  QObject::connect(button, &QPushButton::clicked, [&pressed] { ++pressed; });
  page->show();
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  button->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return button->hasFocus(); }, 5000));
  // Qt reports the main Return key and the keypad's Enter as two different keys, so both have to
  // be stopped.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(button, key);
  EXPECT_EQ(pressed, 0) << "Return goes to the page, not to the button that has the focus";
  EXPECT_TRUE(dialog.isVisible());
  QTest::keyClick(button, Qt::Key_Space);
  EXPECT_EQ(pressed, 1) << "the button itself still works from the keyboard";
}

// Parent widget that records what the tree reports to it. Returning 1 to TREE_CHECK_CHANGING
// forbids the change of the check mark; other notices get 0. The items of a delete and the item of
// a context menu are kept for the test to compare.
class TreeParent : public QWidget, public TreeCtrlParent {
 public:
  long OnTreeNotice(QTreeWidget*, TreeNotice notice, const TreeNoticeArgs& args) override {
    notices.push_back(notice);
    if (notice == TREE_CHECK_CHANGING && refuseChecks) return 1;
    if (notice == TREE_DELETE_SELECTED) deleted = args.items;
    if (notice == TREE_CONTEXT_MENU) menuItem = args.item;
    return 0;
  }
  std::vector<int> notices;
  std::vector<QTreeWidgetItem*> deleted;
  QTreeWidgetItem* menuItem = nullptr;
  bool refuseChecks = false;
};

// Walks along the middle of the item's row, pixel by pixel, until the tree itself says that the
// point is on the check box. The helper thus needs no knowledge of the box's size or offset.
void clickCheckBox(CTreeCtrlZELT* tree, QTreeWidgetItem* item) {
  const QRect r = tree->visualItemRect(item);
  for (int x = r.left(); x < r.right(); ++x) {
    const QPoint p(x, r.center().y());
    if (tree->IsOnCheckBox(item, p)) {
      QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, p);
      return;
    }
  }
  // FAIL returns from this helper only; the test that called it goes on with its next line.
  FAIL() << "no check box on the item";
}

// GetCheck gives 0 for unchecked, 1 for checked and 2 for a branch whose items differ. A click on
// a branch sets everything below it, and a click on an item updates the branches above it.
TEST_F(KitGuiTest, TreeCheckClicksPropagateThroughTheBranch) {
  TreeParent parent;
  auto* tree = new CTreeCtrlZELT(1, &parent);
  tree->resize(300, 300);
  tree->EnableCheckBoxes(true);
  QTreeWidgetItem* root = tree->InsertItemChecked("root", nullptr, 0);
  QTreeWidgetItem* folder = tree->InsertItemChecked("folder", root, 0);
  QTreeWidgetItem* a = tree->InsertItemChecked("a", folder, 0);
  QTreeWidgetItem* b = tree->InsertItemChecked("b", folder, 0);
  // Collapsed children have no row on the screen, so without this their check boxes could not be
  // clicked.
  tree->expandAll();
  parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));

  clickCheckBox(tree, root);
  for (auto* item : {root, folder, a, b}) EXPECT_EQ(tree->GetCheck(item), 1) << item->text(0).toStdString();
  EXPECT_EQ(tree->currentItem(), nullptr) << "a check-box click does not select";
  // With b off and a still on, folder becomes mixed, and root becomes mixed through folder.
  // Clicking b again makes the whole branch checked.
  clickCheckBox(tree, b);
  EXPECT_EQ(tree->GetCheck(b), 0);
  EXPECT_EQ(tree->GetCheck(folder), 2);
  EXPECT_EQ(tree->GetCheck(root), 2);
  clickCheckBox(tree, b);
  EXPECT_EQ(tree->GetCheck(root), 1);

  parent.refuseChecks = true;
  clickCheckBox(tree, root);
  for (auto* item : {root, folder, a, b}) EXPECT_EQ(tree->GetCheck(item), 1) << "refused";
  // Even a refused click ends with TREE_CHECK_CLICKED, so the parent hears of the click although
  // no mark changed.
  EXPECT_EQ(parent.notices.back(), TREE_CHECK_CLICKED);
}

// A shown multi-selection tree of the items "a" to "e".
CTreeCtrlZELTM* fiveItemMultiSelectionTree(TreeParent& parent, std::vector<QTreeWidgetItem*>& items) {
  // The tree belongs to the parent widget, and the items are added to the caller's vector in their
  // order, so index 0 is "a" and index 4 is "e".
  auto* tree = new CTreeCtrlZELTM(1, &parent);
  tree->resize(300, 300);
  tree->SetMultipleSelection(true);
  for (const char* text : {"a", "b", "c", "d", "e"}) items.push_back(tree->InsertItemChecked(text, nullptr, -1));
  parent.show();
  return tree;
}

// A mouse click on the item's label, with the modifiers held.
void clickLabel(CTreeCtrlZELTM& tree, QTreeWidgetItem* item, Qt::KeyboardModifiers keys) {
  // Aims at the label and not at the row, because clicks beside the label are ignored by this
  // tree.
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, keys, tree.LabelRect(item).center());
}

// Five items "a" to "e" in a shown multi-selection tree, clicked on their labels by index.
struct FiveItemTree {
  // The order of these members matters: the tree's initializer uses parent and items, and members
  // are initialized in the order they are declared.
  TreeParent parent;
  std::vector<QTreeWidgetItem*> items;
  CTreeCtrlZELTM* tree = fiveItemMultiSelectionTree(parent, items);
  void click(int i, Qt::KeyboardModifiers keys) { clickLabel(*tree, items[static_cast<size_t>(i)], keys); }
};

// The texts of the selected items, in the tree's order.
std::string selectedTexts(CTreeCtrlZELTM& tree) {
  // Joins the texts without a separator, so a selection of a, c and e reads "ace".
  std::string s;
  for (auto* i : tree.GetSelectedItems()) s += i->text(0).toStdString();
  return s;
}

TEST_F(KitGuiTest, MultiSelectionTreeCtrlAndShiftClicks) {
  FiveItemTree five;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&five.parent));
  CTreeCtrlZELTM* tree = five.tree;
  const std::vector<QTreeWidgetItem*>& items = five.items;
  const auto selected = [tree] { return selectedTexts(*tree); };

  // Three clicks pick a, c and e; the fourth takes c out again. The caret stays on e, the last
  // item added.
  five.click(0, Qt::NoModifier);
  five.click(2, Qt::ControlModifier);
  five.click(4, Qt::ControlModifier);
  EXPECT_EQ(selected(), "ace");
  five.click(2, Qt::ControlModifier);
  EXPECT_EQ(selected(), "ae");
  EXPECT_EQ(tree->GetCaret(), items[4]) << "deselecting leaves the caret";

  // The plain click makes d the anchor, and the Shift-click on b selects back from it: "bcd".
  // Shift+Up then moves the caret to a and keeps the anchor, which gives "abcd".
  five.click(3, Qt::NoModifier);
  five.click(1, Qt::ShiftModifier);
  EXPECT_EQ(selected(), "bcd");
  EXPECT_EQ(tree->GetCaret(), items[1]);
  QTest::keyClick(tree, Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(selected(), "abcd");

  // The tree just reports the four items to its parent and keeps them, so the click on c below
  // still finds its item.
  QTest::keyClick(tree, Qt::Key_Delete);
  EXPECT_EQ(five.parent.deleted.size(), 4u);
  five.click(2, Qt::NoModifier);
  EXPECT_EQ(selected(), "c") << "a plain click on a selected item leaves it alone selected";
}

TEST_F(KitGuiTest, MultiSelectionTreeRightClickMenusTheItemUnderTheLabelOnly) {
  TreeParent parent;
  std::vector<QTreeWidgetItem*> items;
  CTreeCtrlZELTM* tree = fiveItemMultiSelectionTree(parent, items);
  // Gives b a child, which is what makes an expand button appear in front of it.
  QTreeWidgetItem* child = tree->InsertItemChecked("child", items[1], -1);
  tree->expandAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->LabelRect(items[0]).center());
  // The item's rectangle begins to the right of its indentation, so half an indentation further
  // left is the middle of the expand button.
  const QRect branch = tree->visualItemRect(items[1]);
  // The rows run in order on one tree: the second selects the child, and the third therefore
  // expects "child" to remain selected.
  struct Case {
    const char* where;
    QPoint point;
    QTreeWidgetItem* menuItem;
    const char* selection;
  } cases[] = {
      {"the expand button", QPoint(branch.left() - tree->indentation() / 2, branch.center().y()), nullptr, "a"},
      {"a label", tree->LabelRect(child).center(), child, "child"},
      {"right of a label", QPoint(tree->viewport()->width() - 4, branch.center().y()), nullptr, "child"},
  };
  for (const Case& c : cases) {
    // Starts from an item that no case expects, so a null afterwards shows that the notice came
    // and carried no item.
    parent.menuItem = items[4];
    QTest::mouseClick(tree->viewport(), Qt::RightButton, Qt::NoModifier, c.point);
    EXPECT_EQ(parent.menuItem, c.menuItem) << c.where;
    EXPECT_EQ(selectedTexts(*tree), c.selection) << c.where;
  }
}

TEST_F(KitGuiTest, MultiSelectionTreePressesBesideALabelSelectNothing) {
  TreeParent parent;
  std::vector<QTreeWidgetItem*> items;
  CTreeCtrlZELTM* tree = fiveItemMultiSelectionTree(parent, items);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->LabelRect(items[0]).center());
  ASSERT_EQ(selectedTexts(*tree), "a");
  // A point in the item's row but four pixels from the right edge of the view, beyond its short
  // label.
  const auto beside = [tree](QTreeWidgetItem* item) {
    return QPoint(tree->viewport()->width() - 4, tree->visualItemRect(item).center().y());
  };
  ASSERT_GT(beside(items[2]).x(), tree->LabelRect(items[2]).right());
  // The double click is aimed at the row of the caret, where it could be taken for activating that
  // item; the check on TREE_ACTIVATE covers this.
  const std::pair<const char*, std::function<void()>> presses[] = {
      {"a click", [&] { QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, beside(items[2])); }},
      {"a Ctrl-click", [&] { QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ControlModifier, beside(items[3])); }},
      {"a Shift-click", [&] { QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ShiftModifier, beside(items[4])); }},
      {"a double click on the caret's row", [&] { QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, beside(items[0])); }},
  };
  for (const auto& [press, run] : presses) {
    parent.notices.clear();
    run();
    EXPECT_EQ(selectedTexts(*tree), "a") << press;
    EXPECT_EQ(tree->GetCaret(), items[0]) << press;
    EXPECT_EQ(std::count(parent.notices.begin(), parent.notices.end(), TREE_ACTIVATE), 0) << press;
  }
}

TEST_F(KitGuiTest, MultiSelectionTreeKeysSelectTheItemReached) {
  TreeParent parent;
  std::vector<QTreeWidgetItem*> items;
  CTreeCtrlZELTM* tree = fiveItemMultiSelectionTree(parent, items);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->LabelRect(items[1]).center());
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ControlModifier, tree->LabelRect(items[2]).center());
  const auto selected = [tree] { return selectedTexts(*tree); };
  // Each row starts from the selection the previous one left. The tree is high enough for its five
  // items, so a page reaches from one end to the other.
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers keys;
    const char* selection;
    const char* caret;
  } cases[] = {
      {Qt::Key_PageDown, Qt::NoModifier, "e", "e"},       // two selected: cleared, the page's end selected
      {Qt::Key_PageUp, Qt::ShiftModifier, "abcde", "a"},  // a range from the anchor
      {Qt::Key_End, Qt::NoModifier, "e", "e"},
      {Qt::Key_Home, Qt::NoModifier, "a", "a"},
  };
  for (const Case& c : cases) {
    QTest::keyClick(tree, c.key, c.keys);
    EXPECT_EQ(selected(), c.selection) << c.key;
    ASSERT_NE(tree->GetCaret(), nullptr);
    EXPECT_EQ(tree->GetCaret()->text(0).toStdString(), c.caret) << c.key;
  }
}

// A plain arrow or page key ends a selection of several items even where the caret cannot move.
TEST_F(KitGuiTest, MultiSelectionTreeKeysAtTheEndsLeaveOnlyTheCaretSelected) {
  FiveItemTree five;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&five.parent));
  CTreeCtrlZELTM* tree = five.tree;
  const std::vector<QTreeWidgetItem*>& items = five.items;
  const struct {
    Qt::Key key;
    int other, caret;  // the other selected item, then the caret Ctrl-clicked at an end
    const char* selection;
  } cases[] = {{Qt::Key_Up, 1, 0, "a"},
               {Qt::Key_PageUp, 1, 0, "a"},
               {Qt::Key_Down, 3, 4, "e"},
               {Qt::Key_PageDown, 3, 4, "e"}};
  for (const auto& c : cases) {
    // Selects two neighbours at one end with the caret on the outermost, for example b and then a.
    // Up cannot move from a, yet b has to be deselected.
    five.click(c.other, Qt::NoModifier);
    five.click(c.caret, Qt::ControlModifier);
    ASSERT_EQ(tree->GetSelectedCount(), 2) << c.key;
    QTest::keyClick(tree, c.key);
    EXPECT_EQ(tree->GetCaret(), items[static_cast<size_t>(c.caret)]) << c.key;
    EXPECT_EQ(selectedTexts(*tree), c.selection) << c.key;
  }
}

// A key pressed without extending the selection fixes the next range's start at the caret, also
// when it leaves the caret where it was; a modifier pressed for the next click does not.
TEST_F(KitGuiTest, MultiSelectionTreeKeysMakeTheCaretTheAnchor) {
  FiveItemTree five;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&five.parent));
  CTreeCtrlZELTM* tree = five.tree;
  const std::vector<QTreeWidgetItem*>& items = five.items;
  // Before the key the selection is "bcd", with the anchor on b and the caret on d. If the key
  // moves the anchor to d, a Shift-click on a gives "abcd"; if the anchor stays on b, it gives
  // "ab".
  const struct {
    Qt::Key key;
    const char* selection;  // after the key, Shift-clicking "a"
  } cases[] = {{Qt::Key_Right, "abcd"}, {Qt::Key_Escape, "abcd"}, {Qt::Key_Shift, "ab"}, {Qt::Key_Control, "ab"}};
  for (const auto& c : cases) {
    five.click(1, Qt::NoModifier);
    five.click(3, Qt::ShiftModifier);
    ASSERT_EQ(selectedTexts(*tree), "bcd");
    QTest::keyClick(tree, c.key);
    EXPECT_EQ(tree->GetCaret(), items[3]) << c.key;
    five.click(0, Qt::ShiftModifier);
    EXPECT_EQ(selectedTexts(*tree), c.selection) << c.key;
  }
}

// The view's own selection keys would change the selection without a word to the parent: Space
// would deselect the caret and Ctrl+A select every item. The tree's selection follows its own rules.
TEST_F(KitGuiTest, MultiSelectionTreeKeepsItsSelectionOnTheViewsSelectionKeys) {
  TreeParent parent;
  std::vector<QTreeWidgetItem*> items;
  CTreeCtrlZELTM* tree = fiveItemMultiSelectionTree(parent, items);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->LabelRect(items[1]).center());
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ControlModifier, tree->LabelRect(items[3]).center());
  ASSERT_EQ(selectedTexts(*tree), "bd");
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
      {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Space, Qt::ControlModifier}, {Qt::Key_A, Qt::ControlModifier}};
  for (const auto& [key, modifiers] : keys) {
    // Emptied before each key, so that a change of selection reported for an earlier click is not
    // counted against the key.
    parent.notices.clear();
    QTest::keyClick(tree, key, modifiers);
    EXPECT_EQ(selectedTexts(*tree), "bd") << key << " " << modifiers;
    EXPECT_EQ(tree->GetCaret(), items[3]) << key << " " << modifiers;
    EXPECT_EQ(std::count(parent.notices.begin(), parent.notices.end(), TREE_SEL_CHANGED), 0) << key;
  }
}

TEST_F(KitGuiTest, FileDialogReturnsFolderNamesAndType) {
  for (const char* f : {"a.txt", "b.txt", "c.dat"}) std::ofstream(dir / f) << "x";
  // The filter is a list of pairs separated by null characters, so its length must be passed;
  // built from the bare literal, the string would end at the first null. The 40 counts the 39
  // written characters and the literal's own terminator.
  const std::string filter("Text (*.txt)\0*.txt\0Data (*.dat)\0*.dat\0\0", 40);
  // Starts on the second type, so the 0 expected at the end can come only from the choice made in
  // the dialog.
  int type = 1;
  std::string folder = dir.string() + "/";
  std::vector<std::string> names;
  CFileDialogZELTTemplate dialog("Open", true, true, filter, &type, &folder, &names);
  // Arranged before DoModal, which does not return until the dialog is answered.
  whenReady([&] { return dialog.isVisible(); }, [&] {
    dialog.selectNameFilter(dialog.nameFilters()[0]);
    // Selecting a filter in code is not a user's choice to Qt, so the signal that such a choice
    // would send is emitted by hand.
    emit dialog.filterSelected(dialog.nameFilters()[0]);
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText("\"a.txt\" \"b.txt\"");
    // Queued, so that this callback has returned before the dialog begins to close.
    QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
  }, "the file dialog never showed");
  // Ends a dialog that never takes the answer; it lives only as long as this test.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    // Looks for whichever modal window is in front, since a message box opened over the file
    // dialog would block it just as well.
    if (QWidget* stuck = QApplication::activeModalWidget()) {
      ADD_FAILURE() << "still up: " << stuck->metaObject()->className() << " " << stuck->windowTitle().toStdString();
      stuck->close();
    }
  });
  guard.start(30000);
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(type, 0) << "the type index follows the user's choice";
  // With several names the folder comes back without a closing separator; as paths, the two forms
  // would not compare equal. The save test shows the other form, for one file.
  EXPECT_EQ(fs::path(folder), dir);
  EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "b.txt"}));
  EXPECT_EQ(fs::current_path(), dir) << "the chosen folder becomes the current directory";
}

// Choosing a folder makes it the current directory, which may be removed afterwards.
TEST_F(KitGuiTest, AFileDialogOpensWhenTheWorkingFolderIsGone) {
  const fs::path gone = dir / "gone";
  fs::create_directories(gone);
  // The process has to be inside the folder when it is removed, so that asking for the current
  // directory fails from then on.
  fs::current_path(gone);
  fs::remove(gone);
  const std::string filter("Text (*.txt)\0*.txt\0\0", 20);
  int type = 0;
  std::string folder;
  std::vector<std::string> names;
  // Builds and destroys the dialog without running it, as the constructor is where a missing
  // current directory would first matter.
  const auto open = [&] { CFileDialogZELTTemplate dialog("Open", true, false, filter, &type, &folder, &names); };
  EXPECT_NO_THROW(open());
  fs::current_path(dir);
}

TEST_F(KitGuiTest, SaveDialogGivesTheTypedNameTheTypesExtension) {
  const std::string filter("Text (*.txt)\0*.txt\0All files (*.*)\0*.*\0\0", 40);
  int type = 0;
  std::string folder = dir.string() + "/";
  // The name goes in without an extension and is read back from the same vector, which the dialog
  // fills with its answer.
  std::vector<std::string> names{"report"};
  CFileDialogZELTTemplate dialog("Save As", false, false, filter, &type, &folder, &names);
  // Fires inside DoModal's event loop. The name field is checked before accepting, so the
  // extension must be there as soon as the dialog is up and not just in the result.
  QTimer::singleShot(100, [&] {
    EXPECT_EQ(dialog.findChild<QLineEdit*>("fileNameEdit")->text(), "report.txt");
    QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(folder, dir.string() + "/") << "one file: the folder with its separator";
  EXPECT_EQ(names, (std::vector<std::string>{"report.txt"}));
}

}  // namespace
