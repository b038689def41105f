// The TIN and scatter select tools with the mouse in the running program: a click selects and reports
// the vertex, a drag moves it, Delete removes the selection, Create Scatter Points refuses a second
// point at one place, and a right click on empty space opens "Nothing".
#include <unistd.h>

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "ToolGestureFixture.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/commands/CommandRouter.h"
#include "core/view/ViewTransform.h"
#include "data/attributes/ui/DlgTable.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/ui/CEditWindowXYZFBar.h"
#include "geom/scatter/ScatterDisplayOptions.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinTriangulation.h"
#include "geom/tin/VertexDataSets.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

// The hexadecimal values are tool ids, handed to chooseTool or tnSetCurrentTool. The five-digit
// decimal ones are command ids, looked up with command and run with triggerWhenAccepted. The two
// kinds are plain ints, so the compiler does not notice when one is passed for the other.
constexpr int kSelectVertices = 0x8100;
constexpr int kCreateScatterPoints = 0x8602;
constexpr int kDelete = 37355;
constexpr int kLockAllVertices = 37929;
constexpr int kSelectTins = 0x8102;
constexpr int kSelectTriangles = 0x8101;
constexpr int kCreateVertices = 0x8104;
constexpr int kCreateTriangles = 0x8105;
constexpr int kSwapEdges = 0x8106;
constexpr int kContourLabels = 0x8107;
constexpr int kSelectScatterPoints = 0x8600;
constexpr int kSelectToolsProgramProperties = 37349;
constexpr int kSelectWithPoly = 37360;

// Runs each test against a started program that has loaded two TINs from a temporary file:
// "lattice", whose z equals x, and "right", which lies clear of it. Tests post input to the
// graphics surface, wait with processUntil for the model to change, and then check it. Boxes and
// pop-ups are answered by handlers, which have to be armed before the input that opens them. TIN,
// scatter and selection state is reached through free functions, not through the fixture, so a
// test that sets a lock or preference puts it back itself.
class SelectToolsProgramTest : public ToolGestureFixture {
 protected:
  void SetUp() override {
    ToolGestureFixture::SetUp();
    // A 3 x 3 lattice 50 apart, z = x.
    std::ofstream out(file);
    // The counts in the header have to match the lines written below: VERT 9 for the 3 x 3 loop.
    // Each line is x, y, z and a trailing 0, so i = 1, j = 2 gives "50 100 50 0". Tests rely on
    // these numbers, for instance on z = 30 at x = 30.
    out << "TIN\nBEGT\nTNAM \"lattice\"\nMAT 1\nVERT 9\n";
    for (int j = 0; j <= 2; ++j)
      for (int i = 0; i <= 2; ++i) out << 50 * i << ' ' << 50 * j << ' ' << 50 * i << " 0\n";
    out << "ENDT\n";
    // A second TIN of three vertices to the right.
    out << "BEGT\nTNAM \"right\"\nMAT 1\nVERT 3\n200 0 0 0\n300 0 0 0\n250 100 0 0\nENDT\n";
    // The stream buffers its output, so it is closed before the program starts and reads the file.
    out.close();
    start({"zelt", "-f", file.string()});
    ASSERT_TRUE(processUntil([] { return tnGetTinCount() == 2; }));
    // Loaded TINs are not enough for the tests: they turn model coordinates into pixels and
    // compare pictures, so the surface must also be drawing with OpenGL and have a usable width.
    ASSERT_TRUE(processUntil([this] { return surface().record().isOpenGL() && surface().width() > 100; }));
    settle();
  }
  // The selection is emptied before the base fixture shuts down, and the input file goes last,
  // once the program has been torn down.
  void TearDown() override {
    seUnselectAll(true);
    ToolGestureFixture::TearDown();
    std::filesystem::remove(file);
  }
  // Waits for the command to be enabled before triggering it, then for the lock flag itself to
  // read 0. A failed ASSERT returns from this helper alone; the calling test carries on, so a
  // later failure there may have its cause here.
  void unlockVertices() {
    ASSERT_TRUE(processUntil([this] { return command(kLockAllVertices)->isEnabled(); }));
    triggerWhenAccepted(kLockAllVertices);
    ASSERT_TRUE(processUntil([] { return tnGetLockAllVertices() == 0; }));
  }
  // Returns the first TIN of that name, or null when there is none. The tests ask for "lattice"
  // and "right", the two names SetUp writes.
  tinrec* tinNamed(const std::string& name) {
    for (tinrec* tin : tnGetTins())
      if (tin->name == name) return tin;
    return nullptr;
  }
  // The second item of the next pop-up, which is then closed.
  std::string secondItemOfPopupAfter(const std::function<void()>& open) {
    std::string second;
    // The handler is armed before open() runs, so that the pop-up finds it waiting. It closes the
    // menu itself, and the filled string is what ends the wait below.
    whenPopup([&second](QWidget* popup) {
      auto* menu = qobject_cast<QMenu*>(popup);
      ASSERT_NE(menu, nullptr);
      // A menu of fewer than two items yields "-". An empty string would look like a pop-up that
      // has not come yet, and the wait would run to its limit instead of the comparison failing
      // with a clear value.
      second = menu->actions().size() > 1 ? menu->actions()[1]->text().toStdString() : "-";
      menu->close();
    });
    open();
    EXPECT_TRUE(processUntil([&second] { return !second.empty(); }));
    return second;
  }
  // Posts the context menu event alone, without a right button press or release. The event is
  // allocated with new because postEvent takes ownership and deletes it after delivery.
  void rightClick(QPoint at) {
    QCoreApplication::postEvent(&surface(),
                                new QContextMenuEvent(QContextMenuEvent::Mouse, at, surface().mapToGlobal(at)));
  }
  // The next message box is answered with its OK button (accept() would count as Cancel); its text
  // lands in text.
  void acceptNextBox(std::string& text) {
    // Call this before the action that opens the box. The text is captured by reference, so the
    // caller's string has to live until the box has come; callers wait for it to become non-empty,
    // which also shows that the box appeared.
    whenModal([&text](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      text = box->text().toStdString();
      ASSERT_NE(box->button(QMessageBox::Ok), nullptr);
      box->button(QMessageBox::Ok)->click();
    });
  }
  QString statusText() { return app->frame()->statusBar()->currentMessage(); }
  // Focus in, new text, focus out: what a user typing into a bar field does.
  static void type(QLineEdit* edit, const QString& text) {
    // sendEvent delivers at once and does not take ownership, so the events can live on the stack
    // and the edit has been applied or refused when type returns. Callers can check the vertex on
    // the next line without waiting.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(edit, &in);
    edit->setText(text);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(edit, &out);
  }

