#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <tuple>
#include <vector>

#include "platform/RecordingUserInterface.h"
#include "uikit/ToolBarResources.h"
#include "uikit/ui/BitmapButtonZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CanvasHost.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/DialogToolBar.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/FlyoutToolBar.h"
#include "uikit/ui/KitBitmaps.h"
#include "uikit/ui/KitNotices.h"
#include "uikit/ui/ListBoxZELT.h"
#include "uikit/ui/ListCtrlZELT.h"
#include "uikit/ui/SizingControlBarCFZELT.h"

namespace {

int kitControlsGuiArgc = 1;
char kitControlsGuiName[] = "zelt-test";
char* kitControlsGuiArgv[] = {kitControlsGuiName, nullptr};

class KitControlsGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!qApp) new QApplication(kitControlsGuiArgc, kitControlsGuiArgv);
  }
};

// A window that records the notices it hears.
class NoticeWindow : public QWidget, public KitNoticeReceiver {
 public:
  long OnKitNotice(KitNotice notice, int controlId, QWidget*, int value) override {
    heard.push_back({notice, controlId, value});
    return 7;
  }
  struct Heard {
    int notice, controlId, value;
    bool operator==(const Heard&) const = default;
  };
  std::vector<Heard> heard;
};

QImage solidImage(QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

TEST_F(KitControlsGuiTest, DisabledBitmapButtonWithoutItsPictureShowsTheNormalOneDithered) {
  kitAddBitmap(9001, solidImage({10, 10}, Qt::red));
  QWidget dialog;
  CBitmapButtonZELT button(21, &dialog);
  button.resize(40, 30);
  button.SetBitmaps(9001, 0, 0);
  const QRgb face = button.palette().color(QPalette::Button).rgb();
  // The picture is centred: its top-left pixel sits at (15, 10).
  QImage shown = button.grab().toImage();
  EXPECT_EQ(shown.pixel(15, 10), QColor(Qt::red).rgb());
  EXPECT_EQ(shown.pixel(16, 10), QColor(Qt::red).rgb());

  button.setEnabled(false);
  shown = button.grab().toImage();
  for (int y = 10; y < 20; ++y)
    for (int x = 15; x < 25; ++x)
      ASSERT_EQ(shown.pixel(x, y), (x - 15 + y - 10) % 2 ? face : QColor(Qt::red).rgb()) << x << "," << y;

  button.SetBitmaps(9002);  // no such bitmap: the bare edge
  shown = button.grab().toImage();
  EXPECT_NE(shown.pixel(16, 10), QColor(Qt::red).rgb());
}

// A dialog whose canvas paints itself black.
class BlackCanvasHost : public QWidget, public CanvasHost {
 public:
  void OnCanvasDraw(int, int width, int height, QPainter* painter, CCanvasWindowZELT*) override {
    painter->fillRect(0, 0, width, height, Qt::black);
  }
};

TEST_F(KitControlsGuiTest, ADisabledCanvasShowsItsPictureWithTheDisabledPatternOverIt) {
  BlackCanvasHost dialog;
  CCanvasWindowZELT canvas(31, &dialog);
  canvas.resize(8, 6);
  canvas.SetEdge(CANVAS_EDGE_NONE);  // the picture alone, with no frame over it
  const QRgb black = QColor(Qt::black).rgb();
  for (const bool enabled : {true, false}) {
    canvas.setEnabled(enabled);
    const QImage shown = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int changed = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) changed += shown.pixel(x, y) != black;
    // The pattern lightens every other pixel; the enabled canvas is the picture alone.
    EXPECT_EQ(changed, enabled ? 0 : 8 * 6 / 2) << enabled;
  }
}

