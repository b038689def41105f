/*
 * Runs the legacy layer's own Qt controls inside one real dialog window: icon buttons, canvases,
 * scroll bars, check boxes, edits and lists. Tests create controls as children of the dialog, bind
 * variables to them where needed, show the dialog through its window record and then send mouse
 * and key input. Results are read from the shared event queue, the bound variables and the
 * rendered pixels. The accepting and busy switches are program-wide and decide whether input gets
 * through, so the fixture sets or resets them around each test.
 */
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "platform/BusyState.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/legacy/BoundValues.h"
#include "wingui/legacy/CustomControls.h"
#include "wingui/legacy/FakeControls.h"
#include "wingui/legacy/IconButtons.h"
#include "wingui/legacy/LegacyResources.h"
#include "wingui/legacy/ui/ControlKind.h"
#include "wingui/legacy/ui/GuiTestSupport.h"
#include "wingui/legacy/ui/LegacyCanvas.h"
#include "wingui/legacy/ui/LegacyDialogWindow.h"
#include "wingui/legacy/ui/LegacyFrame.h"
#include "wingui/legacy/ui/LegacyDialogControls.h"
#include "wingui/legacy/ui/LegacyIconButton.h"
#include "wingui/legacy/ui/LegacyListControls.h"
#include "wingui/legacy/ui/LegacyScrollBar.h"
#include "wingui/windows/WindowOperations.h"

namespace {

constexpr int kDialog = 12;
enum { kIcon = 40, kCanvas = 41, kBar = 42, kLevel = 43, kCheck = 44, kList = 45 };

// Hands the layer the dialog the fixture has already built, so window records lead to that very
// widget. The pointer does not own it; the fixture's unique_ptr does.
struct DialogFactory : WindowFactory {
  LegacyWindow* createGraphicsWindow(int, const std::string&) override { return nullptr; }
  LegacyWindow* createDialog(int) override { return dialog; }
  LegacyDialogWindow* dialog = nullptr;
};

// A solid picture whose top-left pixel has the key colour.
std::shared_ptr<ControlPicture> picture(std::uint32_t colour, std::uint32_t key) {
  auto p = std::make_shared<ControlPicture>();
  p->width = p->height = 8;
  p->pixels.assign(64, colour);
  p->pixels[0] = key;
  return p;
}

// Attaches a picture to a control directly through its record and binding, so the control must
// already be registered with the dialog. The flags are added with |= to keep those already set;
// the binding shares ownership of the pixels.
void givePicture(int item, std::shared_ptr<ControlPicture> pixels) {
  controlrec* record = wnDialogControl(kDialog, item);
  record->state |= STATE_OWNS_PICTURE;
  ControlBinding* b = wnControlBinding(record);
  b->binding |= BIND_PICTURE;
  b->picture = std::move(pixels);
}

class LegacyControlsGui : public BindingTest {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    BindingTest::SetUp();
    wnResetDialogStack();
    wnResetResources();
    dialog = std::make_unique<LegacyDialogWindow>(kDialog);
    dialog->resize(300, 200);
    // The factory needs the dialog before show() asks for the window record.
    dialogs.dialog = dialog.get();
    wnSetWindowFactory(&dialogs);
    wnSetAccepting(false);  // the layer's own controls force their events in
  }
  void TearDown() override {
    // A test that stops early may leave the program busy, which would make the controls of the
    // next one ignore input.
    ouResetBusy();
    // Destroying the dialog also deletes its controls: the tests create them with new and leave
    // them to their Qt parent.
    dialog.reset();
    wnResetDialogStack();
    wnResetResources();
    BindingTest::TearDown();
  }
  // Brings the dialog up through the layer and waits until it is active, because activation
  // arrives later from the window system and the focus and key checks rely on it. A failed ASSERT
  // leaves just this helper, not the calling test.
  void show() {
    windowrec* record = wnGetWindowRecord(kDialog, true, true);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(wnShowWindowRecord(record), 1);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  }
  // The dialog's queued events, leaving out the repaints that showing it brings.
  static std::vector<wnEvent> events() {
    std::vector<wnEvent> result;
    for (const wnEvent& e : wnQueuedEvents())
      if (e.window == kDialog && !wnIsRepaintCode(e.code)) result.push_back(e);
    return result;
  }
  static std::vector<int> codes() {
    std::vector<int> result;
    for (const wnEvent& e : events()) result.push_back(e.code);
    return result;
  }
  // Renders the widget itself, so other windows on the screen cannot disturb the result. The mask
  // drops the alpha byte and leaves 0xRRGGBB.
  static QRgb pixel(QWidget* w, int x, int y) { return w->grab().toImage().pixel(x, y) & 0xFFFFFF; }