  // The process id keeps test processes running side by side from writing the same file. Tests
  // within one process reuse the name, which works because TearDown removes the file each time.
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("zelt-select-tools-" + std::to_string(::getpid()) + ".tin");
};

// The steps build on each other: the click selects the centre vertex, the drag then moves that
// selected vertex, and Delete removes what is still selected. Reordering them would leave a later
// step without its selection.
TEST_F(SelectToolsProgramTest, AClickSelectsAVertexADragMovesItAndDeleteRemovesIt) {
  unlockVertices();
  // The bar is shown from the start.
  auto* bar = dynamic_cast<CEditWindowXYZFBar*>(app->frame()->findChild<QWidget*>("XYZF Bar"));
  ASSERT_NE(bar, nullptr);
  chooseTool(kSelectVertices);
  tinrec* tin = tinNamed("lattice");
  tnSetActiveTin(tin);
  // Exact comparison is fine here, since 50 is represented exactly as a double and the vertex has
  // not been moved yet.
  vertexrec* centre = nullptr;
  for (vertexrec* v = tin->vertices.head; v; v = v->next)
    if (v->x == 50 && v->y == 50) centre = v;
  ASSERT_NE(centre, nullptr);

  // Equal start and end points make the gesture a click. The z of 50 matters: the vertex is raised
  // by its x, and projecting it at another height could give a different pixel.
  leftGesture(onScreen(50, 50, 50), onScreen(50, 50, 50));
  ASSERT_TRUE(processUntil([centre] { return (centre->flags & VERTEX_SELECTED) != 0; }));
  EXPECT_EQ(seSelectedVertices().size(), 1u);
  EXPECT_TRUE(processUntil([&] { return statusText() == "ID: " + QString::number(centre->id); }))
      << statusText().toStdString();
  EXPECT_TRUE(processUntil([bar] { return bar->edit(CEditWindowXYZFBar::FieldX)->text().toDouble() == 50; }))
      << "the bar shows the vertex";
  EXPECT_EQ(bar->edit(CEditWindowXYZFBar::FieldY)->text().toDouble(), 50);
  EXPECT_EQ(bar->edit(CEditWindowXYZFBar::FieldZ)->text().toDouble(), 50);

  const QPoint from = onScreen(50, 50, 50);
  const QPoint to = onScreen(60, 55, 50);
  // The drag runs 10 units in x and 5 in y. Its ends are whole pixels, so the vertex lands near
  // (60, 55) and not exactly on it, hence the tolerance of 1.0 below.
  leftGesture(from, to);
  ASSERT_TRUE(processUntil([centre] { return centre->x != 50; })) << "the drag moved the vertex";
  EXPECT_NEAR(centre->x, 60, 1.0);
  EXPECT_NEAR(centre->y, 55, 1.0);
  EXPECT_TRUE(centre->flags & VERTEX_SELECTED);

  ASSERT_TRUE(processUntil([this] { return command(kDelete)->isEnabled(); })) << "Delete follows the selection";
  triggerWhenAccepted(kDelete);
  // One of the nine lattice vertices is gone.
  ASSERT_TRUE(processUntil([tin] { return tin->vertices.count == 8; }));
  EXPECT_TRUE(seSelectedVertices().empty());
}

TEST_F(SelectToolsProgramTest, TheDeleteAndBackspaceKeysOfTheGraphicsWindowDeleteTheSelection) {
  unlockVertices();
  chooseTool(kSelectVertices);
  tinrec* tin = tinNamed("lattice");
  tnSetActiveTin(tin);
  int count = tin->vertices.count;
  // The value x serves as z too, because z = x on the lattice: the first round clicks the vertex
  // at (50, 50, 50), the second the one at (100, 50, 100). They must differ, as the first is
  // deleted by the time the second round starts. The vertex count goes from 9 to 8 to 7.
  for (const auto& [key, x] : {std::pair{Qt::Key_Delete, 50.0}, std::pair{Qt::Key_Backspace, 100.0}}) {
    leftGesture(onScreen(x, 50, x), onScreen(x, 50, x));
    ASSERT_TRUE(processUntil([] { return seSelectedVertices().size() == 1; })) << x;
    // The keys are posted once the frame accepts commands again after the click, so that the
    // deletion they ask for is not turned away.
    ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
    QCoreApplication::postEvent(&surface(), new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(&surface(), new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
    ASSERT_TRUE(processUntil([tin, count] { return tin->vertices.count == count - 1; })) << x;
    EXPECT_TRUE(seSelectedVertices().empty());
    --count;
  }
}

// Pins the threshold between a click and a drag from both sides. Both rounds use the first vertex
// of the active TIN; the round of 4 pixels goes first and leaves it in place, and the position is
// read afresh for the round of 5.
TEST_F(SelectToolsProgramTest, AReleaseFourPixelsAwayIsAClickAndFiveADrag) {
  unlockVertices();
  chooseTool(kSelectVertices);
  tinrec* tin = tnGetActiveTin();
  for (int distance : {4, 5}) {
    vertexrec* v = tin->vertices.head;
    const Point3d before{v->x, v->y, v->z};
    const QPoint from = onScreen(v->x, v->y, v->z);
    post(QEvent::MouseButtonPress, from, Qt::LeftButton);
    post(QEvent::MouseMove, from + QPoint(distance, 0), Qt::LeftButton);
    post(QEvent::MouseMove, from + QPoint(distance, 0), Qt::LeftButton);
    post(QEvent::MouseButtonRelease, from + QPoint(distance, 0), Qt::NoButton);
    ASSERT_TRUE(processUntil([v] { return (v->flags & VERTEX_SELECTED) != 0; })) << distance;
    // Selection and movement need not show at the same moment. Settling first gives a wrongly
    // applied move time to appear before the check that x is unchanged.
    settle();
    if (distance == 4)
      EXPECT_EQ(v->x, before.x) << "a click only selects";
    else
      EXPECT_NE(v->x, before.x) << "a drag moves";
    // Without this the vertex would still be selected in the second round, and the wait for
    // VERTEX_SELECTED would succeed before the new gesture had been handled.
    seUnselectAll(true);
  }
}

TEST_F(SelectToolsProgramTest, TwoShiftClicksOnAVertexLeaveThePictureAsItWas) {
  chooseTool(kSelectVertices);
  tinrec* tin = tnGetActiveTin();
  vertexrec* v = tin->vertices.head->next;
  settle();
  // The reference picture is taken after settling, so that drawing still under way is not mistaken
  // for a trace of the highlight.
  const QImage before = surface().grabPicture();
  // Shift-clicks toggle: the first selects, the second unselects.
  const QPoint at = onScreen(v->x, v->y, v->z);
  // Posts a press and a release at the same pixel with Shift held. The release names the left
  // button as its cause but reports no button as held, which is how Qt describes the state after a
  // button goes up.
  auto shiftClick = [this, at] {
    for (auto [type, held] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                              std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}})
      QCoreApplication::postEvent(
          &surface(), new QMouseEvent(type, at, surface().mapToGlobal(at), Qt::LeftButton, held, Qt::ShiftModifier));
  };
  shiftClick();
  ASSERT_TRUE(processUntil([v] { return (v->flags & VERTEX_SELECTED) != 0; }));
  // Waiting for the picture to change gives the final comparison its meaning: had the highlight
  // never been drawn, before and after would match without anything having been taken off.
  EXPECT_TRUE(processUntil([&] { return surface().grabPicture() != before; })) << "the highlight is drawn";
  shiftClick();
  ASSERT_TRUE(processUntil([v] { return (v->flags & VERTEX_SELECTED) == 0; }));
  settle();
  const QImage after = surface().grabPicture();
  // Collects the differing pixels into one bounding rectangle, starting from an empty one.
  // Differences at (3, 4) and (10, 6), for example, give an 8 x 3 rectangle at (3, 4). It stays
  // empty if the pictures match pixel for pixel, and otherwise tells the failure message where to
  // look.
  QRect differing;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x)
      if (after.pixel(x, y) != before.pixel(x, y)) differing |= QRect(x, y, 1, 1);
  EXPECT_TRUE(differing.isEmpty()) << "the second toggle takes the highlight off exactly; left: " << differing.x()
                                   << "," << differing.y() << " " << differing.width() << "x" << differing.height()
                                   << " (vertex at " << at.x() << "," << at.y() << ")";
}