// A bitmap shown in place of the dialog's drawing: centred on an axis given -1, at the place given, or
// stretched; taking it away lets the dialog draw again.
TEST_F(KitControlsGuiTest, ACanvasShowsItsBitmapWhereAskedInPlaceOfTheDialogsDrawing) {
  QImage red(40, 10, QImage::Format_RGB32);
  red.fill(Qt::red);
  kitAddBitmap(9301, red);
  BlackCanvasHost dialog;
  CCanvasWindowZELT canvas(33, &dialog);
  canvas.resize(100, 30);
  canvas.SetEdge(CANVAS_EDGE_NONE);
  canvas.SetBackgroundColor(Qt::white);
  const QRgb r = QColor(Qt::red).rgb(), w = QColor(Qt::white).rgb(), b = QColor(Qt::black).rgb();
  struct Case {
    const char* name;
    int bitmap;
    bool stretch;
    int x, y;
    std::vector<std::tuple<int, int, QRgb>> pixels;
  } cases[] = {
      {"centred", 9301, false, -1, -1, {{29, 15, w}, {30, 15, r}, {69, 15, r}, {70, 15, w}, {30, 9, w}, {30, 10, r}, {30, 19, r}, {30, 20, w}}},
      {"placed", 9301, false, 5, 0, {{4, 0, w}, {5, 0, r}, {44, 9, r}, {45, 0, w}, {5, 10, w}}},
      {"stretched", 9301, true, 5, 0, {{0, 0, r}, {99, 29, r}}},
      {"none", -1, false, -1, -1, {{50, 15, b}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(canvas.SetBitmap(c.bitmap, c.stretch, c.x, c.y), c.bitmap);
    const QImage shown = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const auto& [x, y, colour] : c.pixels) EXPECT_EQ(shown.pixel(x, y), colour) << x << ", " << y;
  }
  EXPECT_EQ(canvas.SetCanvasCursor(QCursor(Qt::CrossCursor)).shape(), Qt::ArrowCursor);
  EXPECT_EQ(canvas.cursor().shape(), Qt::CrossCursor);
}

TEST_F(KitControlsGuiTest, ACanvasFramesItsPictureWithARaisedEdgeUnlessTheEdgeIsNone) {
  BlackCanvasHost dialog;
  CCanvasWindowZELT canvas(32, &dialog);
  canvas.resize(20, 12);
  const QRgb black = QColor(Qt::black).rgb();
  const QRgb light = canvas.palette().color(QPalette::Light).rgb();
  const QRgb shadow = canvas.palette().color(QPalette::Shadow).rgb();
  const QRgb face = canvas.palette().color(QPalette::Window).rgb();
  struct Case {
    int x, y;
    QRgb framed, unframed;
    const char* what;
  };
  const Case cases[] = {
      {0, 0, light, black, "top-left corner"},      {10, 0, light, black, "top edge"},
      {0, 6, light, black, "left edge"},            {19, 6, shadow, black, "right edge"},
      {10, 11, shadow, black, "bottom edge"},       {1, 1, face, black, "inside the line"},
      {18, 10, face, black, "inside the line, bottom right"},
      {2, 6, face, black, "third ring"},            {3, 3, black, black, "first pixel of the picture"},
      {16, 8, black, black, "last pixel of the picture"}, {10, 6, black, black, "middle"},
  };
  EXPECT_EQ(canvas.SetEdge(CANVAS_EDGE_BUMP), CANVAS_EDGE_BUMP) << "framed from the start";
  for (const bool framed : {true, false}) {
    if (!framed) {
      EXPECT_EQ(canvas.SetEdge(CANVAS_EDGE_NONE), CANVAS_EDGE_BUMP);
    }
    const QImage shown = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const Case& c : cases)
      EXPECT_EQ(shown.pixel(c.x, c.y), framed ? c.framed : c.unframed) << c.what << (framed ? " framed" : " unframed");
  }
}

// A dialog with a default button that hears the keys of its canvas.
class KeyCanvasDialog : public QDialog, public CanvasHost {
 public:
  void OnCanvasKeyDown(int controlId, unsigned key, unsigned, unsigned) override { keys.push_back({controlId, key}); }
  std::vector<std::pair<int, unsigned>> keys;
};