  RecordingUserInterface ui;
  DialogFactory dialogs;
  std::unique_ptr<LegacyDialogWindow> dialog;
};

}  // namespace

TEST_F(LegacyControlsGui, AnIconButtonClicksOnAReleaseInsideAndALatchingOneOnThePress) {
  auto* button = new LegacyIconButton(dialog.get(), kIcon);
  button->setGeometry(10, 10, 40, 30);
  // The red picture has a white corner in the key colour, so its body can be told from both the
  // button face and the checkerboard.
  wnAddPicture(7, *picture(0xFFFF0000u, 0xFFFFFFFFu));
  ASSERT_EQ(wnSetIconButton(kDialog, kIcon, 7, 0, 0, false), 0);
  show();

  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 15));
  EXPECT_EQ(button->look(), ICON_PRESSED);
  EXPECT_TRUE(codes().empty()) << "a plain button waits for the release";
  // (60, 60) lies outside the 40 x 30 button, so the press is abandoned: the look returns to up
  // and no event is queued.
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(60, 60));
  EXPECT_EQ(button->look(), ICON_UP);
  EXPECT_TRUE(codes().empty()) << "released outside";
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 15));
  EXPECT_EQ(codes(), std::vector<int>{kIcon});

  // The earlier click left one kIcon in the queue; emptying it lets the next check count exactly
  // one event from the latching press.
  wnFreeEventPools();
  wnSetRunning(true);
  wnDialogControl(kDialog, kIcon)->state |= STATE_LATCHING;
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 15));
  EXPECT_EQ(codes(), std::vector<int>{kIcon}) << "a latching button clicks on the press";
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 15));
  EXPECT_EQ(button->look(), ICON_LATCHED);
  // The release changes the look from pressed to latched but queues no second click.
  EXPECT_EQ(codes().size(), 1u);
  EXPECT_EQ(pixel(button, 0, 0), 0xC0C0C0u) << "the light checkerboard covers the latched face";
  EXPECT_EQ(pixel(button, 1, 0), 0xFFFFFFu);
  EXPECT_EQ(pixel(button, 4, 3), 0xFF0000u) << "the picture sits one pixel further in while pressed";
}

TEST_F(LegacyControlsGui, ADisabledCanvasGreysItsPictureAndOneWithoutPictureShowsItsFrame) {
  auto* canvas = new LegacyCanvas(dialog.get(), kCanvas);
  canvas->setGeometry(10, 10, 16, 16);
  show();
  // Without a picture the middle of the canvas shows the dialog's button colour; the point is kept
  // away from the edge, where the frame is drawn.
  const QRgb face = dialog->palette().button().color().rgb() & 0xFFFFFF;
  EXPECT_EQ(pixel(canvas, 8, 8), face);

  // An all-black picture, so each pixel greyed by the disabled look stands out.
  givePicture(kCanvas, picture(0xFF000000u, 0xFF000000u));
  canvas->setEnabled(false);
  // The grey falls on every other pixel like a chessboard: (0,0) and (1,1) are covered while (1,0)
  // stays black.
  EXPECT_EQ(pixel(canvas, 0, 0), 0xC0C0C0u);
  EXPECT_EQ(pixel(canvas, 1, 0), 0u);
  EXPECT_EQ(pixel(canvas, 1, 1), 0xC0C0C0u);
  canvas->setEnabled(true);
  // Enabling brings the black back at (0,0), so greying affects the painting and leaves the
  // picture's pixels as they were.
  EXPECT_EQ(pixel(canvas, 0, 0), 0u);
}

