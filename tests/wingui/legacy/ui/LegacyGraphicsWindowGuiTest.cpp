/*
 * Checks graphics windows, canvases and dialog controls on a real desktop through the functions
 * that address them by window number and item id. The fixture installs the usual factory on a
 * frame with an MDI area, and tests that need a bare dialog swap in a factory that returns one
 * they made. Tests make the record first, which creates the window, then show it, and only then
 * draw, click or read pixels. Calls that block, such as the popup menu and the wait for a click,
 * are fed by timers started beforehand. Destroyed windows are deleted later by Qt, so tests
 * deliver these deletions themselves where the moment matters.
 */
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QDeadlineTimer>
#include <QTimer>
#include <functional>
#include <vector>

#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/events/Event.h"
#include "wingui/events/EventQueue.h"
#include "wingui/legacy/BoundValues.h"
#include "wingui/legacy/ControlItems.h"
#include "wingui/legacy/ControlOptions.h"
#include "wingui/legacy/FakeControls.h"
#include "wingui/legacy/ItemLooks.h"
#include "wingui/legacy/LegacyResources.h"
#include "wingui/legacy/ui/CanvasSurface.h"
#include "wingui/legacy/ui/GuiTestSupport.h"
#include "wingui/legacy/ui/LegacyCanvas.h"
#include "wingui/legacy/ui/LegacyDialogControls.h"
#include "wingui/legacy/ui/LegacyDialogFactory.h"
#include "wingui/legacy/ui/LegacyDialogWindow.h"
#include "wingui/legacy/ui/LegacyGraphicsWindow.h"
#include "wingui/legacy/ui/LegacyListControls.h"
#include "wingui/os/KeyboardMouse.h"
#include "wingui/os/ui/QtDesktop.h"
#include "wingui/windows/PopupMenuTexts.h"
#include "wingui/windows/WindowCursors.h"
#include "wingui/windows/WindowGeometry.h"
#include "wingui/windows/WindowOperations.h"
#include "wingui/windows/ui/LayerCursors.h"

namespace {

// The graphics window's number, also used with 1000 added as the number of its GRAPHWIN resource,
// 1021.
constexpr int kGraphics = 21;
constexpr int kLegacyGraphicsWindowGuiDialog = 22;
constexpr int kLegacyGraphicsWindowGuiCanvas = 5;

// The frame with its MDI area and the factory installed as at start-up.
class LegacyGraphicsWindowGui : public BindingTest {
 protected:
  // The frame is a member and is constructed before SetUp, so the application object must be there
  // earlier still.
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    BindingTest::SetUp();
    wnResetResources();
    area = new QMdiArea;
    frame.setCentralWidget(area);
    frame.resize(640, 480);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    wnInstallLegacyDialogs(&frame, area);
  }
  // No window is current any more when the tables are reset, so drawing has no target that is
  // about to go. The postponed deletions are then delivered while the frame and its area still
  // exist.
  void TearDown() override {
    drSetCurrentGraphicsWindow(-1, -1);
    wnResetTables();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    wnResetResources();
    BindingTest::TearDown();
  }
  // Renders the widget afresh instead of reading the screen, so windows lying above it do not
  // disturb the result. The mask drops the alpha byte and leaves plain 0xRRGGBB.
  static QRgb pixel(QWidget* w, int x, int y) { return w->grab().toImage().pixel(x, y) & 0xFFFFFF; }
  // A dialog window for the next dialog record, in place of the factory's.
  LegacyDialogWindow* makeDialog() {
    // The frame is the dialog's parent. The factory set here replaces the installed one and makes
    // no graphics windows, so a test that needs both kinds must get its graphics record first.
    dialogs.dialog = new LegacyDialogWindow(kLegacyGraphicsWindowGuiDialog, &frame);
    wnSetWindowFactory(&dialogs);
    return dialogs.dialog;
  }
  // The mouse events queued, leaving out the repaints that showing and sizing bring.
  static std::vector<wnEvent> mouseEvents() {
    // Move events are left out as well as repaints, since the pointer may report its position at
    // any time. Presses and releases keep their order.
    std::vector<wnEvent> result;
    for (const wnEvent& e : wnQueuedEvents())
      if (!wnIsRepaintCode(e.code) && !wnIsMoveCode(e.code)) result.push_back(e);
    return result;
  }