TEST_F(SelectToolsProgramTest, ADragOnALockedScatterPointWarnsAndMovesNothing) {
  chooseTool(kCreateScatterPoints);
  const QPoint at = onScreen(25, 25, 0);
  leftGesture(at, at);
  ASSERT_TRUE(processUntil([] { return scGet2DScatterList().head && scGet2DScatterList().head->points.count == 1; }));
  vertexrec* point = scGet2DScatterList().head->points.head;
  const Point3d before{point->x, point->y, point->z};
  // Clears whatever creating the point left selected, so that the check at the end speaks about
  // the drag alone.
  seClearSelectedVertices(true);
  // The function returns a reference to the lock of this scatter kind, so the call can be assigned
  // to. The lock outlasts this statement and is taken off again below, before the results are
  // checked.
  scGetScatterLocked(SCATTER_KIND_2D) = true;
  tnSetCurrentTool(kSelectScatterPoints);
  std::string warning;
  acceptNextBox(warning);
  leftGesture(at, onScreen(40, 40, 0));
  ASSERT_TRUE(processUntil([&warning] { return !warning.empty(); }));
  scGetScatterLocked(SCATTER_KIND_2D) = false;
  EXPECT_EQ(warning, "Scatter points must be unlocked before adjusting their location.");
  // The warning has been answered by now. Settling leaves time for a move that was made in spite
  // of it to reach the point.
  settle();
  EXPECT_EQ(point->x, before.x);
  EXPECT_EQ(point->y, before.y);
  EXPECT_FALSE(point->flags & VERTEX_SELECTED);
}

TEST_F(SelectToolsProgramTest, TheBarShowsTheSelectionAndTypedValuesGoToIt) {
  unlockVertices();
  // The bar is shown from the start.
  auto* bar = dynamic_cast<CEditWindowXYZFBar*>(app->frame()->findChild<QWidget*>("XYZF Bar"));
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(processUntil([bar] { return bar->isVisible(); }));
  chooseTool(kSelectVertices);
  // Nothing is selected yet, so the refresh has to leave all four fields empty and disabled.
  ewUpdateXYZFBar();
  for (auto field : {CEditWindowXYZFBar::FieldX, CEditWindowXYZFBar::FieldY, CEditWindowXYZFBar::FieldZ,
                     CEditWindowXYZFBar::FieldF}) {
    EXPECT_TRUE(bar->edit(field)->text().isEmpty());
    EXPECT_FALSE(bar->edit(field)->isEnabled());
  }

  tinrec* tin = tnGetActiveTin();
  vertexrec* a = tin->vertices.head;
  vertexrec* b = a->next;
  // The selection is changed by direct calls without drawing, so the bar is refreshed explicitly
  // afterwards. With two vertices selected, a typed z goes to both while their x and y stay as
  // they were.
  seInsertVertexIntoSelectedVertices(a, SE_NO_DRAW);
  seInsertVertexIntoSelectedVertices(b, SE_NO_DRAW);
  ewUpdateXYZFBar();
  const Point3d oldA{a->x, a->y, a->z}, oldB{b->x, b->y, b->z};
  type(bar->edit(CEditWindowXYZFBar::FieldZ), "10");
  EXPECT_EQ(a->z, 10);
  EXPECT_EQ(b->z, 10);
  EXPECT_EQ(a->x, oldA.x);
  EXPECT_EQ(b->y, oldB.y);

  // The vertex b is already selected, so SE_MAY_UNSELECT takes it out again and leaves a as the
  // single selected vertex for the refusals below.
  seInsertVertexIntoSelectedVertices(b, SE_MAY_UNSELECT | SE_NO_DRAW);
  ewUpdateXYZFBar();
  QLineEdit* f = bar->edit(CEditWindowXYZFBar::FieldF);
  const QString before = f->text();
  f->setReadOnly(false);  // typed as if the field took text: a TIN vertex refuses a value
  type(f, "5");
  EXPECT_EQ(f->text(), before) << "the refused value leaves the old text";
  const QString zText = bar->edit(CEditWindowXYZFBar::FieldZ)->text();
  type(bar->edit(CEditWindowXYZFBar::FieldZ), "abc");
  EXPECT_EQ(a->z, 10) << "text that is no number is refused";
  EXPECT_EQ(bar->edit(CEditWindowXYZFBar::FieldZ)->text(), zText);

  // A command chosen while a field holds an edit runs once the edit is applied. The redraws the
  // edits above asked for come first: each one refills the bar.
  constexpr int kAbout = 37729;
  QLineEdit* z = bar->edit(CEditWindowXYZFBar::FieldZ);
  // The type helper merely sends focus events. Here the field needs the real keyboard focus, which
  // it can get once its window is active.
  app->frame()->activateWindow();
  z->setFocus();
  ASSERT_TRUE(processUntil([z] { return z->hasFocus(); }));
  settledPicture();
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  z->setText("30");
  double zWhenRun = 0;
  // The handler records z at the moment the command runs. The vertex still has z = 10 from the
  // earlier edit and the field holds an unapplied "30", so reading 30 shows that the edit was
  // applied first; 10 would mean the command overtook it. The value is checked without a further
  // wait, so the handler has to have run when triggerWhenAccepted returns.
  cmSetCommandHandler(kAbout, [&zWhenRun, a] { zWhenRun = a->z; });
  triggerWhenAccepted(kAbout);
  EXPECT_EQ(zWhenRun, 30);
}

