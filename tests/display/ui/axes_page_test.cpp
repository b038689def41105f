/*
 * Drives the axes options page and the single-axis dialog as a user would, then checks the shared
 * plot-axes settings or the dialog's own axis record. The fixture resets the shared view, extents
 * and axes state and registers two corner points as data, so auto scaling has known limits. The
 * page tests build the page over dpGetPlotAxes(), show it, call OnSetActive and act through its
 * grid, buttons or preview. The dialog tests queue a callback before DoModal, and that callback
 * changes controls and accepts the dialog so that DoModal can return.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <chrono>

#include "core/view/DataExtents.h"
#include "core/view/ViewFit.h"
#include "core/view/ViewRecord.h"
#include "display/PlotAxes.h"
#include "display/PlotAxesGeometry.h"
#include "display/ui/DlgAxisDisplay.h"
#include "display/ui/DlgDispOptsAxes.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/GLCanvasZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// The cast gives null for an item that is not a button, and the callers use the result unchecked,
// so the id must belong to a button.
QAbstractButton* button(QWidget* parent, int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(parent, id)); }

class AxesPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureApplication();
    maResetViewRecord();
    maResetDataExtents();
    dpResetPlotAxes();
    // The two points span 0 to 100 in x, 0 to 50 in y and 0 to 20 in z. The x range is the one the
    // table test relies on, for the maximum "100.0" and for the tick count.
    maRegisterExtentsProvider("page data", 1, [](maExtentsScan& scan) {
      scan.add({0, 0, 0});
      scan.add({100, 50, 20});
    });
  }
  void TearDown() override {
    maUnregisterExtentsProvider("page data");
    dpResetPlotAxes();
  }
  RecordingUserInterface ui;
};

TEST_F(AxesPageTest, TheTableShowsEachDirectionAndOnlyManualRowsCanBeEdited) {
  CDlgDispOptsAxes page(dpGetPlotAxes());
  page.show();
  // Called by hand because the page stands here without a property sheet around it.
  page.OnSetActive();
  CSpreadSheetZELT* grid = page.Grid();
  // Row 0 holds the headings, so grid row 1 is direction 0 in scaling[] and tickInterval[].
  ASSERT_EQ(grid->GetRowCount(), 4);
  ASSERT_EQ(grid->GetColumnCount(), 7);
  EXPECT_EQ(grid->GetItemText(0, 4), "Tick int.");
  EXPECT_EQ(grid->GetItemText(3, 0), "Z-axis");
  EXPECT_EQ(grid->GetItemText(1, 1), "Auto scale");
  EXPECT_EQ(grid->GetItemText(1, 3), "100.0") << "auto scaling took the data's maximum";
  EXPECT_TRUE(grid->GetItemState(1, 2) & CELL_READONLY);

  // The text goes into the cell first, then the end-of-edit notification makes the page read it. A
  // result of 0 means accepted, a negative one refused.
  grid->SetItemText(1, 1, "Manual scale");
  EXPECT_EQ(page.OnGridNotify(grid, GRID_END_EDIT, 1, 1), 0);
  EXPECT_EQ(dpGetPlotAxes().scaling[0], kAxesManualScale);
  EXPECT_FALSE(grid->GetItemState(1, 2) & CELL_READONLY);
  EXPECT_TRUE(grid->GetItemState(1, 6) & CELL_READONLY) << "Num. ticks is never editable";

  // A tick interval of 0 or below is refused with a warning; the stored interval stays.
  const double before = dpGetPlotAxes().tickInterval[0];
  for (const char* typed : {"0", "-2"}) {
    grid->SetItemText(1, 4, typed);
    EXPECT_LT(page.OnGridNotify(grid, GRID_END_EDIT, 1, 4), 0) << typed;
    EXPECT_EQ(dpGetPlotAxes().tickInterval[0], before);
  }
  // One warning for each refused value, "0" and "-2".
  EXPECT_EQ(ui.messages.size(), 2u);
  grid->SetItemText(1, 4, "25");
  EXPECT_EQ(page.OnGridNotify(grid, GRID_END_EDIT, 1, 4), 0);
  EXPECT_EQ(dpGetPlotAxes().tickInterval[0], 25);
  // The range is still 0 to 100 after the switch to manual scaling, so an interval of 25 gives 100
  // / 25 = 4 in the read-only column.
  EXPECT_EQ(grid->GetItemText(1, 6), "4") << "100 / 25 ticks";
}

TEST_F(AxesPageTest, TheWorldOriginForcesWorldCoordinates) {
  // Answers lengths of 10 by 10 by 10 whatever the argument. TearDown does not remove this source,
  // so the test sets it back to null itself.
  axiSetGridLengthsSource([](int) { return std::optional<Point3d>(Point3d{10, 10, 10}); });
  // Origin and coordinate system are set before the page is built, so that it opens with the combo
  // enabled at index 1 and the click has something to change.
  dpGetPlotAxes().origin = kAxes3dGridOrigin;
  dpGetPlotAxes().coordinateSystem = 1;
  CDlgDispOptsAxes page(dpGetPlotAxes());
  page.show();
  page.OnSetActive();
  auto* coordinates = qobject_cast<QComboBox*>(kitDialogItem(&page, 59));
  EXPECT_TRUE(coordinates->isEnabled());
  EXPECT_EQ(coordinates->currentIndex(), 1);
  // This one click must change the stored origin, move the stored coordinate system from 1 to 0,
  // and both reset and disable the combo.
  button(&page, 55)->click();
  EXPECT_EQ(dpGetPlotAxes().origin, kAxesWorldOrigin);
  EXPECT_EQ(dpGetPlotAxes().coordinateSystem, 0);
  EXPECT_EQ(coordinates->currentIndex(), 0);
  EXPECT_FALSE(coordinates->isEnabled());
  axiSetGridLengthsSource(nullptr);
}

TEST_F(AxesPageTest, ThePreviewPicksAnAxisWithinFivePixelsAndItsMenuHidesIt) {
  maSetStandardView(2);
  CDlgDispOptsAxes page(dpGetPlotAxes());
  page.resize(600, 500);
  page.show();
  page.OnSetActive();
  button(&page, 2874)->click();
  ASSERT_TRUE(dpGetPlotAxes().IsOn());
  // Axis 0 runs along the preview's bottom: search a column through the middle of the preview
  // until the first painting has placed it on screen.
  const int x = page.Preview()->width() / 2;
  int onAxis = -1;
  // The painting may need several rounds of events, so the search repeats, but for 10 seconds at
  // most. A steady clock is not moved by changes to the system time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (onAxis < 0 && std::chrono::steady_clock::now() < deadline) {
    QApplication::processEvents();
    // Scanning downwards stops at the first row that picks axis 0, which is the upper edge of the
    // pick band and not necessarily the axis line itself.
    for (int y = 0; y < page.Preview()->height() && onAxis < 0; ++y)
      if (page.PickAxis(x, y) == 0) onAxis = y;
  }
  EXPECT_EQ(page.PickAxis(-100, -100), -1) << "far from every axis nothing is picked";
  ASSERT_GE(onAxis, 0) << "axis 0 is in the preview";
  QMouseEvent over(QEvent::MouseMove, QPointF(x, onAxis), page.Preview()->mapToGlobal(QPointF(x, onAxis)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  // sendEvent delivers the event before it returns, so PickedAxis can be read at once. PickAxis
  // answers for a given point, while PickedAxis tells what the last move left picked.
  QApplication::sendEvent(page.Preview(), &over);
  EXPECT_EQ(page.PickedAxis(), 0) << "moving over an axis picks it";
  QMouseEvent away(QEvent::MouseMove, QPointF(x, -100), page.Preview()->mapToGlobal(QPointF(x, -100)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(page.Preview(), &away);
  EXPECT_EQ(page.PickedAxis(), -1) << "moving away drops the pick";
  // Queued before the click that opens the menu. The handler triggers the first action and then
  // closes the menu.
  whenPopup([](QWidget* menu) {
    auto actions = menu->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), "&Hide axis");
    EXPECT_EQ(actions[1]->text(), "&Edit axis");
    actions[0]->trigger();
    menu->close();
  });
  page.OnPreviewClick(QPoint(x, onAxis), page.Preview()->mapToGlobal(QPoint(x, onAxis)), false);
  EXPECT_FALSE(dpGetPlotAxes().axes[0].displayed);
}

TEST_F(AxesPageTest, AxesDisplayEnablesEachPartByItsCheckBox) {
  plotaxisrec axis(4);
  // Set before the dialog is built, so that the size box opens ticked.
  axis.labelSizeGiven = true;
  CDlgAxisDisplay dialog(axis);
  whenModal([](QWidget* w) {
    EXPECT_TRUE(kitDialogItem(w, 2823)->isEnabled()) << "a ticked size box enables its edit";
    EXPECT_FALSE(kitDialogItem(w, 2824)->isEnabled());
    button(w, 6)->click();  // ticks off
    EXPECT_FALSE(kitDialogItem(w, 3036)->isEnabled());
    EXPECT_FALSE(kitDialogItem(w, 2954)->isEnabled());
    qobject_cast<QLineEdit*>(kitDialogItem(w, 2822))->setText("North");
    button(w, 2955)->click();  // perpendicular
    // The label, the orientation and the cleared ticks were entered before this click. The second
    // click turns the axis on again, and the checks after DoModal show that all three survived
    // being disabled.
    button(w, 22)->click();  // display axis off: everything else off
    EXPECT_FALSE(kitDialogItem(w, 5)->isEnabled());
    EXPECT_FALSE(kitDialogItem(w, 2822)->isEnabled());
    button(w, 22)->click();
    static_cast<QDialog*>(w)->accept();
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(dialog.m_axis.label, "North");
  EXPECT_FALSE(dialog.m_axis.ticks.IsOn());
  EXPECT_EQ(dialog.m_axis.labelOrientation, 1);
  EXPECT_TRUE(dialog.m_axis.displayed);
}

// The tick-style and label-orientation radios sit side by side in the id range; each keeps its own choice.
TEST_F(AxesPageTest, AxesDisplayKeepsTheChosenTickStyleBesideTheLabelOrientation) {
  struct Case {
    int styleRadio, orientationRadio;
    EAxisTickStyle style;
    int orientation;
  };
  // Each row pairs a style with an orientation: 2952 with 2955, for instance, must give
  // kTicksInside and 1. The outside style appears with both orientations.
  const Case cases[] = {
      {2953, 2956, kTicksOutside, 0},
      {2952, 2955, kTicksInside, 1},
      {2954, 2956, kTicksCross, 0},
      {2953, 2955, kTicksOutside, 1},
  };
  for (const Case& c : cases) {
    plotaxisrec axis(0);
    CDlgAxisDisplay dialog(axis);
    whenModal([&c](QWidget* w) {
      EXPECT_TRUE(qobject_cast<QAbstractButton*>(kitDialogItem(w, 2954))->isChecked()) << "cross by default";
      EXPECT_TRUE(qobject_cast<QAbstractButton*>(kitDialogItem(w, 2956))->isChecked()) << "parallel by default";
      // Style first, orientation second: if the radios formed a single group, the second click
      // would clear the first.
      button(w, c.styleRadio)->click();
      button(w, c.orientationRadio)->click();
      static_cast<QDialog*>(w)->accept();
    });
    ASSERT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(dialog.m_axis.tickStyle, c.style) << c.styleRadio << " with " << c.orientationRadio;
    EXPECT_EQ(dialog.m_axis.labelOrientation, c.orientation) << c.styleRadio << " with " << c.orientationRadio;
  }

  // Opening on a stored style and orientation checks their radios.
  plotaxisrec axis(0);
  axis.tickStyle = kTicksInside;
  axis.labelOrientation = 1;
  CDlgAxisDisplay dialog(axis);
  whenModal([](QWidget* w) {
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(kitDialogItem(w, 2952))->isChecked());
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(kitDialogItem(w, 2955))->isChecked());
    static_cast<QDialog*>(w)->accept();
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(dialog.m_axis.tickStyle, kTicksInside);
}

}  // namespace