  // Returns the prepared dialog for any number. It is a member of the fixture because the tables
  // keep using the factory after makeDialog has returned.
  struct OneDialog : WindowFactory {
    LegacyWindow* createGraphicsWindow(int, const std::string&) override { return nullptr; }
    LegacyWindow* createDialog(int) override { return dialog; }
    LegacyDialogWindow* dialog = nullptr;
  } dialogs;
  // The graphics record of a "Plan view" resource, its window made on the way.
  windowrec* planViewRecord() {
    // A header of 26 zero bytes followed by the title and its terminating zero is enough for a
    // graphics window. The false passed on lookup asks for a graphics window instead of a dialog.
    std::vector<std::uint8_t> bytes(26);
    for (char c : std::string("Plan view")) bytes.push_back(std::uint8_t(c));
    bytes.push_back(0);
    wnAddResource("GRAPHWIN", 1000 + kGraphics, bytes);
    return wnGetWindowRecord(kGraphics, false, true);
  }

  QMainWindow frame;
  QMdiArea* area = nullptr;
};

// Goes through a graphics window's whole life: made from a resource, shown, drawn into, clicked
// and destroyed. The drawing record must come and go with the window.
TEST_F(LegacyGraphicsWindowGui, ANewGraphicsRecordGetsAnMdiWindowTheLayerDrawsInto) {
  windowrec* record = planViewRecord();
  ASSERT_NE(record, nullptr);
  auto* window = dynamic_cast<LegacyGraphicsWindow*>(record->window);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(area->subWindowList().size(), 1);
  EXPECT_EQ(area->subWindowList().front()->widget(), window);
  EXPECT_EQ(window->windowTitle(), "Plan view");
  // The size is set before showing, so that the points sampled and clicked below lie inside the
  // window.
  area->subWindowList().front()->resize(200, 150);
  ASSERT_EQ(wnShowWindowRecord(record), 1);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  ASSERT_NE(window->surface(), nullptr);

  ASSERT_EQ(drSetCurrentGraphicsWindow(kGraphics, -1), 0);
  // This colour has blue in its high byte, the reverse of Qt's order, so 0xFF0000 here is read
  // back from the picture as 0x0000FF.
  drSetBackgroundColorRGB(0xFF0000u, -1, -1);  // blue
  drClearCurrentWindow();
  // The drawing has to be flushed before the picture is taken.
  drFlush();
  EXPECT_EQ(pixel(window, 20, 20), 0x0000FFu);

  drSetCurrentGraphicsWindow(-1, -1);

  wnSetAccepting(false);  // the window's mouse events are forced in
  // A simulated click is a press and a release, hence two events. The press has the window's
  // number, 21, as its code, and the release has a code of its own.
  QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(12, 8));
  const std::vector<wnEvent> events = mouseEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].code, kGraphics) << "a press carries the window's number";
  EXPECT_EQ(events[0].window, kGraphics);
  EXPECT_EQ(events[0].x, 12);
  EXPECT_EQ(events[1].code, WN_BUTTON_UP);

  EXPECT_EQ(wnDestroyWindowRecord(record), 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(area->subWindowList().isEmpty());
  // The setter answers 0 when the window can be drawn into and 1 when there is no drawing record
  // for the number.
  EXPECT_EQ(drSetCurrentGraphicsWindow(kGraphics, -1), 1) << "the drawing record went with the window";
}

