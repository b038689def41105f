/*
 * Drives real property sheet, dialog and MDI windows with simulated mouse and keyboard input, then
 * checks the global state they leave: the event queue, redraw requests, window records and the
 * arguments of the last help call. Pages come from a test factory that the library calls by dialog
 * number, so a test can supply its own dialog or make one page fail. Since that state outlives a
 * single test, the fixture resets it on both sides. Tests that count events empty the queue just
 * before the action, so that page-start events do not mix with the ones under test.
 */
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <map>

#include "wingui/events/EventWait.h"
#include "wingui/legacy/BoundValues.h"
#include "wingui/legacy/FakeControls.h"
#include "wingui/legacy/HelpFile.h"
#include "wingui/legacy/PropertySheets.h"
#include "wingui/legacy/ui/DialogHelp.h"
#include "wingui/legacy/ui/GuiTestSupport.h"
#include "wingui/legacy/ui/LegacyDialogControls.h"
#include "wingui/legacy/ui/LegacyMdiDialogWindow.h"
#include "wingui/legacy/ui/LegacyPropertySheetWindow.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The first two values and WN_HELP_ITEM number items inside a dialog; the rest number dialogs.
// Page numbers show up again in results: page 21 gets the tab text "Page 21", and events carry the
// page number as their window.
enum { kFirst = 1, kPropertySheetGuiLevel = 10, kLevels = 21, kColours = 22, kNotes = 23, kTemplateDialog = 24, kPropertySheetGuiMdiDialog = 30 };

// Each page number gets a dialog titled by its number with an edit as item 1 and one as item 10;
// a dialog made by the test beforehand is handed out as it is.
struct PageFactory : WindowFactory {
  LegacyWindow* createGraphicsWindow(int, const std::string&) override { return nullptr; }
  // A prepared dialog wins over everything else, even over the missing number. A null return is
  // how a test makes a page fail to open.
  LegacyWindow* createDialog(int number) override {
    if (ready.count(number)) return ready[number];
    if (number == missing) return nullptr;
    auto* dialog = new LegacyDialogWindow(number);
    dialog->setWindowTitle(QString("Page %1").arg(number));
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(new LegacyEdit(dialog, kFirst));
    // Remembers the newest edit for this page number; a page built again under the same number
    // replaces the entry.
    layout->addWidget(edits[number] = new LegacyEdit(dialog, kPropertySheetGuiLevel));
    return dialog;
  }
  // No dialog here is numbered -1, so by default creation never fails.
  int missing = -1;
  // Borrowed pointers: the edits belong to their dialogs, so an entry may be used only while its
  // page is alive.
  std::map<int, LegacyEdit*> edits;
  std::map<int, LegacyDialogWindow*> ready;
};

// Keeps just the latest help call. The -1 start value lets a test tell "no help opened" from a
// real context number.
struct HelpFrame : RecordingFrame {
  void openHelp(const std::string& file, bool html, int context) override {
    opened = file;
    htmlHelp = html;
    helpContext = context;
  }
  std::string opened;
  bool htmlHelp = false;
  int helpContext = -1;
};

class PropertySheetGui : public BindingTest {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  // The factory has to be in place before a sheet is opened, because pages are requested through
  // it; it points at a fixture member, so it is valid no longer than the test object.
  void SetUp() override {
    BindingTest::SetUp();
    wnResetDialogStack();
    wnResetPropertySheets();
    drResetRedrawRequests();
    wnResetWaitState();
    wnSetWindowFactory(&pages);
    wnInstallPropertySheets(nullptr);
  }
  // The sheet goes first, while the factory and records it was built with are still in place. No
  // event loop runs here, so deferred deletions are delivered by hand before the resets; otherwise
  // the windows would outlive them.
  void TearDown() override {
    if (PropertySheetWindow* sheet = wnCurrentPropertySheet()) wnDestroyPropertySheet(sheet);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    wnSetPropertySheetFactory(nullptr);
    wnResetPropertySheets();
    wnResetDialogStack();
    wnResetWaitState();
    BindingTest::TearDown();
  }
  // Null means that the sheet was refused, or that it is not of the GUI class; the tests assert on
  // it before use.
  LegacyPropertySheetWindow* open(std::vector<int> numbers, int startPage, int flags) {
    return dynamic_cast<LegacyPropertySheetWindow*>(wnPropertySheet(numbers, "Settings", startPage, flags));
  }
  // Reduces the queue to (window, code) pairs in queue order without emptying it, so events from
  // earlier steps stay in later comparisons.
  static std::vector<std::pair<int, int>> queued() {
    std::vector<std::pair<int, int>> events;
    for (const wnEvent& e : wnQueuedEvents()) events.emplace_back(e.window, e.code);
    return events;
  }
  using Events = std::vector<std::pair<int, int>>;