TEST_F(LegacyControlsGui, TheLayerDrawsIntoACanvasThroughItsDrawingRecord) {
  auto* canvas = new LegacyCanvas(dialog.get(), kCanvas);
  canvas->setGeometry(10, 10, 16, 16);
  // Selecting a canvas to draw on returns 0 on success and 1 when it has no drawing record. That
  // record comes with showing the dialog, so the same call succeeds further down.
  EXPECT_EQ(drSetCurrentGraphicsWindow(kDialog, kCanvas), 1) << "no record before the canvas has a size";
  show();
  ASSERT_NE(canvas->surface(), nullptr);
  ASSERT_EQ(drSetCurrentGraphicsWindow(kDialog, kCanvas), 0);
  // Drawing colours keep red in the lowest byte, whereas the grabbed pixel has it in the highest:
  // 0x0000FF drawn here is read back as 0xFF0000.
  drSetBackgroundColorRGB(0x0000FFu, -1, -1);  // red
  drClearCurrentWindow();
  drFlush();
  // Deselects the canvas, so later drawing calls no longer go to a widget that the fixture is
  // about to destroy.
  drSetCurrentGraphicsWindow(-1, -1);
  EXPECT_EQ(pixel(canvas, 8, 8), 0xFF0000u);
  EXPECT_NE(pixel(canvas, 0, 0), 0xFF0000u) << "the frame is drawn over the drawing";
}

TEST_F(LegacyControlsGui, CanvasClicksAreForcedInAndIgnoredWhileBusy) {
  auto* canvas = new LegacyCanvas(dialog.get(), kCanvas);
  canvas->setGeometry(10, 10, 50, 50);
  show();
  QTest::mouseClick(canvas, Qt::RightButton, {}, QPoint(7, 9));
  // A copy of the queue, which stays valid when the pools are freed below.
  const std::vector<wnEvent> clicked = events();
  ASSERT_EQ(clicked.size(), 2u);
  EXPECT_EQ(clicked[0].code, kCanvas);
  EXPECT_EQ(clicked[0].control, kCanvas);
  // The position is relative to the canvas, not the dialog, and the right button is reported as
  // number 3.
  EXPECT_EQ((std::vector<int>{clicked[0].x, clicked[0].y, clicked[0].keys.button}), (std::vector<int>{7, 9, 3}));
  EXPECT_EQ(clicked[1].code, WN_BUTTON_UP);

  wnFreeEventPools();
  wnSetRunning(true);
  // While busy, both the click and the key are dropped and not kept for later: after the flag is
  // cleared, the queue holds nothing but the new Delete.
  ouSetBusy(true);
  QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(7, 9));
  QTest::keyClick(canvas, Qt::Key_Delete);
  EXPECT_TRUE(codes().empty());
  ouSetBusy(false);
  canvas->setFocus();
  QTest::keyClick(canvas, Qt::Key_Delete);
  EXPECT_EQ(codes(), std::vector<int>{WN_DELETE});
}