// Qt deletes the old window later; its drawing must stop at once, and its late end must not take the
// drawing record of a window made again under its number meanwhile.
TEST_F(LegacyGraphicsWindowGui, ADestroyedWindowStopsDrawingAtOnceAndSparesItsSuccessor) {
  windowrec* record = planViewRecord();
  ASSERT_NE(record, nullptr);
  area->subWindowList().front()->resize(200, 150);
  ASSERT_EQ(wnShowWindowRecord(record), 1);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dynamic_cast<QWidget*>(record->window)));
  ASSERT_EQ(drSetCurrentGraphicsWindow(kGraphics, -1), 0);

  // From here on the old widget still exists but is cut off from the tables. The current window
  // and the drawing record must be gone before Qt gets round to deleting it.
  ASSERT_EQ(wnDestroyWindowRecord(record), 1);
  // Both start at 0, so reading -1 shows that the function really wrote its answer.
  int number = 0, item = 0;
  drGetCurrentGraphicsWindow(&number, &item);
  EXPECT_EQ(number, -1) << "no window is current while the old one waits for deletion";
  EXPECT_EQ(drGetDrawingRecord(kGraphics, -1), nullptr);

  // The same number is used again while the old widget is still waiting, which is the situation
  // where its destructor could hit the wrong record.
  windowrec* again = wnGetWindowRecord(kGraphics, false, true);
  ASSERT_NE(again, nullptr);
  auto* window = dynamic_cast<LegacyGraphicsWindow*>(again->window);
  ASSERT_NE(window, nullptr);
  // The old child may still be in the list, so the new one is taken from its end.
  area->subWindowList().back()->resize(200, 150);
  ASSERT_EQ(wnShowWindowRecord(again), 1);
  ASSERT_NE(window->surface(), nullptr);
  // Only now is the old widget deleted. The new window has its surface already, so the check that
  // follows would notice if the late destructor took the record away.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(area->subWindowList().size(), 1);
  EXPECT_EQ(drSetCurrentGraphicsWindow(kGraphics, -1), 0) << "the new window keeps its drawing record";
  drSetCurrentGraphicsWindow(-1, -1);
}

// The graphics window comes first, because makeDialog puts in a factory that cannot make one.
TEST_F(LegacyGraphicsWindowGui, WindowsAndTheirCanvasesShowTheCursorOfTheirRecord) {
  windowrec* graphics = wnGetWindowRecord(kGraphics, false, true);
  ASSERT_NE(graphics, nullptr);
  // The setter returns the cursor that was set before, which for a new window is the arrow. The
  // canvas below shows the same with its second call, which returns CURSOR_TEXT.
  EXPECT_EQ(ouSetWindowCursor(kGraphics, -1, CURSOR_CROSS_HAIR), CURSOR_ARROW);
  EXPECT_EQ(dynamic_cast<QWidget*>(graphics->window)->cursor().shape(), Qt::CrossCursor);
  ouSetGraphicsWindowCursor(kGraphics, CURSOR_PAN);
  EXPECT_EQ(dynamic_cast<QWidget*>(graphics->window)->cursor().shape(), Qt::OpenHandCursor) << "its handler's cursor";
  // Passing -1 removes the cursor from the widget altogether, so the cross hair set earlier does
  // not come back. Qt then shows the cursor of the parent widget.
  ouSetGraphicsWindowCursor(kGraphics, -1);
  EXPECT_FALSE(dynamic_cast<QWidget*>(graphics->window)->testAttribute(Qt::WA_SetCursor)) << "none of its own";

  LegacyDialogWindow* dialog = makeDialog();
  auto* canvas = new LegacyCanvas(dialog, kLegacyGraphicsWindowGuiCanvas);
  EXPECT_EQ(ouSetWindowCursor(kLegacyGraphicsWindowGuiDialog, kLegacyGraphicsWindowGuiCanvas, CURSOR_TEXT), CURSOR_ARROW);
  EXPECT_EQ(canvas->cursor().shape(), Qt::IBeamCursor);
  EXPECT_EQ(ouSetWindowCursor(kLegacyGraphicsWindowGuiDialog, kLegacyGraphicsWindowGuiCanvas, CURSOR_ZOOM_IN), CURSOR_TEXT);
  EXPECT_EQ(canvas->cursor().shape(), Qt::BitmapCursor);
  EXPECT_FALSE(canvas->cursor().pixmap().isNull());
}

