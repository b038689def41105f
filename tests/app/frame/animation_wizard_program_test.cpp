// The animation wizard in the running program: Display > Animate... opens it for the current module,
// its pages follow the chosen kinds of animation, the Views page edits the key views on its time
// line, and Finish records the film and plays it.
#include <QAbstractButton>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTemporaryDir>

#include "RunningProgramFixture.h"
#include "app/animation/ui/DataSetTimeLine.h"
#include "app/animation/ui/PageAnimateCamera.h"
#include "app/animation/ui/SheetAnimate.h"
#include "app/animation/ui/TimeLineCtrlAnim.h"
#include "core/view/ViewRecord.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "geom/animation/AnimationOpts.h"
#include "plots/animation/AnimationState.h"
#include "support/SquareMesh.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/StaticFileName.h"
#include "wingui/output/AviReader.h"
#include "wingui/output/FilmLoop.h"
#include "wingui/output/ui/FilmPlayerWindow.h"

namespace {

// Drives the wizard through its own buttons, boxes and fields in a started program and checks what
// they change. A test prepares data, opens the sheet, moves between pages with PressNext and
// PressBack, and reads the active page, the time line or the options being edited. The open sheet
// is shared through the global flAnimationWizard, and Finish leaves its choices in
// flFilmLoopOptions, so both must be reset before the next test. The data set time line is checked
// without the wizard, from a picture computed for a given canvas size. A step that raises a
// message box needs its answer arranged beforehand.
constexpr int kAnimate = 37822;
enum {
  IDC_DATA_SET = 2731, IDC_PARTICLES = 2712, IDC_XSECTS = 2713, IDC_FLOW_TRACE = 2715, IDC_MOVING_VIEW = 2597,
  IDC_FRAMES_PER_SECOND = 3075, IDC_FILE_NAME = 2734, IDC_BEGIN_TIME = 35, IDC_FRAME_COUNT = 2763,
  IDC_VIEW_GRID = 2765,
};

class AnimationWizardTest : public RunningProgramFixture {
 protected:
  // The wizard, the film loop and its options are globals that outlive a test. A test may end with
  // the wizard still open, as the Views page test does, so it is cancelled here and the loop waits
  // until the pointer is null before the player and the film are dropped. The base class comes
  // last because the wait needs the running program.
  void TearDown() override {
    if (flAnimationWizard) cancel(flAnimationWizard);
    processUntil([] { return flAnimationWizard == nullptr; });
    if (QMdiSubWindow* player = drFilmPlayerSubWindow()) player->close();
    drCloseFilmLoop();
    flFilmLoopOptions = EAnimationOpts();
    flResetAnimationState();
    RunningProgramFixture::TearDown();
  }
  // Display > Animate... in the module; the wizard once it shows.
  CSheetAnimate* openWizard(int moduleKind) {
    // The sheet may show some time after the command, hence the wait. If it never comes up the
    // result can be null, so callers check it before use.
    runInModule(moduleKind, kAnimate);
    EXPECT_TRUE(processUntil([] { return flAnimationWizard && flAnimationWizard->isVisible(); }));
    return flAnimationWizard;
  }
  static void cancel(CSheetAnimate* sheet) { dynamic_cast<QAbstractButton*>(kitDialogItem(sheet, IDC_KIT_CANCEL))->click(); }
  // Searches the active page alone: an id is found while its page is showing, and a control has to
  // be looked up again after a page change.
  static QWidget* item(CSheetAnimate* sheet, int id) {
    return kitDialogItem(reinterpret_cast<QWidget*>(sheet->GetActivePage()), id);
  }
  static QAbstractButton* box(CSheetAnimate* sheet, int id) { return dynamic_cast<QAbstractButton*>(item(sheet, id)); }
  // Folds the enabled state of the three buttons into one mask, so a single comparison also
  // catches a button that is enabled but should not be. With Back and Finish enabled and Next
  // disabled the result is WIZARD_BACK | WIZARD_FINISH.
  static unsigned buttons(CSheetAnimate* sheet) {
    unsigned enabled = 0;
    const std::pair<int, unsigned> all[] = {{IDC_WIZARD_BACK, WIZARD_BACK}, {IDC_WIZARD_NEXT, WIZARD_NEXT},
                                            {IDC_WIZARD_FINISH, WIZARD_FINISH}};
    for (const auto& [id, bit] : all)
      if (kitDialogItem(sheet, id)->isEnabled()) enabled |= bit;
    return enabled;
  }
  // Only "Moving view" ticked, then Next: the Views page.
  CPageAnimateCamera* openViewsPage(const std::string& film = {}) {
    CSheetAnimate* sheet = openWizard(MK_GRID2D);
    if (!sheet) return nullptr;
    // The file name field is on the options page, so it has to be filled before PressNext changes
    // the active page.
    if (!film.empty()) dynamic_cast<CStaticFileName*>(item(sheet, IDC_FILE_NAME))->SetFileName(film);
    // A click toggles a box, so those already clear are left alone; which ones start ticked
    // depends on the module and its data.
    for (int id : {IDC_DATA_SET, IDC_PARTICLES, IDC_XSECTS, IDC_FLOW_TRACE})
      if (box(sheet, id)->isChecked()) box(sheet, id)->click();
    box(sheet, IDC_MOVING_VIEW)->click();
    sheet->PressNext();
    EXPECT_EQ(sheet->GetActiveIndex(), ANIMATE_VIEWS);
    EXPECT_EQ(buttons(sheet), WIZARD_BACK | WIZARD_FINISH);
    return sheet->CameraPage();
  }
  // Aims three pixels below the first corner of the marker's triangle instead of at the corner
  // itself. A frame outside the time line fails the expectation, but the helper still returns a
  // point.
  static QPoint markerPoint(CTimeLineCtrl& line, int frame) {
    QPoint at;
    EXPECT_TRUE(line.TimeToPoint(frame, at));
    return line.MarkerTriangle(at)[0] + QPoint(0, 3);
  }
  // Follows Qt's convention for mouse events: a move names no button of its own but reports the
  // left one as held, and a release reports none held. sendEvent runs the handler before it
  // returns, so callers can check the result at once.
  static void mouse(QWidget& target, QEvent::Type type, QPoint at) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target.mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &event);
  }
  // Both coordinates of the release point are negative, which puts it left of and above the
  // control whatever its size.
  static void dragOff(CTimeLineCtrl& line, int frame) {
    const QPoint at = markerPoint(line, frame), outside(-30, -30);
    mouse(line, QEvent::MouseButtonPress, at);
    mouse(line, QEvent::MouseMove, outside);
    mouse(line, QEvent::MouseButtonRelease, outside);
  }
  // The next message box is answered and its text kept; only for a step that shows one.
  static std::vector<std::string>& answerMessages() {
    // The handler runs after this function has returned, so the texts need storage that lives on.
    // Callers get a reference to the same vector, which fills when the box appears and is emptied
    // by the next call.
    static std::vector<std::string> texts;
    texts.clear();
    whenModal([](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        texts.push_back(box->text().toStdString());
        box->accept();
      }
    });
    return texts;
  }
};