TEST_F(KitControlsGuiTest, EveryKeyInACanvasGoesToItsDialogAndNeverMovesTheFocusOrEndsTheDialog) {
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_A}) {
    KeyCanvasDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* canvas = new CCanvasWindowZELT(33, &dialog);
    canvas->setMinimumSize(40, 30);
    auto* ok = new QPushButton("OK", &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(canvas);
    layout->addWidget(new QLineEdit(&dialog));
    layout->addWidget(ok);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    canvas->setFocus();
    ASSERT_TRUE(canvas->hasFocus());
    QTest::keyClick(canvas, key);
    EXPECT_EQ(dialog.keys, (std::vector<std::pair<int, unsigned>>{{33, unsigned(key)}})) << key;
    EXPECT_TRUE(canvas->hasFocus()) << key;
    EXPECT_TRUE(dialog.isVisible()) << key;
    EXPECT_EQ(dialog.result(), 0) << key;
  }
}

TEST_F(KitControlsGuiTest, ReflectingButtonsReportClicksToTheirOwnerElseTheirParent) {
  NoticeWindow dialog, owner;
  auto* text = new CButtonZELTReflect("Browse", 505, &dialog);
  auto* picture = new CBitmapButtonZELTReflect(506, &dialog);
  picture->resize(20, 20);
  dialog.show();
  QTest::mouseClick(text, Qt::LeftButton);
  EXPECT_EQ(dialog.heard, (std::vector<NoticeWindow::Heard>{{KIT_BUTTON_CLICKED, 505, 0}}));
  text->SetOwner(&owner);
  picture->SetOwner(&owner);
  EXPECT_EQ(text->ReportClick(), 7) << "the receiver's answer comes back";
  QTest::mouseClick(picture, Qt::LeftButton);
  EXPECT_EQ(dialog.heard.size(), 1u) << "with an owner the parent hears nothing";
  EXPECT_EQ(owner.heard, (std::vector<NoticeWindow::Heard>{{KIT_BUTTON_CLICKED, 505, 0}, {KIT_BUTTON_CLICKED, 506, 0}}));
}

TEST_F(KitControlsGuiTest, SingleSelectionListKeepsItsSelectionBesideTheItems) {
  QWidget dialog;
  CListCtrlZELT list(3, &dialog);
  list.resize(200, 200);
  for (const char* label : {"alpha", "beta", "gamma"}) list.InsertItem(-1, label);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const QPoint below(20, list.visualItemRect(list.item(2)).bottom() + 30);

  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
  EXPECT_EQ(list.GetSelectedItem(), 1);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, below);
  QTest::mouseClick(list.viewport(), Qt::RightButton, {}, below);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, below);
  EXPECT_EQ(list.GetSelectedItem(), 1);

  list.SetCheckBoxes(true);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, below);
  EXPECT_EQ(list.GetSelectedItem(), 1) << "with check boxes too";
  EXPECT_EQ(list.item(0)->checkState(), Qt::Unchecked);

  list.EnableEditLabels(true);
  list.editItem(list.item(1));
  auto* editor = qobject_cast<QLineEdit*>(list.indexWidget(list.currentIndex()));
  ASSERT_NE(editor, nullptr) << "the label is open";
  editor->setText("renamed");
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, below);
  EXPECT_EQ(list.indexWidget(list.currentIndex()), nullptr) << "a click beside the items ends the edit";
  EXPECT_EQ(list.item(1)->text(), "renamed");
  EXPECT_EQ(list.GetSelectedItem(), 1);

  list.SetMultiSelect(true);
  list.SelectItem(0, false);
  EXPECT_TRUE(list.item(0)->isSelected() && list.item(1)->isSelected());
  list.SelectItem(2, true);
  EXPECT_EQ(list.selectedItems().size(), 1);
  EXPECT_EQ(list.GetSelectedItem(), 2);
}