TEST_F(LegacyGraphicsWindowGui, CursorNumbersAndTheirFallBack) {
  const std::pair<int, Qt::CursorShape> table[] = {
      {CURSOR_ARROW, Qt::ArrowCursor},          {CURSOR_TEXT, Qt::IBeamCursor},
      {CURSOR_CROSS_HAIR, Qt::CrossCursor},     {CURSOR_WAIT, Qt::WaitCursor},
      {CURSOR_NOT_ALLOWED, Qt::ForbiddenCursor}, {CURSOR_PAN, Qt::OpenHandCursor},
      {CURSOR_TREE_SEVERAL, Qt::DragCopyCursor}, {CURSOR_TREE_ONE, Qt::DragMoveCursor},
      {CURSOR_ZOOM_DRAG, Qt::SizeVerCursor},    {-1, Qt::ArrowCursor},
  };
  // The last entry is the fall back: -1 names no cursor and gives the arrow.
  for (const auto& [number, shape] : table) EXPECT_EQ(ouLoadCursor(number).shape(), shape) << number;
  // The tool cursors the platform lacks are pictures of their own, each a different one.
  std::vector<QImage> drawn;
  // Each picture is compared with all those before it, so two numbers that share one by mistake
  // are found wherever they stand in the list.
  for (int number : {CURSOR_ZOOM_IN, CURSOR_ZOOM_OUT, CURSOR_ROTATE, CURSOR_KNIFE, CURSOR_PAN_UP, CURSOR_PAN_DOWN}) {
    const QCursor cursor = ouLoadCursor(number);
    ASSERT_EQ(cursor.shape(), Qt::BitmapCursor) << number;
    const QImage image = cursor.pixmap().toImage();
    for (const QImage& other : drawn) EXPECT_NE(image, other) << number;
    drawn.push_back(image);
  }
}

// Looks at two opposite corners, (0, 0) and (39, 39) of a 40 by 40 canvas, since a frame is told
// by which of them is light and which is dark. The colours come from the canvas's own palette, so
// the test holds for any style.
TEST_F(LegacyGraphicsWindowGui, ACanvasDrawsTheFrameItsLookAsksFor) {
  LegacyDialogWindow* dialog = makeDialog();
  auto* canvas = new LegacyCanvas(dialog, kLegacyGraphicsWindowGuiCanvas);
  canvas->setGeometry(10, 10, 40, 40);
  ASSERT_EQ(wnShowWindowRecord(wnGetWindowRecord(kLegacyGraphicsWindowGuiDialog, true, true)), 1);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  const QPalette& colours = canvas->palette();
  const QRgb light = colours.light().color().rgb() & 0xFFFFFF, dark = colours.dark().color().rgb() & 0xFFFFFF;
  // A point well away from the border, taken before any look is set, gives the background colour
  // that an absent frame must show.
  const QRgb inside = pixel(canvas, 20, 20);

  ASSERT_EQ(wnSetButtonLook(kLegacyGraphicsWindowGuiDialog, kLegacyGraphicsWindowGuiCanvas, LOOK_RAISED), 0);
  EXPECT_EQ(pixel(canvas, 0, 0), light);
  EXPECT_EQ(pixel(canvas, 39, 39), dark);
  // The last argument erases the frame when true and draws it again when false. The look itself is
  // kept, so the second call brings back the raised frame without setting it anew.
  ASSERT_EQ(wnDrawControlFrame(wnDialogControl(kLegacyGraphicsWindowGuiDialog, kLegacyGraphicsWindowGuiCanvas), true), 0);
  EXPECT_EQ(pixel(canvas, 0, 0), inside) << "an erased frame";
  ASSERT_EQ(wnDrawControlFrame(wnDialogControl(kLegacyGraphicsWindowGuiDialog, kLegacyGraphicsWindowGuiCanvas), false), 0);
  EXPECT_EQ(pixel(canvas, 0, 0), light);
  // A sunken frame is the raised one with its colours exchanged: dark at the top left and light at
  // the bottom right.
  ASSERT_EQ(wnSetButtonLook(kLegacyGraphicsWindowGuiDialog, kLegacyGraphicsWindowGuiCanvas, LOOK_SUNKEN), 0);
  EXPECT_EQ(pixel(canvas, 0, 0), dark);
  EXPECT_EQ(pixel(canvas, 39, 39), light);
  ASSERT_EQ(wnSetButtonLook(kLegacyGraphicsWindowGuiDialog, kLegacyGraphicsWindowGuiCanvas, LOOK_NO_FRAME), 0);
  EXPECT_EQ(pixel(canvas, 0, 0), inside);
  EXPECT_EQ(pixel(canvas, 39, 39), inside);
}