// A custom dialog's chain: a canvas, a horizontal scroll bar and the text that shows its value.
TEST_F(LegacyControlsGui, CustomControlsAreBuiltAndTheScrollBarMovesItsBoundValue) {
  // Builds one 27-byte control resource: twelve 16-bit fields, low byte first, fill bytes 0 to 23
  // and the rest stay zero. Negative coordinates go in as two's complement, so -40 becomes 0xFFD8
  // and is stored as D8 FF.
  auto control = [](int top, int bottom, int left, int right, int item, int nextId, int nextType) {
    std::vector<std::uint8_t> bytes(27, 0);
    const int fields[] = {top, bottom, left, right, 0, 0, item, 0, 0, 0, nextId, nextType};
    for (int i = 0; i < 12; ++i) {
      bytes[2 * i] = std::uint8_t(fields[i] & 0xFF);
      bytes[2 * i + 1] = std::uint8_t((fields[i] >> 8) & 0xFF);
    }
    return bytes;
  };
  // Each resource names the id and type of the next one, and the id 0xFFFF ends the chain. The
  // type selects the resource name to look under: 2 for the canvas, 7 for the scroll bar, 5 for
  // the static text. The build below therefore starts with type 2 and id 700.
  wnAddResource("CANVASWINDOW", 700, control(10, 60, 10, 110, kCanvas, 701, 7));
  wnAddResource("SCROLLBAR", 701, control(-40, -20, 10, 20000, kBar, 702, 5));
  wnAddResource("STATICTEXT", 702, control(-70, -50, 10, 100, kLevel, 0xFFFF, 0));
  windowrec* record = wnGetWindowRecord(kDialog, true, true);
  ASSERT_EQ(wnBuildCustomControls(2, 700, record), 1);
  auto* canvas = dialog->findChild<LegacyCanvas*>();
  auto* bar = dialog->findChild<QScrollBar*>("ScrollBar");
  ASSERT_TRUE(canvas && bar);
  EXPECT_EQ(canvas->geometry(), QRect(10, 10, 100, 50));
  // Negative edges count from the dialog's bottom: 200 - 40 = 160 for the top and 200 - 20 = 180
  // for the bottom. The right edge of 20000 is cut to the dialog width of 300, which leaves 290
  // pixels.
  EXPECT_EQ(bar->geometry(), QRect(10, 160, 290, 20));

  int level = 0;
  wnSetIntRange(kDialog, kBar, 0, 10);
  wnBindInt(kDialog, kBar, &level);
  wnLinkItems(kDialog, kBar, kLevel);
  show();
  wnSetAccepting(true);
  // Four pixels from the right end lies the arrow that steps up. A hundredth of 0..10 is raised to
  // 1, so level goes from 0 to 1 and the thumb to 6554.
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
  EXPECT_EQ(level, 1);
  EXPECT_EQ(bar->value(), int(65535 / 10.0 + 0.5));
  std::string shown;
  // The linked text is read back through the layer, which shows that the step reached the static
  // control as well.
  wnGetText(kDialog, kLevel, shown);
  EXPECT_EQ(shown, "1");
  EXPECT_EQ(codes(), std::vector<int>{kBar}) << "the end of the scroll";
}

TEST_F(LegacyControlsGui, EnterAnywhereIsTheDialogsEnterAndADoubleClickTogglesACheckBoxOnce) {
  auto* check = new LegacyCheckButton(dialog.get(), kCheck, false, "Flag", true);
  check->setGeometry(10, 10, 120, 20);
  show();
  wnSetAccepting(true);
  check->setFocus();
  QTest::keyClick(check, Qt::Key_Return);
  // Enter gives the dialog's return event in place of the check box's own, and it leaves the box
  // unticked; the double-click check below relies on that.
  EXPECT_EQ(codes(), std::vector<int>{WN_RETURN});

  // Through the window, so that the pair arrives as the system sends it: press, release, press,
  // double click, release.
  QTest::mouseDClick(dialog->windowHandle(), Qt::LeftButton, {}, check->mapTo(dialog.get(), QPoint(5, 10)));
  EXPECT_EQ(check->check(), 1) << "the first click toggles, the second of the pair does not";
}

// The status bar's text goes when the mouse moves over the dialog or comes onto one of its
// controls, but not while the program is busy: the text is then the work's own.
TEST_F(LegacyControlsGui, TheMouseOverTheDialogClearsTheStatusTextUnlessBusy) {
  auto* edit = new LegacyEdit(dialog.get(), kLevel);
  edit->setGeometry(10, 10, 80, 20);
  show();
  // The events are built and sent by hand, so the result does not depend on where the real pointer
  // is. (200, 150) is bare dialog, clear of the edit at (10, 10).
  const auto moveOverDialog = [this] {
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 150), dialog->mapToGlobal(QPointF(200, 150)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(dialog.get(), &move);
  };
  const auto enterControl = [edit] {
    // The first two points are the same spot in the edit and in the dialog: the edit starts at
    // (10, 10), so (5, 5) becomes (15, 15).
    QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), edit->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(edit, &enter);
  };
  struct Case {
    const char* what;
    std::function<void()> mouse;
    bool busy;
    int clears;
  };
  for (const Case& c : {Case{"a move over the dialog", moveOverDialog, false, 1},
                        Case{"the mouse onto a control", enterControl, false, 1},
                        Case{"a move over a busy dialog", moveOverDialog, true, 0},
                        Case{"the mouse onto a control while busy", enterControl, true, 0}}) {
    if (c.busy) ouSetBusy(true);
    // Cleared after the busy switch, so a prompt set by the switch itself would not be counted.
    ui.statusPrompts.clear();
    c.mouse();
    // Clearing the status text means prompting an empty string, so one clear is a vector holding
    // one empty string and none is an empty vector.
    EXPECT_EQ(ui.statusPrompts, std::vector<std::string>(c.clears, "")) << c.what;
    ouResetBusy();
  }
}