// A refresh that comes while a field is being typed in (a redraw finishing, say) refills the other
// fields and leaves the typed text, which is applied when the field loses the focus.
TEST_F(SelectToolsProgramTest, ARefreshLeavesTheTextBeingTyped) {
  unlockVertices();
  auto* bar = dynamic_cast<CEditWindowXYZFBar*>(app->frame()->findChild<QWidget*>("XYZF Bar"));
  ASSERT_NE(bar, nullptr);
  chooseTool(kSelectVertices);
  vertexrec* a = tnGetActiveTin()->vertices.head->next;
  seInsertVertexIntoSelectedVertices(a, SE_NO_DRAW);
  // Lets pending redraws finish, so that the refreshes the test relies on are the ones it asks for
  // itself.
  settledPicture();
  ewUpdateXYZFBar();
  QLineEdit* x = bar->edit(CEditWindowXYZFBar::FieldX);
  QLineEdit* z = bar->edit(CEditWindowXYZFBar::FieldZ);
  ASSERT_EQ(x->text().toDouble(), a->x);
  QFocusEvent in(QEvent::FocusIn);
  QApplication::sendEvent(z, &in);
  z->setText("4");
  a->x = 20;  // moved meanwhile: the refresh shows it
  ewUpdateXYZFBar();
  EXPECT_EQ(z->text(), "4");
  EXPECT_EQ(x->text().toDouble(), 20);
  // The text changes once more after the refresh. Leaving the field must apply this last text, so
  // z becomes 42 and not the 4 that was there during the refresh.
  z->setText("42");
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(z, &out);
  EXPECT_EQ(a->z, 42);
}

// A selection that changes under a field the user only clicked into (a menu command leaves the
// focus there) is shown in it, and leaving the field applies nothing; text typed after that and
// refused brings back what the field held when it got the focus.
TEST_F(SelectToolsProgramTest, AFieldLeftUntouchedAppliesNothingWhenTheSelectionChanged) {
  unlockVertices();
  auto* bar = dynamic_cast<CEditWindowXYZFBar*>(app->frame()->findChild<QWidget*>("XYZF Bar"));
  ASSERT_NE(bar, nullptr);
  chooseTool(kSelectVertices);
  vertexrec* a = tnGetActiveTin()->vertices.head;
  vertexrec* b = a->next;
  // Makes the two z values differ by 1 whatever the file gave them, so the field has no common
  // value to show once both vertices are selected.
  b->z = a->z + 1.0;
  seInsertVertexIntoSelectedVertices(a, SE_NO_DRAW);
  ewUpdateXYZFBar();
  QLineEdit* z = bar->edit(CEditWindowXYZFBar::FieldZ);
  const QString atFocus = z->text();
  const double az = a->z, bz = b->z;
  // Both events are used for two rounds. That works because sendEvent delivers them synchronously
  // and leaves them to the caller.
  QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
  QApplication::sendEvent(z, &in);
  seInsertVertexIntoSelectedVertices(b, SE_NO_DRAW);
  ewUpdateXYZFBar();
  EXPECT_TRUE(z->text().isEmpty()) << "two differing values";
  QApplication::sendEvent(z, &out);
  EXPECT_TRUE(z->text().isEmpty()) << "leaving the field keeps what the selection shows";
  EXPECT_EQ(a->z, az);
  EXPECT_EQ(b->z, bz);

  // Back to a alone, so that the field again shows a's z when it gets the focus the second time.
  // Then b joins and the field goes empty before "abc" is typed. The refusal must bring back a's
  // z, not the empty text that was showing just before the typing.
  seInsertVertexIntoSelectedVertices(b, SE_MAY_UNSELECT | SE_NO_DRAW);
  ewUpdateXYZFBar();
  QApplication::sendEvent(z, &in);
  seInsertVertexIntoSelectedVertices(b, SE_NO_DRAW);
  ewUpdateXYZFBar();
  z->setText("abc");
  QApplication::sendEvent(z, &out);
  EXPECT_EQ(z->text(), atFocus) << "the refusal restores the text the field had at the focus";
  EXPECT_EQ(a->z, az);
}