// The paint callback is a plain function without an argument, so it can only count in a variable
// outside the fixture.
int paints = 0;
void countPaint() { ++paints; }

// Positions of different widgets can be compared once both are in screen coordinates, and
// subtracting two of these gives one widget's place inside the other.
QPoint globalOrigin(const QWidget* widget) { return widget->mapToGlobal(QPoint(0, 0)); }

// The three queries use different origins: the client origin is measured from the MDI area, the
// top right corner is in screen coordinates, and the mouse position is relative to the window's
// client area.
TEST_F(LegacyGraphicsWindowGui, AGraphicsWindowMovesAndMeasuresInsideTheFrame) {
  windowrec* record = wnGetWindowRecord(kGraphics, false, true);
  ASSERT_NE(record, nullptr);
  auto* window = dynamic_cast<LegacyGraphicsWindow*>(record->window);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(wnMoveResizeWindow(kGraphics, false, 20, 30, 300, 200), 0);
  QMdiSubWindow* child = area->subWindowList().at(0);
  EXPECT_TRUE(child->isVisible()) << "moving shows the window";
  // The geometry may take a few turns of the event loop to settle, so the comparison is repeated
  // until it holds or times out.
  QTRY_COMPARE(child->geometry(), QRect(20, 30, 300, 200));

  int width = 0, height = 0, x = 0, y = 0;
  ASSERT_EQ(wnGetClientSize(kGraphics, -1, &width, &height), 0);
  EXPECT_EQ(QSize(width, height), window->size());
  ASSERT_EQ(wnGetClientOrigin(kGraphics, -1, &x, &y), 0);
  EXPECT_EQ(QPoint(x, y), globalOrigin(window) - globalOrigin(area));
  ASSERT_EQ(wnGetWindowTopRight(kGraphics, &x, &y), 0);
  // The window starts at 20 and is 300 wide, so its right edge is at 320 within the area's
  // viewport, and its top stays at 30.
  EXPECT_EQ(QPoint(x, y), globalOrigin(area->viewport()) + QPoint(320, 30));
  ASSERT_EQ(wnSetWindowTitle(kGraphics, "Cross section"), 0);
  EXPECT_EQ(child->windowTitle(), "Cross section");

  QCursor::setPos(globalOrigin(window) + QPoint(7, 9));
  // The pointer moves through the window system and may arrive late, so the test waits for it
  // before asking for the position.
  QTRY_COMPARE(QCursor::pos(), globalOrigin(window) + QPoint(7, 9));
  // The two outputs that are not wanted are passed as null.
  ASSERT_EQ(ouGetMousePosition(kGraphics, -1, nullptr, nullptr, &x, &y), 0);
  EXPECT_EQ(QPoint(x, y), QPoint(7, 9));
}

// The call that shows the menu does not return until something is chosen, so a timer started
// before it has to do the choosing from inside.
TEST_F(LegacyGraphicsWindowGui, APopupMenuOfTextsAnswersThePositionChosen) {
  ASSERT_NE(wnGetWindowRecord(kGraphics, false, true), nullptr);
  wnShowWindowRecord(wnGetWindowRecord(kGraphics, false, false));
  QStringList shown;
  QTimer picker;
  picker.setInterval(10);
  QObject::connect(&picker, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // The menu may not be open yet at the first tick, in which case the next one tries again 10
    // milliseconds later.
    if (!menu) return;
    // Stopped before the choice is made, so a further tick cannot choose a second time.
    picker.stop();
    for (const QAction* action : menu->actions()) shown << (action->isSeparator() ? "-" : action->text());
    // An empty text becomes a separator and still counts as a position: Copy is 0, the separator 1
    // and Paste 2, which is the answer expected below.
    menu->setActiveAction(menu->actions().at(2));
    QTest::keyClick(menu, Qt::Key_Return);
  });
  picker.start();
  EXPECT_EQ(wnTrackPopupMenuItems(kGraphics, -1, -1, -1, {"Copy", "", "Paste"}), 2);
  EXPECT_EQ(shown, (QStringList{"Copy", "-", "Paste"}));
}