TEST_F(LegacyControlsGui, AClickReleasesAShadedListAndAShiftClickShadesItAgain) {
  auto* list = new LegacyListBox(dialog.get(), kList);
  list->setGeometry(10, 10, 120, 80);
  // The rows carry the values 10, 11 and 12, and the bound variable holds such a value and not a
  // row number: 11 is the second row.
  for (int i = 0; i < 3; ++i) list->addChoice(QString("Row %1").arg(i), 10 + i);
  int chosen = 11;
  wnBindIndex(kDialog, kList, &chosen);
  ControlBinding* b = wnControlBinding(wnDialogControl(kDialog, kList));
  // Read-only is the shaded state: the list keeps its bound value but needs one click to be
  // released before it can be used.
  b->enableState = ENABLE_READ_ONLY;
  show();
  wnSetAccepting(true);
  // Taken after show(), when the rows have been laid out, and in viewport coordinates, which is
  // why the clicks go to the viewport and not to the list.
  const QPoint firstRow = list->visualItemRect(list->item(0)).center();

  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, firstRow);
  EXPECT_EQ(b->enableState, ENABLE_RELEASED);
  EXPECT_EQ(chosen, 11) << "the releasing click chooses nothing";
  // Although nothing is chosen, the releasing click is still reported to the program.
  EXPECT_EQ(codes(), std::vector<int>{kList});

  // The same click now chooses, as the list is released: the first row brings 10 into the
  // variable.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, firstRow);
  EXPECT_EQ(chosen, 10);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, firstRow);
  EXPECT_EQ(b->enableState, ENABLE_READ_ONLY);
  // The grab covers the whole list with its border, so the viewport's centre is taken in the
  // list's coordinates. When shaded, that point has the palette's dark colour.
  EXPECT_EQ(list->grab().toImage().pixel(list->viewport()->geometry().center()) & 0xFFFFFF,
            list->palette().dark().color().rgb() & 0xFFFFFF)
      << "a shaded list hides its rows";
}

TEST_F(LegacyControlsGui, AListIgnoresClicksAndKeysWhileBusy) {
  auto* list = new LegacyListBox(dialog.get(), kList);
  list->setGeometry(10, 10, 120, 80);
  for (int i = 0; i < 3; ++i) list->addChoice(QString("Row %1").arg(i), 10 + i);
  int chosen = 10;
  wnBindIndex(kDialog, kList, &chosen);
  show();
  wnSetAccepting(true);
  const QPoint secondRow = list->visualItemRect(list->item(1)).center();

  // All three kinds of input are tried, since a double click or an arrow key could move the
  // current row just as a click does.
  ouSetBusy(true);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, secondRow);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, secondRow);
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_EQ(chosen, 10);
  EXPECT_TRUE(codes().empty());
  ouSetBusy(false);

  // The same row and the same click as under the busy flag, so the flag alone accounts for the
  // difference.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, secondRow);
  EXPECT_EQ(chosen, 11);
  EXPECT_EQ(codes(), std::vector<int>{kList});
}

TEST_F(LegacyControlsGui, AScrollBarBoundToATextShowsItInTheControlBeforeItInItsGroup) {
  // Created first on purpose: the bar shows its text in the control that precedes it in the
  // dialog, so swapping these two lines would leave it without one.
  auto* before = new LegacyEdit(dialog.get(), kLevel, true);
  new LegacyScrollBar(dialog.get(), kBar, false, false);
  std::string caption = "Depth";
  ASSERT_EQ(wnBindText(kDialog, kBar, &caption), 1);
  EXPECT_EQ(before->QLineEdit::text(), "Depth");
}