// F shows six decimals, in exponent form where fixed decimals would hide the value; X, Y and Z show
// the digits their value needs; a field of differing values stays empty.
TEST_F(SelectToolsProgramTest, TheBarShowsFWithSixDecimals) {
  auto* bar = dynamic_cast<CEditWindowXYZFBar*>(app->frame()->findChild<QWidget*>("XYZF Bar"));
  ASSERT_NE(bar, nullptr);
  // The same value goes to F and X to set the two formats side by side. 12.3456789 is rounded to
  // 12.345679 in F but keeps its digits in X. 1e-8 would read 0.000000 with six fixed decimals, so
  // F changes to exponent form, with three exponent digits where glibc's printf would write e-08.
  // XYZF_MIXED is set for F alone, so X still shows 5.0 in the last row.
  const struct {
    double value;
    unsigned fFlags;
    const char *f, *x;
  } cases[] = {
      {2.0, kFieldEdit, "2.000000", "2.0"},
      {12.3456789, kFieldEdit, "12.345679", "12.3456789"},
      {1e-8, kFieldEdit, "1.000000e-008", "1.0e-008"},
      {-0.25, kFieldReadOnly, "-0.250000", "-0.25"},
      {5.0, kFieldEdit | XYZF_MIXED, "", "5.0"},
  };
  for (const auto& c : cases) {
    XYZFInfo info;
    info.x = info.f = c.value;
    info.xFlags = kFieldEdit;
    info.fFlags = c.fFlags;
    // The values go straight to the bar, without any selected vertex, so the formatting is tested
    // apart from where the values come from.
    bar->OnRefresh(info);
    EXPECT_EQ(bar->edit(CEditWindowXYZFBar::FieldF)->text().toStdString(), c.f) << c.value;
    EXPECT_EQ(bar->edit(CEditWindowXYZFBar::FieldX)->text().toStdString(), c.x) << c.value;
  }
}

TEST_F(SelectToolsProgramTest, ABarFieldShowsItsValueWithinTheRangeItIsGiven) {
  auto* bar = dynamic_cast<CEditWindowXYZFBar*>(app->frame()->findChild<QWidget*>("XYZF Bar"));
  ASSERT_NE(bar, nullptr);
  // In order: a range given with its field's flag holds the shown value inside it; the next
  // refresh without the flag shows the value as it is, whatever range an earlier one gave.
  const struct {
    // The last row carries the same 0 to 10 range as the first and differs in the missing
    // XYZF_RANGED alone: 12.5 shows as 10.0 with the flag and as 12.5 without it.
    double value, min, max;
    unsigned extra;
    const char* x;
  } cases[] = {
      {12.5, 0.0, 10.0, XYZF_RANGED, "10.0"},
      {-3.0, 0.0, 10.0, XYZF_RANGED, "0.0"},
      {4.0, 0.0, 10.0, XYZF_RANGED, "4.0"},
      {12.5, 0.0, 10.0, 0, "12.5"},
  };
  for (const auto& c : cases) {
    XYZFInfo info;
    info.x = c.value;
    info.xMin = c.min, info.xMax = c.max;
    info.xFlags = kFieldEdit | c.extra;
    bar->OnRefresh(info);
    EXPECT_EQ(bar->edit(CEditWindowXYZFBar::FieldX)->text().toStdString(), c.x) << c.value << " " << c.extra;
  }
}

// A drag pushes its live location as whole numbers, cut toward zero; the refresh at its end shows
// the exact values.
TEST_F(SelectToolsProgramTest, ALiveLocationShowsWholeNumbersCutTowardZero) {
  auto* bar = dynamic_cast<CEditWindowXYZFBar*>(app->frame()->findChild<QWidget*>("XYZF Bar"));
  ASSERT_NE(bar, nullptr);
  // The negative values tell cutting from rounding down: -12.9 has to give -12 where rounding down
  // gives -13, and -0.5 has to give 0 without a minus sign where rounding down gives -1.
  ewSetXYZFBarXYZ(12.9, -12.9, -0.5);
  ewSetXYZFBarF(7.99);
  EXPECT_EQ(bar->edit(CEditWindowXYZFBar::FieldX)->text().toStdString(), "12");
  EXPECT_EQ(bar->edit(CEditWindowXYZFBar::FieldY)->text().toStdString(), "-12");
  EXPECT_EQ(bar->edit(CEditWindowXYZFBar::FieldZ)->text().toStdString(), "0");
  EXPECT_EQ(bar->edit(CEditWindowXYZFBar::FieldF)->text().toStdString(), "7");
}

// The polygon is drawn while the command tracks it: its clicks and the Return that ends it are
// queued once the tracking holds the mouse.
TEST_F(SelectToolsProgramTest, SelectWithPolyTakesTheToolsKindOrWarns) {
  // The polygon is a square of 20 x 20 pixels around the first vertex, small enough that this
  // vertex is the one it takes.
  const vertexrec* inside = tnGetActiveTin()->vertices.head;
  const QPoint centre = onScreen(inside->x, inside->y, inside->z);
  const std::vector<QPoint> corners{centre + QPoint(-10, -10), centre + QPoint(10, -10), centre + QPoint(10, 10),
                                    centre + QPoint(-10, 10)};
  auto drawPolygon = [this, &corners] {
    // The poll is started before the command, because the command does its tracking while it runs
    // and the timer has to fire during that time. The surface holding the mouse grab is the sign
    // that tracking has begun.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [this, poll, &corners] {
      if (QWidget::mouseGrabber() != &surface()) return;
      // Stopping the timer first keeps the next tick from posting the polygon a second time.
      // Deletion is deferred because this code runs inside the timer's own signal.
      poll->stop();
      poll->deleteLater();
      for (QPoint corner : corners) {
        post(QEvent::MouseMove, corner, Qt::NoButton);
        leftGesture(corner, corner);
      }
      QCoreApplication::postEvent(&surface(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    });
    poll->start(20);
    triggerWhenAccepted(kSelectWithPoly);
  };
  unlockVertices();
  chooseTool(kSelectVertices);
  drawPolygon();
  ASSERT_TRUE(processUntil([] { return seSelectedVertices().size() == 1; }));
  EXPECT_EQ(seSelectedVertices().front(), inside);

  seUnselectAll(true);
  // The vertices were unselected above, so an empty selection at the end shows that the refused
  // command took nothing. This tool has no kind of object for a polygon to select.
  chooseTool(kCreateVertices);
  std::string text;
  acceptNextBox(text);
  drawPolygon();
  ASSERT_TRUE(processUntil([&text] { return !text.empty(); }));
  EXPECT_EQ(text, "Polygon selection for this tool is not available.");
  EXPECT_TRUE(seSelectedVertices().empty());
}