TEST_F(AnimationWizardTest, ATransientMeshDataSetLeadsToTheDataSetsPage) {
  start({"zelt"});
  makeSquare2DMesh(0.0, 20.0);
  meshrec& mesh = me2DMesh();
  EDataSetList::ScalarSteps steps;
  steps.name = "Head";
  steps.times = {0, 10, 20};
  steps.values.assign(3, std::vector<float>(4, 1.0f));
  functionrec* head = mesh.nodes.scalarDataSets.NewScalarDataSet(MK_MESH2D, steps, nullptr, nullptr);
  ASSERT_NE(head, nullptr);
  mesh.nodes.scalarDataSets.SetActive(head);
  CSheetAnimate* sheet = openWizard(MK_MESH2D);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->windowTitle(), "Animation Wizard");
  // With a transient mesh data set and no particles, sections or flow trace to show, two of the
  // five kinds can be chosen.
  const std::pair<int, bool> enabled[] = {{IDC_DATA_SET, true}, {IDC_PARTICLES, false}, {IDC_XSECTS, false},
                                          {IDC_FLOW_TRACE, false}, {IDC_MOVING_VIEW, true}};
  for (const auto& [id, on] : enabled) EXPECT_EQ(box(sheet, id)->isEnabled(), on) << id;
  EXPECT_TRUE(box(sheet, IDC_DATA_SET)->isChecked());
  EXPECT_EQ(buttons(sheet), WIZARD_NEXT);

  // Events are processed before the comparison so that a second wizard would have had the chance
  // to replace the pointer.
  command(kAnimate)->trigger();
  QApplication::processEvents();
  EXPECT_EQ(flAnimationWizard, sheet) << "a second Animate is ignored while the wizard is open";

  sheet->PressNext();
  EXPECT_EQ(sheet->GetActiveIndex(), ANIMATE_DATA_SETS);
  EXPECT_EQ(buttons(sheet), WIZARD_BACK | WIZARD_FINISH);
  auto* begin = dynamic_cast<CEditZELTFloat*>(item(sheet, IDC_BEGIN_TIME));
  begin->setText("-5");
  // Setting text from code does not count as finishing an edit, so the signal that starts the
  // range check is sent by hand.
  emit begin->editingFinished();
  EXPECT_EQ(begin->GetDouble(), 0.0) << "a begin time before the first step is put back to it";

  sheet->PressBack();
  EXPECT_EQ(sheet->GetActiveIndex(), ANIMATE_OPTIONS);
  EXPECT_EQ(buttons(sheet), WIZARD_NEXT);
  cancel(sheet);
  EXPECT_TRUE(processUntil([] { return flAnimationWizard == nullptr; })) << "Cancel closes it";
  EXPECT_TRUE(flFilmLoopOptions.keyViews.empty()) << "and changes nothing";
}