// Double-clicking an item activates it, which in a list whose labels edit opens the label.
TEST_F(KitControlsGuiTest, DoubleClickOpensTheLabelOnlyWhereLabelsEdit) {
  QWidget dialog;
  CListCtrlZELT list(3, &dialog);
  list.resize(200, 200);
  for (const char* label : {"alpha", "beta"}) list.InsertItem(-1, label);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const QPoint beta = list.visualItemRect(list.item(1)).center();

  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, beta);
  EXPECT_EQ(list.indexWidget(list.currentIndex()), nullptr) << "labels do not edit yet";

  list.EnableEditLabels(true);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, beta);
  EXPECT_NE(qobject_cast<QLineEdit*>(list.indexWidget(list.currentIndex())), nullptr) << "the label is open";
  EXPECT_EQ(list.currentRow(), 1);
}

// Tool-bar resources of the tests: two commands with a separator between, and a flyout of three.
void addTestToolBars() {
  QImage strip(32, 16, QImage::Format_RGB32);
  strip.fill(Qt::blue);
  kitAddBitmap(9100, strip);
  kitAddToolBarResource(9100, {16, 16, {{37765, "Insert a row\nInsert row"}, {0, ""}, {37766, "Delete the row"}}});
  QImage flyout(48, 16, QImage::Format_RGB32);
  flyout.fill(Qt::green);
  kitAddBitmap(9101, flyout);
  kitAddToolBarResource(9101, {16, 16, {{40001, "Pan"}, {40002, "Zoom"}, {40003, "Rotate"}}});
}