TEST_F(SelectToolsProgramTest, CreateVerticesAddsAVertexOnceAtOnePlace) {
  tinrec* tin = tinNamed("lattice");
  tnSetActiveTin(tin);
  chooseTool(kCreateVertices);
  leftGesture(onScreen(25, 25, 0), onScreen(25, 25, 0));
  // Nine lattice vertices and the new one at the middle of a cell.
  ASSERT_TRUE(processUntil([tin] { return tin->vertices.count == 10; }));
  EXPECT_EQ(seSelectedVertices().size(), 1u) << "the new vertex is the selection";

  std::string error;
  acceptNextBox(error);
  // The same model point gives the same pixel and so the same location. The count stays at 10
  // after the error has been answered.
  leftGesture(onScreen(25, 25, 0), onScreen(25, 25, 0));
  ASSERT_TRUE(processUntil([&error] { return !error.empty(); }));
  EXPECT_EQ(error, "error: vertex already exists at that location.");
  EXPECT_EQ(tin->vertices.count, 10);
}

TEST_F(SelectToolsProgramTest, CreateScatterPointsTwiceAtOneSpotAddsOnePoint) {
  chooseTool(kCreateScatterPoints);
  const QPoint at = onScreen(25, 25, 0);
  leftGesture(at, at);
  // There is no scatter set until the first click makes one, so head is tested before its points
  // are read.
  ASSERT_TRUE(processUntil([] { return scGet2DScatterList().head && scGet2DScatterList().head->points.count == 1; }));
  std::string warning;
  acceptNextBox(warning);
  leftGesture(at, at);
  ASSERT_TRUE(processUntil([&warning] { return !warning.empty(); }));
  EXPECT_EQ(warning, "Point already exists at that location.");
  EXPECT_EQ(scGet2DScatterList().head->points.count, 1);
  EXPECT_EQ(scGet2DScatterList().head->points.scalars.count(), 1) << "the new set got its \"data\" dataset";
}

TEST_F(SelectToolsProgramTest, ARightClickOpensThePopUpOfWhatIsUnderTheCursor) {
  chooseTool(kSelectVertices);
  EXPECT_EQ(secondItemOfPopupAfter([this] { rightClick(onScreen(25, 25, 25)); }), "Paste Text") << "536 \"Nothing\"";

  chooseTool(kSelectTins);
  settle();  // the markers are drawn, with the TINs' centres
  tinrec* lattice = tinNamed("lattice");
  tinrec* right = tinNamed("right");
  const QPoint latticeCentre = onScreen(lattice->centroid.x, lattice->centroid.y, lattice->centroid.z);
  // No left click came before: the right click itself selects the TIN whose marker it hits, which
  // the flag check after it confirms.
  EXPECT_EQ(secondItemOfPopupAfter([&] { rightClick(latticeCentre); }), "Duplicate...") << "537: one TIN";
  EXPECT_TRUE(lattice->flags & TIN_SELECTED);
  const QPoint rightCentre = onScreen(right->centroid.x, right->centroid.y, right->centroid.z);
  // The Shift click adds the second TIN and keeps the first, so the next right click finds two
  // selected. The menus for one and for two TINs are told apart by their second item alone,
  // "Duplicate..." against "Duplicate ....", so the spacing and the number of dots count.
  QCoreApplication::postEvent(&surface(),
                              new QMouseEvent(QEvent::MouseButtonPress, rightCentre, surface().mapToGlobal(rightCentre),
                                              Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier));
  QCoreApplication::postEvent(
      &surface(), new QMouseEvent(QEvent::MouseButtonRelease, rightCentre, surface().mapToGlobal(rightCentre),
                                  Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier));
  ASSERT_TRUE(processUntil([right] { return (right->flags & TIN_SELECTED) != 0; }));
  EXPECT_EQ(secondItemOfPopupAfter([&] { rightClick(rightCentre); }), "Duplicate ....") << "546: two TINs";
}

// Pan and Rotate take a right click themselves, and it does nothing: no pop-up comes up.
TEST_F(SelectToolsProgramTest, ARightClickWithPanOrRotateOpensNoPopUp) {
  const QPoint at = onScreen(25, 25, 25);
  for (int tool : {kToolPan, kToolRotate}) {
    chooseTool(tool);
    rightClick(at);
    // Queued behind the click: a pop-up it opened is up by then, shown or running its own loop.
    bool handled = false, popup = false;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
          handled = true;
          if (QWidget* menu = QApplication::activePopupWidget()) popup = true, menu->close();
        },
        Qt::QueuedConnection);
    // That no pop-up appears cannot be waited for directly. The queued call marks the point by
    // which the click has been delivered, and after that the absence can be checked.
    ASSERT_TRUE(processUntil([&handled] { return handled; }));
    EXPECT_FALSE(popup) << "tool " << tool;
  }
}

TEST_F(SelectToolsProgramTest, ANewVertexLeavesNoDataSetShorterThanTheVertices) {
  tinrec* tin = tinNamed("lattice");
  tnSetActiveTin(tin);
  // Adds a second dataset beside the elevations. With a single one there would be nothing to
  // delete and the question would have no cause.
  vrBuildFuncFromScalars(tin->vertices, "extra", 0, tin->treeItem);
  ASSERT_EQ(tin->vertices.scalars.count(), 2);
  chooseTool(kCreateVertices);
  std::string question;
  acceptNextBox(question);
  leftGesture(onScreen(25, 25, 0), onScreen(25, 25, 0));
  ASSERT_TRUE(processUntil([tin] { return tin->vertices.count == 10; }));
  EXPECT_EQ(question, "Inserting new vertex will delete all data sets.");
  ASSERT_EQ(tin->vertices.scalars.count(), 1) << "only the elevation dataset is left";
  // The remaining dataset has grown with the vertices, one value for each of the ten. A count of 9
  // would mean that the new vertex has no value.
  EXPECT_EQ(tin->vertices.scalars.head()->GetNumValues(), 10);
}