  PageFactory pages;
  HelpFrame frame;
};

TEST_F(PropertySheetGui, ApplyAndHelpButtonsOnlyWhenAskedFor) {
  struct Case {
    int flags;
    // The last row passes the plain number 3 and expects both buttons.
    bool apply, help;
  } cases[] = {{0, false, false}, {SHEET_APPLY_BUTTON, true, false}, {SHEET_HELP_BUTTON, false, true}, {3, true, true}};
  for (const Case& c : cases) {
    LegacyPropertySheetWindow* sheet = open({kLevels}, 0, c.flags);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->applyButton() != nullptr, c.apply) << c.flags;
    ASSERT_EQ(sheet->helpButton() != nullptr, c.help) << c.flags;
    if (c.help) {
      EXPECT_EQ(sheet->helpButton()->text(), "&Help");
      EXPECT_EQ(sheet->helpButton()->font(), sheet->okButton()->font());
    }
    // Each round removes its sheet before the next opens. The sheet made with
    // wnPropertySheetWithHelp after the loop is left to TearDown.
    wnDestroyPropertySheet(sheet);
  }
  EXPECT_EQ(wnPropertySheetWithHelp({kLevels}, "Settings", 0) != nullptr, true);
  EXPECT_NE(dynamic_cast<LegacyPropertySheetWindow*>(wnCurrentPropertySheet())->helpButton(), nullptr);
  EXPECT_EQ(dynamic_cast<LegacyPropertySheetWindow*>(wnCurrentPropertySheet())->applyButton(), nullptr);
}

TEST_F(PropertySheetGui, PagesOpenOnTheirFirstVisitAndAskForARedrawEachTime) {
  // The start page is an index into the list, not a page number: index 1 opens kColours.
  LegacyPropertySheetWindow* sheet = open({kLevels, kColours}, 1, 0);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->currentPageNumber(), kColours);
  EXPECT_EQ(queued(), (Events{{kColours, WN_DIALOG_START}}));
  // The unvisited page already has a record, but its window is still null; the window comes with
  // the first visit.
  EXPECT_EQ(wnGetWindowRecord(kLevels, true, false)->window, nullptr);
  EXPECT_NE(wnGetWindowRecord(kColours, true, false)->window, nullptr);

  // Drops the requests made while the sheet opened, so the two tab changes below account for the
  // whole list.
  drResetRedrawRequests();
  auto* tabs = sheet->findChild<QTabWidget*>();
  EXPECT_EQ(tabs->tabText(0), "Page 21");
  tabs->setCurrentIndex(0);
  tabs->setCurrentIndex(1);
  // The queue was not emptied, so kColours' start event from the opening is still first. Returning
  // to kColours adds a redraw request but no second start event.
  EXPECT_EQ(queued(), (Events{{kColours, WN_DIALOG_START}, {kLevels, WN_DIALOG_START}}));
  EXPECT_EQ(drDeferredRedraws(), (std::vector<int>{kLevels, kColours}));
}