TEST_F(LegacyGraphicsWindowGui, DialogControlsTakeItemsTextsFontsAndSelections) {
  LegacyDialogWindow* dialog = makeDialog();
  auto* edit = new LegacyEdit(dialog, 10);
  edit->setGeometry(15, 25, 100, 20);
  auto* combo = new LegacyComboBox(dialog, 11);
  auto* list = new LegacyListBox(dialog, 12);
  ASSERT_EQ(wnShowWindowRecord(wnGetWindowRecord(kLegacyGraphicsWindowGuiDialog, true, true)), 1);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));

  // An index past the end is brought back to the last item. With two items, 5 becomes 1 and the
  // box shows "Flux".
  int index = 5;
  wnBindIndex(kLegacyGraphicsWindowGuiDialog, 11, &index);
  ASSERT_EQ(wnSetComboBoxItems(kLegacyGraphicsWindowGuiDialog, 11, {"Head", "Flux"}, true), 0);
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->currentText(), "Flux");
  ASSERT_EQ(wnSetListBoxItems(kLegacyGraphicsWindowGuiDialog, 12, {"one", "two", "three"}), 0);
  // Filling the list moves the caret to the last of its three items, row 2, but selects nothing.
  // Caret and selection are separate, so both are checked.
  EXPECT_EQ(list->currentRow(), 2) << "the caret on the last item";
  EXPECT_TRUE(list->selectedItems().isEmpty());
  std::vector<std::string> texts;
  ASSERT_EQ(wnGetListBoxTexts(kLegacyGraphicsWindowGuiDialog, 12, texts), 0);
  EXPECT_EQ(texts, (std::vector<std::string>{"one", "two", "three"}));
  ASSERT_EQ(wnSetSelection(kLegacyGraphicsWindowGuiDialog, 12, 1), 0);
  int chosen = -1;
  EXPECT_EQ(wnGetIndex(kLegacyGraphicsWindowGuiDialog, 12, chosen), 1);
  EXPECT_EQ(chosen, 1);

  std::string text = "Porosity";
  ASSERT_EQ(wnEditControlText(kLegacyGraphicsWindowGuiDialog, 10, text, false), 0);
  // The range is given as a start and a count: from position 1, four letters of "Porosity" are
  // "oros". The query returns the same two numbers.
  ASSERT_EQ(wnSelectEditText(kLegacyGraphicsWindowGuiDialog, 10, 1, 4), 0);
  int start = 0, count = 0;
  ASSERT_EQ(wnGetEditSelection(kLegacyGraphicsWindowGuiDialog, 10, &start, &count), 0);
  EXPECT_EQ(edit->selectedText(), "oros");
  EXPECT_EQ(start, 1);
  EXPECT_EQ(count, 4);
  int x = 0, y = 0;
  // For a control the origin is measured from the dialog's client area, so it equals the position
  // given to setGeometry.
  ASSERT_EQ(wnGetClientOrigin(kLegacyGraphicsWindowGuiDialog, 10, &x, &y), 0);
  EXPECT_EQ(QPoint(x, y), QPoint(15, 25));

  ASSERT_EQ(wnSetControlFixedFont(kLegacyGraphicsWindowGuiDialog, 10), 0);
  EXPECT_EQ(edit->font().pixelSize(), 12);
  // What the user sees: narrow and wide letters take the same room, whatever the database says.
  const QFontMetrics metrics(edit->font());
  EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
  // Removing the control's own font lets it follow the dialog's font again.
  ASSERT_EQ(wnDeleteControlFont(kLegacyGraphicsWindowGuiDialog, 10), 0);
  EXPECT_EQ(edit->font(), dialog->font());
}