// Creating a horizontal bar is enough to put "0" into the control before it; nothing has been
// bound or scrolled yet. An upright bar leaves the text there as it was.
TEST_F(LegacyControlsGui, AHorizontalBarStartsTheControlBeforeItAtZeroAndAnUprightOneLeavesIt) {
  struct Case {
    bool vertical;
    const char* label;
  } cases[] = {{false, "0"}, {true, "Depth"}};
  int item = kLevel;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vertical ? "upright" : "horizontal");
    auto* before = new LegacyEdit(dialog.get(), item, true);
    before->QLineEdit::setText("Depth");
    new LegacyScrollBar(dialog.get(), item + 100, c.vertical, false);
    EXPECT_EQ(before->QLineEdit::text(), c.label);
    // The controls of both passes stay in the same dialog, so their numbers must not meet: 43 and
    // 143 in the first pass, 243 and 343 in the second.
    item += 200;
  }
}

TEST_F(LegacyControlsGui, ADialogOpensOnItsFirstEditWithItsTextSelected) {
  new LegacyCheckButton(dialog.get(), kCheck, false, "Check", true);
  // 0 stands for no item to focus: the check box alone does not qualify, and the edits added later
  // do even though they come after it.
  EXPECT_EQ(wnGetFocusItem(kDialog), 0) << "no edit yet";
  auto* first = new LegacyEdit(dialog.get(), kLevel);
  new LegacyEdit(dialog.get(), kLevel + 100);
  auto* layout = new QVBoxLayout(dialog.get());
  // Only direct children go into the layout; a deeper search would also pull out widgets that
  // belong inside a control.
  for (QWidget* w : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) layout->addWidget(w);
  EXPECT_EQ(wnGetFocusItem(kDialog), kLevel);
  double value = 2.5;
  // Binding a number gives the edit some text, so the comparison of selection and text below
  // cannot pass on two empty strings.
  wnBindReal(kDialog, kLevel, &value, 2);
  show();
  EXPECT_TRUE(first->hasFocus());
  EXPECT_FALSE(first->QLineEdit::text().isEmpty());
  EXPECT_EQ(first->selectedText(), first->QLineEdit::text());
}

// The window class is taken from the widget's object name and compared as a whole without regard
// to case, so "SuperEditCls" is no edit and gives -1. The flag affects edits alone, turning kind 1
// into 7; a static control stays 2 with it. A null widget also gives -1.
TEST_F(LegacyControlsGui, TheControlKindFollowsTheWindowClassWhateverItsCase) {
  struct Case {
    const char* windowClass;
    bool editAsSeven;
    int kind;
  };
  const Case cases[] = {{"Button", false, 0},    {"BUTTON", false, 0},   {"Edit", false, 1},
                        {"edit", true, 7},       {"Static", true, 2},    {"ListBox", false, 3},
                        {"combobox", false, 4},  {"ComboLBox", false, 5}, {"ScrollBar", false, 6},
                        {"SuperEditCls", true, -1}, {"SpreadSheetCls", false, -1}, {"", false, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.windowClass);
    QWidget window;
    window.setObjectName(c.windowClass);
    EXPECT_EQ(wnControlKind(&window, c.editAsSeven), c.kind);
  }
  EXPECT_EQ(wnControlKind(nullptr, false), -1);
  // The layer's own controls carry their classes.
  EXPECT_EQ(wnControlKind(new LegacyPushButton(dialog.get(), kIcon, "OK", false), false), 0);
  // With the flag set, the layer's own edit reports 7 just like the plain widget named "edit".
  EXPECT_EQ(wnControlKind(new LegacyEdit(dialog.get(), kCanvas, false), true), 7);
  // A frame has no kind of its own and counts as a static control.
  EXPECT_EQ(wnControlKind(new LegacyFrame(dialog.get(), kBar), false), 2);
  EXPECT_EQ(wnControlKind(new LegacyScrollBar(dialog.get(), kLevel, false, false), false), 6);
}