TEST_F(PropertySheetGui, OkCommitsTheTypedValueAndTellsEveryOpenedPage) {
  LegacyPropertySheetWindow* sheet = open({kLevels, kColours, kNotes}, 0, SHEET_APPLY_BUTTON);
  ASSERT_NE(sheet, nullptr);
  // Going to the second tab and back opens kLevels and kColours. kNotes is never visited and must
  // therefore get no event further down.
  sheet->findChild<QTabWidget*>()->setCurrentIndex(1);
  sheet->findChild<QTabWidget*>()->setCurrentIndex(0);
  int level = 0;
  ASSERT_EQ(wnBindInt(kLevels, kPropertySheetGuiLevel, &level), 1);
  // The application thread's wait shows the pages it waits for.
  wnShowWindowRecord(wnGetWindowRecord(kLevels, true, false));
  sheet->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
  // Removes the start events of the two opened pages, so that the comparison after OK sees just
  // what the button caused.
  wnFreeEventPools();
  wnSetRunning(true);

  LegacyEdit* edit = pages.edits[kLevels];
  QTest::mouseClick(edit, Qt::LeftButton);
  // The whole text is selected so that "17" replaces what the edit shows instead of being added to
  // it.
  edit->selectAll();
  QTest::keyClicks(edit, "17");
  QTest::mouseClick(sheet->okButton(), Qt::LeftButton);
  // Nothing reads the item explicitly: the click on OK is what carries the typed text into the
  // bound variable.
  EXPECT_EQ(level, 17);
  EXPECT_EQ(queued(), (Events{{kLevels, 1}, {kColours, 1}})) << "forced, for the opened pages only";

  wnFreeEventPools();
  wnSetRunning(true);
  sheet->close();
  QTest::keyClick(sheet, Qt::Key_Escape);
  // Closing the window and pressing Escape each report code 2 to both opened pages, hence four
  // events, where OK reported code 1.
  EXPECT_EQ(queued(), (Events{{kLevels, 2}, {kColours, 2}, {kLevels, 2}, {kColours, 2}}));
  EXPECT_TRUE(sheet->isVisible()) << "the application thread destroys the sheet";
}

TEST_F(PropertySheetGui, HelpOpensTheHelpFileAtThePageTopic) {
  struct Case {
    const char* path;
    bool html;
    // An HTML help file gets the page number plus 1000, so page 22 gives 1022; the other kind gets
    // the plain 22.
    int context;
  } cases[] = {{"/opt/zelt/kvx60.chm", true, 1000 + kColours}, {"/opt/zelt/Tarquell.hlp", false, kColours}};
  LegacyPropertySheetWindow* sheet = open({kLevels, kColours}, 1, SHEET_HELP_BUTTON);
  ASSERT_NE(sheet, nullptr);
  for (const Case& c : cases) {
    ouSetHelpFile(c.path);
    QTest::mouseClick(sheet->helpButton(), Qt::LeftButton);
    EXPECT_EQ(frame.opened, c.path);
    EXPECT_EQ(frame.htmlHelp, c.html) << c.path;
    EXPECT_EQ(frame.helpContext, c.context) << c.path;
  }
}

// A topic number means something only to an HTML help file; the old help file is left shut.
TEST_F(PropertySheetGui, NumberedTopicsOpenOnlyInAnHtmlHelpFile) {
  constexpr int kTopic = 4711;
  struct Case {
    const char* path;
    int result;
  } cases[] = {{"/opt/zelt/kvx60.chm", 1}, {"/opt/zelt/Tarquell.hlp", 0}};
  for (const Case& c : cases) {
    // The frame remembers its last call, so it is reset for each case; otherwise the first file's
    // result would still be there when the second is expected to open nothing.
    frame.opened.clear();
    frame.helpContext = -1;
    ouSetHelpFile(c.path);
    EXPECT_EQ(wnShowHelpTopic(kTopic), c.result) << c.path;
    EXPECT_EQ(frame.opened, c.result ? c.path : "") << c.path;
    EXPECT_EQ(frame.helpContext, c.result ? kTopic : -1) << c.path;
  }
}

TEST_F(PropertySheetGui, HelpButtonOfALegacyDialogOpensHelpInsteadOfQueuingAnEvent) {
  ouSetHelpFile("/opt/zelt/kvx60.chm");
  auto* dialog = new LegacyDialogWindow(kTemplateDialog);
  // Handing the dialog to the factory makes the record below use this very object, with the help
  // button on it, in place of a generated page.
  pages.ready[kTemplateDialog] = dialog;
  auto* help = new LegacyPushButton(dialog, WN_HELP_ITEM, "&Help");
  wnShowWindowRecord(wnGetWindowRecord(kTemplateDialog, true, false));
  wnFreeEventPools();
  wnSetRunning(true);
  wnSetAccepting(true);
  QTest::mouseClick(help, Qt::LeftButton);
  // The same rule as for a sheet's page: dialog 24 under an HTML file gives context 1024.
  EXPECT_EQ(frame.helpContext, 1000 + kTemplateDialog);
  EXPECT_TRUE(wnQueuedEvents().empty());
  // This dialog belongs to no sheet, so the sheet cleanup in TearDown would not reach its record.
  wnDestroyWindowRecord(wnGetWindowRecord(kTemplateDialog, true, false));
}