TEST_F(LegacyGraphicsWindowGui, ADialogCallsItsPaintCallbackAndTakesDropsWhenAsked) {
  LegacyDialogWindow* dialog = makeDialog();
  ASSERT_NE(wnGetWindowRecord(kLegacyGraphicsWindowGuiDialog, true, true), nullptr);
  ASSERT_EQ(wnSetPaintCallback(kLegacyGraphicsWindowGuiDialog, countPaint), 0);
  EXPECT_FALSE(dialog->acceptDrops());
  // The item -1 stands for the dialog itself instead of one of its controls.
  ASSERT_EQ(wnAcceptDroppedFiles(kLegacyGraphicsWindowGuiDialog, -1), 0);
  EXPECT_TRUE(dialog->acceptDrops());
  // Counting starts right before the window is shown, so only paints from then on can satisfy the
  // wait below.
  paints = 0;
  ASSERT_EQ(wnShowWindowRecord(wnGetWindowRecord(kLegacyGraphicsWindowGuiDialog, true, false)), 1);
  QTRY_VERIFY(paints > 0);
  ASSERT_EQ(wnCloseDialog(kLegacyGraphicsWindowGuiDialog), 0);
  // Closing removes the record too, so a lookup that does not make one finds nothing.
  EXPECT_EQ(wnGetWindowRecord(kLegacyGraphicsWindowGuiDialog, true, false), nullptr);
}

// Counts the events of some kinds that reach a widget.
class ArrivalCounter : public QObject {
 public:
  // Qt drops an event filter when the filter object is destroyed, so a counter may live on the
  // stack and end before the widget it watches.
  explicit ArrivalCounter(QObject* watched) { watched->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type t = event->type();
    // Adds 1 for a kind that counts and 0 for any other. Mouse releases are not counted. Returning
    // false lets the event go on to the widget, so watching changes nothing.
    count += t == QEvent::MouseButtonPress || t == QEvent::KeyPress || t == QEvent::KeyRelease;
    return false;
  }
};