TEST_F(AnimationWizardTest, TheDataSetsTimeLineMarksEveryStepAndTheFilmsRange) {
  start({"zelt"});
  makeSquare2DMesh(0.0, 20.0);
  EDataSetList::ScalarSteps steps;
  steps.name = "Head";
  steps.times = {0, 10, 20};
  steps.values.assign(3, std::vector<float>(4, 1.0f));
  EAnimationOpts o;
  o.scalarDataSet = me2DMesh().nodes.scalarDataSets.NewScalarDataSet(MK_MESH2D, steps, nullptr, nullptr);
  ASSERT_NE(o.scalarDataSet, nullptr);
  o.beginTime = 5;
  o.endTime = 15;
  // A 200 x 30 canvas: margin 10, usable width 180, middle row 15, ticks from a third, mid ticks from 0.4.
  flTimeLinePicture picture;
  ASSERT_TRUE(fliDataSetTimeLinePicture(o, 200, 30, picture));
  // Times 0 to 20 map to x = 10 + 180 * t / 20, so the steps at 0, 10 and 20 fall on 10, 100 and
  // 190, and the mid ticks at 5 and 15 on 55 and 145.
  EXPECT_EQ(picture.baseLine, QLine(10, 15, 190, 15));
  EXPECT_EQ(picture.stepTicks, (std::vector<QLine>{{10, 20, 10, 10}, {100, 20, 100, 10}, {190, 20, 190, 10}}));
  EXPECT_EQ(picture.midTicks, (std::vector<QLine>{{55, 18, 55, 12}, {145, 18, 145, 12}}));
  // QRect counts pixels inclusively: columns 55 to 145 make a width of 91, rows 10 to 20 a height
  // of 11.
  EXPECT_EQ(picture.range, QRect(55, 10, 91, 11));
  EXPECT_TRUE(fliTimeRangeRect(15, 5, 0, 20, 200, 30).isEmpty()) << "nothing for a range of no width";

  // With every step at time 4 the line has no time span to scale by, so the picture is refused
  // with a message.
  steps.times = {4, 4, 4};
  o.scalarDataSet = me2DMesh().nodes.scalarDataSets.NewScalarDataSet(MK_MESH2D, steps, nullptr, nullptr);
  std::vector<std::string>& messages = answerMessages();
  EXPECT_FALSE(fliDataSetTimeLinePicture(o, 200, 30, picture));
  EXPECT_EQ(messages, std::vector<std::string>{"There is no difference between your beginning time and ending time."});
}

TEST_F(AnimationWizardTest, NextKeepsTheOptionsPageWithNothingToAnimateOrNoFrameRate) {
  start({"zelt"});
  // An empty message list means that Next stays on the page silently.
  struct Case {
    bool movingView;
    int framesPerSecond;
    std::vector<std::string> messages;
  };
  const Case cases[] = {{false, 10, {}}, {true, 0, {"Frames per second must be at least 1."}}};
  for (const Case& c : cases) {
    CSheetAnimate* sheet = openWizard(MK_GRID2D);
    ASSERT_NE(sheet, nullptr);
    if (c.movingView) box(sheet, IDC_MOVING_VIEW)->click();
    dynamic_cast<CEditZELTInt*>(item(sheet, IDC_FRAMES_PER_SECOND))->SetInt(c.framesPerSecond);
    // A named vector keeps both branches of the choice below lvalues, so messages refers to the
    // live list. A temporary here would force a copy taken before the box appears, and it would
    // stay empty.
    static const std::vector<std::string> none;
    const std::vector<std::string>& messages = c.messages.empty() ? none : answerMessages();
    sheet->PressNext();
    EXPECT_EQ(sheet->GetActiveIndex(), ANIMATE_OPTIONS) << c.framesPerSecond;
    EXPECT_EQ(messages, c.messages);
    cancel(sheet);
    // Animate is ignored while a wizard is open, so the next case has to wait for this one to be
    // gone.
    ASSERT_TRUE(processUntil([] { return flAnimationWizard == nullptr; }));
  }
}