TEST_F(SelectToolsProgramTest, SwapEdgesAndContourLabelsActOnTheActiveTin) {
  tinrec* lattice = tinNamed("lattice");
  // Triangulates if the TIN has no triangles yet. The 2 x 2 cells of the lattice give two
  // triangles each, hence 8.
  if (!lattice->triangles.head) trTriangulateTinVertices(lattice->vertices, lattice->triangles);
  ASSERT_EQ(lattice->triangles.count, 8);
  tnSetActiveTin(lattice);
  // The diagonal of the lower left cell, whichever way it runs, passes through (25, 25).
  auto diagonalFromOrigin = [lattice] {
    for (const vertexrec* v = lattice->vertices.head; v; v = v->next)
      if (v->x == 50 && v->y == 50) return trTriangleWithEdge(lattice->vertices.head, v) != nullptr;
    return false;
  };
  const bool before = diagonalFromOrigin();
  chooseTool(kSwapEdges);
  leftGesture(onScreen(25, 25, 0), onScreen(25, 25, 0));
  ASSERT_TRUE(processUntil([&] { return diagonalFromOrigin() != before; }));
  EXPECT_EQ(lattice->triangles.count, 8);

  settle();
  chooseTool(kContourLabels);
  // Emptied first, so that labels found afterwards can only come from the click.
  lattice->contourLabels.reset();
  leftGesture(onScreen(30, 20, 0), onScreen(30, 20, 0));
  EXPECT_TRUE(processUntil([lattice] { return lattice->contourLabels != nullptr; }));
}

TEST_F(SelectToolsProgramTest, AControlDragWithSelectTrianglesTakesTheTrianglesItsLineCrosses) {
  tinrec* lattice = tinNamed("lattice");
  if (!lattice->triangles.head) trTriangulateTinVertices(lattice->vertices, lattice->triangles);
  tnSetActiveTin(lattice);
  settle();
  chooseTool(kSelectTriangles);
  // The line crosses the diagonal of the lower left cell, whichever way it runs; no triangle lies in
  // the box of the same corners, so a box would take none.
  leftGesture(onScreen(10, 30, 0), onScreen(40, 20, 0), Qt::ControlModifier);
  // At x = 25 the line has dropped from y = 30 by 15 / 3 to y = 25, the centre of the cell. Both
  // possible diagonals pass through that point, so the test does not depend on how the cell was
  // split.
  EXPECT_TRUE(processUntil([] { return !seSelectedTriangles().empty(); }));
}

// The gestures are queued before the tool runs, as fast input would be: none of them may be lost
// between telling the click from a drag and reading the further picks.
TEST_F(SelectToolsProgramTest, CreateTrianglesJoinsThreePickedOrBoxedVertices) {
  tinrec* lattice = tinNamed("lattice");
  tinrec* right = tinNamed("right");
  // Both TINs have to start without triangles, because the counts of 1 below are taken as proof of
  // what the tool made.
  ASSERT_EQ(lattice->triangles.count, 0);
  ASSERT_EQ(right->triangles.count, 0);
  tnSetActiveTin(lattice);
  chooseTool(kCreateTriangles);
  // The tool may wait in a loop of its own for a further pick. The timer puts a limit of 30
  // seconds on that, so a lost event makes the test fail instead of hang.
  QTimer deadline;
  endToolLoopsAfter(deadline, std::chrono::seconds(30));

  // Escape after one pick drops it; Backspace takes the last pick back.
  leftGesture(onScreen(0, 50, 0), onScreen(0, 50, 0));
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
    QCoreApplication::postEvent(&surface(), new QKeyEvent(type, Qt::Key_Escape, Qt::NoModifier));
  // The picks that should survive are (0, 0), (50, 0) and (50, 50). If Escape were lost, (0, 50),
  // (0, 0) and (100, 100) would already make a triangle; if Backspace were lost, (0, 0), (100,
  // 100) and (50, 0) would. Either way the corner check below fails.
  leftGesture(onScreen(0, 0, 0), onScreen(0, 0, 0));
  leftGesture(onScreen(100, 100, 0), onScreen(100, 100, 0));
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
    QCoreApplication::postEvent(&surface(), new QKeyEvent(type, Qt::Key_Backspace, Qt::NoModifier));
  leftGesture(onScreen(50, 0, 0), onScreen(50, 0, 0));
  leftGesture(onScreen(50, 50, 0), onScreen(50, 50, 0));
  ASSERT_TRUE(processUntil([lattice] { return lattice->triangles.count == 1; }));
  // A set compares the corners without regard to the order in which the triangle stores them.
  std::set<std::pair<double, double>> corners;
  for (const vertexrec* v : lattice->triangles.head->corner) corners.insert({v->x, v->y});
  EXPECT_EQ(corners, (std::set<std::pair<double, double>>{{0, 0}, {50, 0}, {50, 50}}));

  // A box around exactly three vertices joins them.
  settle();
  tnSetActiveTin(right);
  // The box spans 190 to 310 in x and -10 to 110 in y, a margin of 10 around the three vertices of
  // the right TIN. The lattice ends at x = 100 and stays outside.
  leftGesture(onScreen(190, 110, 0), onScreen(310, -10, 0));
  ASSERT_TRUE(processUntil([right] { return right->triangles.count == 1; }));
  settle();
  EXPECT_EQ(lattice->triangles.count, 1);
}