// Each case feeds a list of inputs while ouWaitForClick blocks. The result is 1 with the position
// of the left press, or 0 when Escape ended the wait.
TEST_F(LegacyGraphicsWindowGui, AWaitForAClickTakesALeftPressInTheWindowOrEndsWithEscape) {
  windowrec* record = planViewRecord();
  ASSERT_NE(record, nullptr);
  auto* window = dynamic_cast<LegacyGraphicsWindow*>(record->window);
  ASSERT_NE(window, nullptr);
  area->subWindowList().front()->resize(200, 150);
  ASSERT_EQ(wnShowWindowRecord(record), 1);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  ouInstallQtDesktop(&frame);
  // The wait takes no window number, so the window to click in is made the current one beforehand.
  ASSERT_EQ(drSetCurrentGraphicsWindow(kGraphics, -1), 0);

  using Input = std::function<void()>;
  const Input rightPress = [window] { QTest::mousePress(window, Qt::RightButton, {}, QPoint(5, 5)); };
  const Input leftPress = [window] { QTest::mousePress(window, Qt::LeftButton, {}, QPoint(30, 40)); };
  // Escape is split into press and release, because the wait ends only when the key comes up.
  // Ending it at the press would let the release reach the window and be counted.
  const Input escapeDown = [window] { QTest::keyPress(window, Qt::Key_Escape); };
  const Input escapeUp = [window] { QTest::keyRelease(window, Qt::Key_Escape); };
  const Input otherKey = [window] { QTest::keyClick(window, Qt::Key_A); };
  struct Case {
    const char* name;
    std::vector<Input> inputs;
    int result;
  } cases[] = {
      {"a left press", {leftPress}, 1},
      {"a right press and a key are ignored, the left press counts", {rightPress, otherKey, leftPress}, 1},
      {"Escape ends the wait once released", {rightPress, escapeDown, escapeUp}, 0},
  };
  for (const Case& c : cases) {
    // A new counter for each case starts at 0 and sees only this case's input.
    ArrivalCounter arrivals(window);
    // One input a turn of the event loop, so that an input which wrongly ends the wait leaves the
    // rest to reach the window.
    size_t fed = 0;
    // Feeds one input and then queues itself again, until all have been fed. It refers to itself,
    // to fed and to the case by reference, so these must live until its last turn has run.
    std::function<void()> feedNext = [&] {
      if (fed == c.inputs.size()) return;
      c.inputs[fed++]();
      QTimer::singleShot(0, window, feedNext);
    };
    // The first turn is queued before the wait begins, since nothing after ouWaitForClick runs
    // until it returns.
    QTimer::singleShot(0, window, feedNext);
    int x = -1, y = -1;
    EXPECT_EQ(ouWaitForClick(x, y), c.result) << c.name;
    if (c.result == 1) {
      EXPECT_EQ(x, 30) << c.name;
      EXPECT_EQ(y, 40) << c.name;
    }
    // If the wait ended early, the remaining inputs are still delivered here and would show up in
    // the counter. The limit of 5 seconds keeps a stalled feed from hanging the test.
    QDeadlineTimer deadline(5000);
    while (fed < c.inputs.size() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // One more round lets the turn queued after the last input find the list used up, while the
    // variables it refers to are still there.
    QCoreApplication::processEvents();
    EXPECT_EQ(fed, c.inputs.size()) << c.name;
    EXPECT_EQ(arrivals.count, 0) << c.name << ": the wait's input never reaches the window";
  }
  drSetCurrentGraphicsWindow(-1, -1);
}

// The wait keeps its input from the windows, not from the polled key and button states: a key let
// go during the wait is up afterwards, and the button that ended it is down until released.
TEST_F(LegacyGraphicsWindowGui, KeysAndButtonsChangedDuringAWaitForAClickPollAsTheyAre) {
  windowrec* record = planViewRecord();
  ASSERT_NE(record, nullptr);
  auto* window = dynamic_cast<LegacyGraphicsWindow*>(record->window);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(wnShowWindowRecord(record), 1);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  ouInstallQtDesktop(&frame);
  ASSERT_EQ(drSetCurrentGraphicsWindow(kGraphics, -1), 0);

  // Shift and the middle button are pressed before the wait and released during it, so their
  // changes are seen by the wait alone and not by the window.
  QTest::keyPress(window, Qt::Key_Shift);
  QTest::mousePress(window, Qt::MiddleButton, {}, QPoint(5, 5));
  ASSERT_EQ(ouShiftDown(), 1);
  // Buttons are polled by number: 2 is the middle one and 1 the left one.
  ASSERT_EQ(ouIsMouseButtonDown(2, false), 1);
  const std::function<void()> inputs[] = {
      [window] { QTest::keyRelease(window, Qt::Key_Shift); },
      [window] { QTest::mouseRelease(window, Qt::MiddleButton, {}, QPoint(5, 5)); },
      [window] { QTest::mousePress(window, Qt::LeftButton, {}, QPoint(30, 40)); },
  };
  size_t fed = 0;
  // Feeds the three inputs one per turn of the event loop. The left press comes last because it
  // ends the wait, and the two releases have to happen before that.
  std::function<void()> feedNext = [&] {
    if (fed == std::size(inputs)) return;
    inputs[fed++]();
    QTimer::singleShot(0, window, feedNext);
  };
  QTimer::singleShot(0, window, feedNext);
  int x = -1, y = -1;
  ASSERT_EQ(ouWaitForClick(x, y), 1);
  // A state kept from before the wait would still say 1 here and for the middle button.
  EXPECT_EQ(ouShiftDown(), 0);
  EXPECT_EQ(ouIsMouseButtonDown(2, false), 0);
  // The press that ended the wait was swallowed, but the button is still held, so polling must
  // report it as down until the release that follows.
  EXPECT_EQ(ouIsMouseButtonDown(1, false), 1);
  QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(30, 40));
  EXPECT_EQ(ouIsMouseButtonDown(1, false), 0);
  drSetCurrentGraphicsWindow(-1, -1);
}

}  // namespace