TEST_F(AnimationWizardTest, TheViewsPageAddsCopiesAndKeepsTheLastKeyView) {
  startAndShowGraphics();
  CPageAnimateCamera* page = openViewsPage();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(kitDialogItem(page, IDC_FRAME_COUNT)->isEnabled()) << "only the Views page sets the frame count";
  dynamic_cast<CEditZELTInt*>(kitDialogItem(page, IDC_FRAME_COUNT))->SetInt(10);
  CTimeLineCtrlAnim& line = *page->TimeLine();
  // A reference to the options being edited, so the later size checks see each change without
  // fetching the list again.
  const std::vector<ECameraView>& views = flAnimationWizard->Options().keyViews;
  ASSERT_EQ(views.size(), 1u) << "the current view at frame 0";
  EXPECT_EQ(line.GetMarkers(), std::vector<double>{0});
  QPoint end;
  EXPECT_TRUE(line.TimeToPoint(9, end) && !line.TimeToPoint(10, end)) << "ticks 0 .. 9";

  QPoint four, five;
  ASSERT_TRUE(line.TimeToPoint(4, four) && line.TimeToPoint(5, five));
  // Three quarters of the way from tick 4 to tick 5 shows that the new view goes to the nearest
  // frame, 5, and not down to 4.
  mouse(line, QEvent::MouseButtonDblClick, QPoint(four.x() + (five.x() - four.x()) * 3 / 4, four.y()));
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[1].frame, 5);
  // The views compare equal although their frames are 5 and 0, so equality covers the view and not
  // its frame.
  EXPECT_TRUE(views[1] == views[0]) << "a new view copies the last one";
  EXPECT_EQ(page->SelectedView(), 1);

  dragOff(line, 5);
  EXPECT_EQ(views.size(), 1u) << "a marker dragged off removes its view";
  // Arranged after the first drag, which shows no box; the handler is meant for the refusal that
  // follows.
  std::vector<std::string>& messages = answerMessages();
  dragOff(line, 0);
  EXPECT_EQ(messages, std::vector<std::string>{"There must be at least one view defined."});
  EXPECT_EQ(views.size(), 1u);
  EXPECT_EQ(line.GetMarkers(), std::vector<double>{0}) << "the only marker stays";
}

TEST_F(AnimationWizardTest, FinishRecordsTheMovingViewFilmAndPlaysIt) {
  CGraphicsWindow& graphics = startAndShowGraphics();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string film = folder.filePath("wizard.avi").toStdString();
  CPageAnimateCamera* page = openViewsPage(film);
  ASSERT_NE(page, nullptr);
  dynamic_cast<CEditZELTInt*>(kitDialogItem(page, IDC_FRAME_COUNT))->SetInt(12);
  CTimeLineCtrlAnim& line = *page->TimeLine();
  QPoint last;
  // Twelve frames are numbered 0 to 11, so the second key view goes on the last one.
  ASSERT_TRUE(line.TimeToPoint(11, last));
  mouse(line, QEvent::MouseButtonDblClick, last);
  ASSERT_EQ(page->SelectedView(), 1);
  const double bearing = maGetObliqueTheta() + 90;
  // The grid edits the selected key view, which is why the selection is checked first.
  dynamic_cast<CSpreadSheetZELT*>(kitDialogItem(page, IDC_VIEW_GRID))->SetItemText(0, 1, std::to_string(bearing));

  // Read before Finish, as the size the film is to be compared with.
  const int width = graphics.record().width, height = graphics.record().height;
  flAnimationWizard->PressFinish();
  EXPECT_TRUE(processUntil([] { return flAnimationWizard == nullptr; }));
  EXPECT_TRUE(processUntil([] { return drFilmPlayerSubWindow() && drFilmPlayerSubWindow()->isVisible(); }))
      << "the player window shows the film";
  ASSERT_EQ(flFilmLoopOptions.keyViews.size(), 2u);
  EXPECT_EQ(flFilmLoopOptions.keyViews[1].frame, 11);
  AviReader reader;
  ASSERT_TRUE(reader.open(film));
  EXPECT_EQ(reader.frameCount(), 12);
  EXPECT_DOUBLE_EQ(reader.framesPerSecond(), 10.0);
  // Film sizes are rounded up to a multiple of four: 801 becomes 804, while 800 stays.
  EXPECT_EQ(reader.width(), (width + 3) / 4 * 4);
  EXPECT_EQ(reader.height(), (height + 3) / 4 * 4);
  // to_string keeps six decimals, so the bearing read back is compared with a tolerance.
  EXPECT_NEAR(maGetObliqueTheta(), bearing, 1e-4) << "the last frame shows the edited key view";
}

}  // namespace