TEST_F(SelectToolsProgramTest, TheStatusBarReadsTheTinUnderTheCursor) {
  tinrec* lattice = tinNamed("lattice");
  if (!lattice->triangles.head) trTriangulateTinVertices(lattice->vertices, lattice->triangles);
  tnSetActiveTin(lattice);
  tnSetCurrentModule(MODULE_TIN);
  chooseTool(kSelectVertices);
  CMainGraphicsWindow* window = app->frame()->graphicsWindow();
  post(QEvent::MouseMove, onScreen(30, 10, 0), Qt::NoButton);
  EXPECT_TRUE(processUntil([window] { return window->paneText(2).startsWith("Z: 30"); })) << "z = x on the lattice";
  EXPECT_TRUE(window->paneText(3).startsWith("F: "));
  // The point (150, 150) lies beyond the lattice, which ends at 100, and left of the other TIN,
  // which starts at 200.
  post(QEvent::MouseMove, onScreen(150, 150, 0), Qt::NoButton);
  EXPECT_TRUE(processUntil([window] { return window->paneText(2) == "Z: ?  "; })) << "no triangle there";
  EXPECT_TRUE(window->paneText(0).startsWith("X: "));

  // The same pixel again reads nothing; the view tools read nothing at all.
  const QPoint over = onScreen(30, 10, 0);
  post(QEvent::MouseMove, over, Qt::NoButton);
  ASSERT_TRUE(processUntil([window] { return window->paneText(2).startsWith("Z: 30"); }));
  post(QEvent::MouseMove, over, Qt::NoButton);
  EXPECT_TRUE(processUntil([window] { return window->paneText(2) == "Z: ?  "; })) << "a repeated pixel";
  EXPECT_EQ(window->paneText(0), "X: ?  ");
  EXPECT_EQ(window->paneText(3), "F: ?");
  // The first move of each round goes to a pixel other than the last one, so the panes fill again
  // and their later emptying is seen to be a change. The move made with the view tool goes to
  // another pixel too, since x is 20 or 40 there and 30 here, so the emptying comes from the tool
  // and not from a repeated pixel.
  for (const auto& [tool, x] : {std::pair{kToolPan, 20}, std::pair{kToolRotate, 40}}) {
    post(QEvent::MouseMove, onScreen(x, 10, 0), Qt::NoButton);
    ASSERT_TRUE(processUntil([window] { return window->paneText(0) != "X: ?  "; })) << tool;
    chooseTool(tool);
    post(QEvent::MouseMove, over, Qt::NoButton);
    EXPECT_TRUE(processUntil([window] { return window->paneText(0) == "X: ?  "; })) << tool;
    EXPECT_EQ(window->paneText(2), "Z: ?  ") << tool;
    // Goes back to a tool that reads the cursor, which the first move of the next round needs to
    // fill the panes.
    chooseTool(kSelectVertices);
  }
}

TEST_F(SelectToolsProgramTest, PropertiesEditsTheLabelAndFixedFlagOfOneScatterPoint) {
  chooseTool(kCreateScatterPoints);
  const QPoint at = onScreen(25, 25, 0);
  leftGesture(at, at);
  ASSERT_TRUE(processUntil([] { return scGet2DScatterList().head && scGet2DScatterList().head->points.count == 1; }));
  vertexrec* point = scGet2DScatterList().head->points.head;
  tnSetCurrentTool(kSelectScatterPoints);
  // Drops any selection left from creating the point, so that the command meets the empty
  // selection it has to warn about.
  seClearSelectedVertices(true);
  std::string warning;
  acceptNextBox(warning);
  settle();
  ASSERT_TRUE(processUntil([this] { return command(kSelectToolsProgramProperties)->isEnabled(); }));
  triggerWhenAccepted(kSelectToolsProgramProperties);
  ASSERT_TRUE(processUntil([&warning] { return !warning.empty(); }));
  EXPECT_EQ(warning, "You must first select a scatter point in order to change its attributes.");

  seInsertVertexIntoSelectedVertices(point, SE_NO_DRAW);
  int rows = 0;
  bool firstColumnsLocked = false;
  whenModal([&](QWidget* modal) {
    auto* dialog = dynamic_cast<CDlgTable*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Properties");
    EXPECT_EQ(dialog->Grid()->GetItemText(0, 2), "Label");
    EAttTable& table = *dialog->GetWorkingTable();
    // Grid and table count rows differently: row 0 of the grid holds the titles, such as "Label",
    // and its row 1 shows the first record, which is row 0 of the table. The results are stored
    // here and checked after the dialog has closed.
    rows = table.GetNumRows();
    firstColumnsLocked =
        (dialog->Grid()->GetItemState(1, 0) & CELL_READONLY) && (dialog->Grid()->GetItemState(1, 1) & CELL_READONLY);
    // The edits go to the dialog's working table. They reach the point when the dialog is
    // accepted, which is why the test waits for the name after triggering the command.
    table.SetStringValueByName(0, "Label", "pilot");
    table.SetIntValueByName(0, "Fixed Pilot Point", 1);
    static_cast<QDialog*>(dialog)->accept();
  });
  triggerWhenAccepted(kSelectToolsProgramProperties);
  ASSERT_TRUE(processUntil([point] { return point->name == "pilot"; }));
  EXPECT_EQ(rows, 1);
  EXPECT_TRUE(firstColumnsLocked);
  EXPECT_TRUE(point->flags & VERTEX_FIXED);
  EXPECT_TRUE(seSelectedVertices().empty()) << "the selection is cleared after OK";
}

TEST_F(SelectToolsProgramTest, ConfirmZOffersTheInterpolatedZAndCancelAddsNothing) {
  tinrec* lattice = tinNamed("lattice");
  if (!lattice->triangles.head) trTriangulateTinVertices(lattice->vertices, lattice->triangles);
  tnSetActiveTin(lattice);
  // The preference belongs to the program and not to this test, so it is switched off again as
  // soon as the dialog has been seen.
  prefsrec().tins.confirmZ = true;
  chooseTool(kCreateVertices);
  settle();
  const QImage before = surface().grabPicture();
  const QPoint at = onScreen(30, 10, 0);
  QString title, offered;
  bool marked = false;
  // The mark exists just while the dialog is open, so the picture has to be taken in here, before
  // reject() answers as Cancel does. The title also serves as the sign that the dialog came up, as
  // the wait below looks for it.
  whenModal([&](QWidget* modal) {
    title = modal->windowTitle();
    if (auto* edit = modal->findChild<QLineEdit*>()) offered = edit->text();
    marked = coloursChangedAt(before, surface().grabPicture(), at);
    static_cast<QDialog*>(modal)->reject();
  });
  leftGesture(at, at);
  ASSERT_TRUE(processUntil([&title] { return !title.isEmpty(); }));
  prefsrec().tins.confirmZ = false;
  EXPECT_EQ(title, "Confirm Z Value");
  // The click at (30, 10) lies on the lattice, where z = x, so interpolation gives 30.
  EXPECT_EQ(offered.toDouble(), 30) << "the plane of the triangle there, not the default z";
  EXPECT_TRUE(marked) << "the new vertex's place is marked while its z is asked for";
  settle();
  // Settling comes first, so a vertex added in spite of Cancel would be counted, and the redraw
  // that removes the mark is done before the pictures are compared.
  EXPECT_EQ(lattice->vertices.count, 9);
  EXPECT_FALSE(coloursChangedAt(before, surface().grabPicture(), at)) << "Cancel takes the mark off";
}

}  // namespace