TEST_F(PropertySheetGui, DestroyingTheSheetClosesItsWindowAndAMissingPageRefusesIt) {
  // A QPointer turns null when its object is deleted, which lets the test see the deletion without
  // touching a dangling pointer.
  QPointer<LegacyPropertySheetWindow> sheet = open({kLevels, kColours}, 0, 0);
  ASSERT_FALSE(sheet.isNull());
  EXPECT_EQ(wnDestroyPropertySheet(sheet), 1);
  // The window is gone only once its deferred deletion has been delivered.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(sheet.isNull());
  EXPECT_EQ(wnGetWindowRecord(kLevels, true, false), nullptr);

  // The first page can be created and the second cannot, so the refusal must also undo whatever
  // was set up for kLevels.
  pages.missing = kColours;
  wnFreeEventPools();
  wnSetRunning(true);
  EXPECT_EQ(open({kLevels, kColours}, 0, 0), nullptr);
  EXPECT_TRUE(wnQueuedEvents().empty()) << "no page of a refused sheet opens";
  EXPECT_EQ(wnCurrentPropertySheet(), nullptr);
  EXPECT_EQ(wnGetWindowRecord(kLevels, true, false), nullptr) << "no page record stays behind";
}

// A frame with a File menu of three entries and an MDI area holding a legacy dialog.
class MdiDialogGui : public PropertySheetGui {
 protected:
  // The dialog is registered with the factory before any record is shown, so showing record 30
  // picks up this MDI window. The tests need the frame exposed, hence the wait at the end.
  void SetUp() override {
    PropertySheetGui::SetUp();
    QMenu* file = main.menuBar()->addMenu("&File");
    file->addAction("&Open");
    file->addSeparator();
    file->addAction("E&xit");
    main.menuBar()->addMenu("&Edit")->addAction("&Undo");
    main.setCentralWidget(area = new QMdiArea);
    main.resize(600, 400);
    main.show();
    mdi = new LegacyMdiDialogWindow(kPropertySheetGuiMdiDialog, area);
    pages.ready[kPropertySheetGuiMdiDialog] = mdi;
    new LegacyEdit(mdi, kFirst);
    mdi->resize(200, 100);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  }
  void TearDown() override {
    // The record is destroyed before the base class resets the tables it lives in, and its window
    // is deleted while the frame and area still exist.
    wnDestroyWindowRecord(wnGetWindowRecord(kPropertySheetGuiMdiDialog, true, false));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PropertySheetGui::TearDown();
  }
  QMainWindow main;
  // Owned by the main window from setCentralWidget on; this is a borrowed pointer.
  QMdiArea* area = nullptr;
  LegacyMdiDialogWindow* mdi = nullptr;
};

TEST_F(MdiDialogGui, ActivationResizeAndClose) {
  windowrec* record = wnGetWindowRecord(kPropertySheetGuiMdiDialog, true, false);
  ASSERT_EQ(wnShowWindowRecord(record), 1);
  EXPECT_TRUE(mdi->subWindow()->isVisible());
  area->setActiveSubWindow(mdi->subWindow());
  // Activating the subwindow makes its record the modal wait window; with no active subwindow
  // there is none.
  EXPECT_EQ(wnGetModalWaitWindow(), record);
  area->setActiveSubWindow(nullptr);
  EXPECT_EQ(wnGetModalWaitWindow(), nullptr);

  // Clears requests made by showing and activating, leaving the resize as the sole source of the
  // one expected.
  drResetRedrawRequests();
  mdi->subWindow()->resize(320, 240);
  EXPECT_EQ(drDeferredRedraws(), (std::vector<int>{kPropertySheetGuiMdiDialog}));

  // Closing asks for the last entry of the first menu (position 2, after the separator) and keeps
  // the window; the Cancel command is dropped while nobody waits.
  wnFreeEventPools();
  wnSetRunning(true);
  mdi->subWindow()->close();
  EXPECT_TRUE(mdi->subWindow()->isVisible());
  ASSERT_EQ(wnQueuedEvents().size(), 1u);
  EXPECT_EQ(wnQueuedEvents()[0].code, WN_MENU_COMMAND);
  // Positions count from 0 and include the separator: Open is 0, the separator 1, Exit 2.
  EXPECT_EQ(wnQueuedEvents()[0].control, 2);
}

}  // namespace