TEST_F(KitControlsGuiTest, DialogToolBarReportsCommandsAndFollowsItsEnabledState) {
  addTestToolBars();
  RecordingUserInterface ui;
  NoticeWindow dialog;
  CDialogToolBar bar(62, &dialog);
  EXPECT_FALSE(bar.LoadToolBar(9199, false, 0)) << "no such resource";
  ASSERT_TRUE(bar.LoadToolBar(9100, true, 2));
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(bar.GetCheckedButton(), 2);
  QToolBar* tools = bar.GetToolBar();
  QWidget* insert = tools->widgetForAction(tools->actions()[0]);
  EXPECT_GE(bar.width(), insert->width() * 2) << "the control is fitted around its buttons";

  QTest::mouseClick(insert, Qt::LeftButton);
  EXPECT_EQ(dialog.heard, (std::vector<NoticeWindow::Heard>{{KIT_TOOLBAR_COMMAND, 62, 37765}}));
  EXPECT_EQ(bar.GetCheckedButton(), 0) << "the check group follows the click";
  EXPECT_EQ(bar.SetCheckedButton(2), 3);
  EXPECT_FALSE(tools->actions()[0]->isChecked());

  QMouseEvent move(QEvent::MouseMove, insert->geometry().center(), tools->mapToGlobal(insert->geometry().center()),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(tools, &move);
  ASSERT_FALSE(ui.statusTexts.empty());
  EXPECT_EQ(ui.statusTexts.back().text, "Insert a row");
  EXPECT_EQ(tools->actions()[0]->toolTip(), "Insert a row");

  bar.setEnabled(false);
  for (QAction* action : tools->actions()) {
    if (action->isSeparator()) continue;
    EXPECT_FALSE(tools->widgetForAction(action)->isEnabled());
  }
  bar.setEnabled(true);
  for (QAction* action : tools->actions()) {
    if (action->isSeparator()) continue;
    EXPECT_TRUE(tools->widgetForAction(action)->isEnabled());
  }
}

TEST_F(KitControlsGuiTest, KeyColourBecomesTheButtonFace) {
  // A key that is not grey: its red and blue must not be taken for each other.
  QImage strip(2, 1, QImage::Format_RGB32);
  strip.setPixel(0, 0, qRgb(0, 128, 255));
  strip.setPixel(1, 0, qRgb(255, 128, 0));
  const QImage keyed = kitKeyToFace(strip, QColor(0, 128, 255), QColor(200, 200, 200));
  EXPECT_EQ(keyed.pixel(0, 0), qRgb(200, 200, 200));
  EXPECT_EQ(keyed.pixel(1, 0), qRgb(255, 128, 0));
  EXPECT_EQ(kitToolBarPictures(solidImage({48, 16}, Qt::red), {16, 16}).size(), 3u);
  EXPECT_TRUE(kitToolBarPictures(QImage(), {16, 16}).empty());
}

// Each strip gives every button its picture for one look; the key colour turns into the button
// face, and a strip that is not there leaves that look without pictures.
TEST_F(KitControlsGuiTest, ToolBarImagesComeFromThreeStripsWithTheKeyAsFace) {
  addTestToolBars();
  const QColor key(255, 0, 255);
  QImage normal(32, 16, QImage::Format_RGB32);
  normal.fill(key);
  QPainter(&normal).fillRect(16, 0, 16, 16, Qt::blue);
  kitAddBitmap(9110, normal);
  kitAddBitmap(9111, solidImage({32, 16}, Qt::red));
  CToolBarInDialog bar(nullptr);
  ASSERT_TRUE(bar.LoadToolBar(9100));
  bar.SetImages(9110, 9111, 9199, key, 16, 16);
  const QColor face = bar.palette().color(QPalette::Button);
  const auto pixel = [&](int button, QIcon::Mode mode) {
    return bar.actions()[button]->icon().pixmap(QSize(16, 16), mode).toImage().pixelColor(4, 4);
  };
  EXPECT_EQ(pixel(0, QIcon::Normal), face);
  EXPECT_EQ(pixel(2, QIcon::Normal), QColor(Qt::blue)) << "the separator takes no picture";
  EXPECT_EQ(pixel(2, QIcon::Active), QColor(Qt::red));
  EXPECT_TRUE(bar.actions()[0]->icon().availableSizes(QIcon::Disabled).isEmpty());
}

void sendMouse(QWidget* to, QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
  QMouseEvent event(type, to->mapFromGlobal(global), global, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    buttons, Qt::NoModifier);
  QApplication::sendEvent(to, &event);
}

TEST_F(KitControlsGuiTest, HeldFlyoutButtonTakesTheToolChosenInItsPalette) {
  addTestToolBars();
  QMainWindow frame;
  auto* bar = new CFOToolBar(&frame);
  frame.addToolBar(bar);
  ASSERT_TRUE(bar->LoadToolBar(9100));
  bar->AddFlyout(0, 9101);
  bar->MarkFlyoutButton(0);
  std::vector<int> triggered;
  QObject::connect(bar, &QToolBar::actionTriggered, [&](QAction* a) { triggered.push_back(a->data().toInt()); });
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  QWidget* button = bar->widgetForAction(bar->actions()[0]);
  const QPoint onButton = button->mapToGlobal(button->rect().center());
  const QImage marked = bar->actions()[0]->icon().pixmap(bar->iconSize()).toImage();
  EXPECT_EQ(marked.pixel(15, 15), QColor(Qt::red).rgb()) << "the flyout mark";

  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(bar->OpenFlyout(), nullptr) << "a quick click opens nothing";
  EXPECT_EQ(triggered, std::vector<int>{37765});

  const auto holdAndReleaseOver = [&](int tool) {
    sendMouse(button, QEvent::MouseButtonPress, onButton, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return bar->OpenFlyout() != nullptr; }, 10000)) return;
    CFlyout* flyout = bar->OpenFlyout();
    const QPoint target = tool >= 0 ? flyout->mapToGlobal(flyout->actionGeometry(flyout->actions()[tool]).center())
                                    : flyout->mapToGlobal(QPoint(-50, -50));
    sendMouse(button, QEvent::MouseMove, target, Qt::LeftButton);
    sendMouse(button, QEvent::MouseButtonRelease, target, Qt::NoButton);
  };
  holdAndReleaseOver(2);
  EXPECT_EQ(bar->OpenFlyout(), nullptr);
  EXPECT_EQ(bar->CommandOf(0), 40003);
  EXPECT_EQ(bar->actions()[0]->icon().pixmap(bar->iconSize()).toImage().pixel(2, 2), QColor(Qt::green).rgb());
  EXPECT_EQ(triggered, std::vector<int>{37765}) << "releasing over the palette is no click";

  sendMouse(button, QEvent::MouseButtonPress, onButton, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return bar->OpenFlyout() != nullptr; }, 10000))
      << "the button keeps its flyout under its new command";
  sendMouse(button, QEvent::MouseButtonRelease, onButton, Qt::NoButton);

  holdAndReleaseOver(-1);
  EXPECT_EQ(bar->CommandOf(0), 40003) << "moving off the palette leaves the button";
}

TEST_F(KitControlsGuiTest, CaptionShowsTheFocusAndStandsUpWhenDockedAcross) {
  QMainWindow frame;
  auto* bar = new CSizingControlBarCFZELT("Project Explorer", &frame);
  auto* inside = new QLineEdit(bar);
  bar->setWidget(inside);
  auto* outside = new QLineEdit(&frame);
  frame.setCentralWidget(outside);
  frame.addDockWidget(Qt::LeftDockWidgetArea, bar);
  bar->SetCaptionMode(true);
  frame.show();
  frame.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  inside->setFocus();
  EXPECT_TRUE(bar->IsActive());
  outside->setFocus();
  EXPECT_FALSE(bar->IsActive());
  EXPECT_FALSE(bar->features().testFlag(QDockWidget::DockWidgetVerticalTitleBar));
  frame.addDockWidget(Qt::TopDockWidgetArea, bar);
  EXPECT_TRUE(bar->features().testFlag(QDockWidget::DockWidgetVerticalTitleBar));
  ASSERT_NE(bar->titleBarWidget(), nullptr);
  bar->setFloating(true);
  EXPECT_EQ(bar->titleBarWidget(), nullptr) << "a floating bar shows its window's own title";
  bar->setFloating(false);
  EXPECT_NE(bar->titleBarWidget(), nullptr) << "docked again, the caption comes back";
  bar->SetCaptionMode(false);
  EXPECT_EQ(bar->titleBarWidget(), nullptr);
}

// Columns of figures line up only when narrow and wide letters take the same room, whatever face the
// font database matches the fixed font to; switched off, the control has its own font again.
TEST_F(KitControlsGuiTest, TheFixedFontOfEditsAndListsIsFixedOnAnyDesktopAndSwitchesBack) {
  QWidget parent;
  QFont own("Sans Serif");
  own.setPixelSize(17);
  auto* edit = new CEditZELT(10, &parent);
  auto* list = new CListBoxZELT(11, &parent);
  auto* report = new CListCtrlZELT(12, &parent);
  const std::vector<std::pair<QWidget*, std::function<void(bool)>>> controls = {
      {edit, [edit](bool on) { edit->SetFixedFont(on); }},
      {list, [list](bool on) { list->SetFixedFont(on); }},
      {report, [report](bool on) { report->SetFixedFont(on); }},
  };
  for (const auto& [control, setFixed] : controls) {
    SCOPED_TRACE(control->metaObject()->className());
    control->setFont(own);
    setFixed(true);
    setFixed(true);  // asking again keeps the control's own font for switching back
    EXPECT_EQ(control->font().pixelSize(), 12);
    const QFontMetrics metrics(control->font());
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
    setFixed(false);
    EXPECT_EQ(control->font(), own);
  }
}

}  // namespace
