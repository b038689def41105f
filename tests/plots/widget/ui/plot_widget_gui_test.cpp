/*
 * Checks chart widgets in two ways: by the pixels they paint and by how their windows behave. The
 * paint tests give a chart its data, render it at the size it was resized to, and then read its
 * layout, whose axis maps turn data values into the pixels to look at. The window tests run on the
 * shared fixture and open charts by key as top-level windows, as MDI children or inside a control.
 * They then check finding, closing, placement and notices, with the busy state switched on to see
 * what it blocks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <cmath>

#include "platform/BusyState.h"
#include "plots/widget/ui/PlotWidget.h"
#include "plots/widget/ui/PlotWindows.h"
#include "plots/widget/ui/PlotWindowFixture.h"
#include "support/ModalDialogs.h"

namespace {

// Allows for smoothed edges by asking only that each channel be below 80; pure red, green or blue
// still fails, since one channel is 255.
bool isBlack(QRgb c) { return qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80; }

TEST(PlotWidgetPaint, AxisBoxAndPointsWhereTheMappingPutsThem) {
  ensureApplication();
  EPlotChart data;
  data.title = "Heads";
  data.xTitle = "Time";
  // Series colours keep red in the lowest byte, unlike QRgb: 0x0000FF is painted as qRgb(255, 0,
  // 0), and 0xFF0000 below as blue.
  plSeries red{"Well 1", {0.0, 10.0}, {0.0, 10.0}, 0x0000FF, false, true, 7};
  plSeries blue{"", {5.0}, {2.0}, 0xFF0000, false, true, 7};
  data.series = {red, blue};
  CPlotWidget chart(0, 1, nullptr);
  // The same size as the image rendered below, so that the layout's pixel positions apply to that
  // image.
  chart.resize(400, 300);
  chart.SetData(data);
  const QImage image = chart.RenderImage(QSize(400, 300));
  const plChartLayout layout = chart.Layout();

  // The box's left edge (the y axis) and its bottom edge (the x axis).
  const int midY = layout.plot.y + layout.plot.height / 2, midX = layout.plot.x + layout.plot.width / 3;
  EXPECT_TRUE(isBlack(image.pixel(layout.plot.x, midY)));
  EXPECT_TRUE(isBlack(image.pixel(midX, layout.plot.bottom())));
  EXPECT_EQ(image.pixel(layout.plot.x + 3, midY + 3), qRgb(255, 255, 255)) << "inside is white";
  // A tick below the x axis at its first tick value.
  const int tickX = static_cast<int>(std::lround(layout.xMap.toPixel(plTickValues(layout.x)[1])));
  // Looks near the tick's far end, so a tick that is drawn too short fails as well.
  EXPECT_TRUE(isBlack(image.pixel(tickX, layout.plot.bottom() + kPlotTickLength - 1)));

  struct Case {
    double x, y;
    QRgb colour;
  } cases[] = {{5.0, 2.0, qRgb(0, 0, 255)}, {10.0, 10.0, qRgb(255, 0, 0)}};
  for (const Case& c : cases) {
    const int px = static_cast<int>(std::lround(layout.xMap.toPixel(c.x)));
    const int py = static_cast<int>(std::lround(layout.yMap.toPixel(c.y)));
    // Away from the box's edge, where a corner point is half clipped.
    EXPECT_EQ(image.pixel(px - 1, py + 1), c.colour) << c.x << ", " << c.y;
  }
  // The legend's frame right of the box.
  EXPECT_TRUE(isBlack(image.pixel(layout.legend.x, layout.legend.y + layout.legend.height / 2)));
}

TEST(PlotWidgetPaint, LinesJoinPointsAndGapsBreakThem) {
  ensureApplication();
  EPlotChart data;
  data.showLegend = false;
  // Fixed ranges of 0 to 10 keep the axes independent of the series' values.
  data.fixedX = data.fixedY = true;
  data.xMin = 0.0, data.xMax = 10.0, data.yMin = 0.0, data.yMax = 10.0;
  // The NaN x splits the series into the runs 1 to 4 and 6 to 9. The checks at 2.5 and 7.5 fall
  // mid-run, and the one at 5.0 falls between them.
  data.series = {{"", {1.0, 4.0, std::nan(""), 6.0, 9.0}, {5.0, 5.0, 5.0, 5.0, 5.0}, 0x00FF00, true, false}};
  CPlotWidget chart(0, 1, nullptr);
  chart.resize(300, 200);
  chart.SetData(data);
  const QImage image = chart.RenderImage(QSize(300, 200));
  const plChartLayout layout = chart.Layout();
  const int py = static_cast<int>(std::lround(layout.yMap.toPixel(5.0)));
  auto at = [&](double x) { return image.pixel(static_cast<int>(std::lround(layout.xMap.toPixel(x))), py); };
  EXPECT_EQ(at(2.5), qRgb(0, 255, 0));
  EXPECT_EQ(at(7.5), qRgb(0, 255, 0));
  EXPECT_EQ(at(5.0), qRgb(255, 255, 255)) << "no line across the gap";
}

// A dashed line leaves gaps along its way, and each symbol fills its own shape: a hollow square is
// white inside, a plus is coloured at its middle and white at its corners.
TEST(PlotWidgetPaint, LinesAndPointsTakeTheirSubsetsStyles) {
  ensureApplication();
  EPlotChart data;
  data.showLegend = false;
  data.fixedX = data.fixedY = true;
  data.xMin = 0.0, data.xMax = 10.0, data.yMin = 0.0, data.yMax = 10.0;
  // The control for the dashed line: same colour and x range, so only the line style can make
  // their counts differ.
  plSeries solid{"", {1.0, 9.0}, {2.0, 2.0}, 0x00FF00, true, false};
  plSeries dashed{"", {1.0, 9.0}, {5.0, 5.0}, 0x00FF00, true, false};
  dashed.lineStyle = kPlotDash;
  plSeries hollow{"", {3.0}, {8.0}, 0xFF0000, false, true, 11};
  hollow.symbol = kPlotHollowSquare;
  plSeries plus{"", {7.0}, {8.0}, 0xFF0000, false, true, 11};
  plus.symbol = kPlotPlus;
  data.series = {solid, dashed, hollow, plus};
  CPlotWidget chart(0, 1, nullptr);
  chart.resize(300, 200);
  chart.SetData(data);
  const QImage image = chart.RenderImage(QSize(300, 200));
  const plChartLayout layout = chart.Layout();
  const auto px = [&](double x) { return static_cast<int>(std::lround(layout.xMap.toPixel(x))); };
  const auto py = [&](double y) { return static_cast<int>(std::lround(layout.yMap.toPixel(y))); };
  // Within a pixel of where the mapping puts a thing (lines fall on either side of a pixel's edge).
  const auto near = [&](int x, int y, QRgb colour) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (image.pixel(x + dx, y + dy) == colour) return true;
    return false;
  };
  // Counts the pixel columns from x = 2 up to, but not including, x = 8 in which the line at
  // height y shows. Both lines run from 1 to 9, so their ends stay out of the count.
  const auto lit = [&](double y) {
    int count = 0;
    for (int x = px(2.0); x < px(8.0); ++x) {
      bool on = false;
      // The three rows of a column are joined into one flag, so a line two pixels thick still
      // counts once per column.
      for (int dy = -1; dy <= 1; ++dy) on = on || image.pixel(x, py(y) + dy) == qRgb(0, 255, 0);
      count += on;
    }
    return count;
  };
  EXPECT_EQ(lit(2.0), px(8.0) - px(2.0)) << "the solid line is whole";
  EXPECT_GT(lit(5.0), 0);
  // At least a tenth of the columns must be blank: if the span were 120 columns, the dashed line
  // would have to light fewer than 108.
  EXPECT_LT(lit(5.0), (px(8.0) - px(2.0)) * 9 / 10) << "the dashed line has gaps";
  const QRgb blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255);
  EXPECT_EQ(image.pixel(px(3.0), py(8.0)), white) << "inside the hollow square";
  // The side is sought 5 pixels left of the centre, about half of the 11 given to the series, with
  // a pixel of slack.
  EXPECT_TRUE(near(px(3.0) - 5, py(8.0), blue)) << "the hollow square's side";
  EXPECT_EQ(image.pixel(px(7.0), py(8.0)), blue) << "the plus's middle";
  // Four pixels off in both directions lies clear of both arms, where a filled square would be
  // blue.
  EXPECT_EQ(image.pixel(px(7.0) - 4, py(8.0) - 4), white) << "the plus's corner";
}

TEST(PlotWidgetPaint, BarsAreFilledFromTheBaselineToTheirValue) {
  ensureApplication();
  EPlotChart data;
  data.showLegend = false;
  data.fixedX = data.fixedY = true;
  data.xMin = 0.0, data.xMax = 2.0, data.yMin = 0.0, data.yMax = 10.0;
  // Lines and points are both switched off, so any blue found comes from the bars.
  plSeries bars{"", {0.5, 1.5}, {8.0, 4.0}, 0xFF0000, false, false};
  bars.bars = true;
  data.series = {bars};
  CPlotWidget chart(0, 1, nullptr);
  chart.resize(300, 200);
  chart.SetData(data);
  const QImage image = chart.RenderImage(QSize(300, 200));
  const plChartLayout layout = chart.Layout();
  auto at = [&](double x, double y) {
    return image.pixel(static_cast<int>(std::lround(layout.xMap.toPixel(x))),
                       static_cast<int>(std::lround(layout.yMap.toPixel(y))));
  };
  const QRgb blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255);
  EXPECT_EQ(at(0.5, 1.0), blue) << "filled near the baseline";
  EXPECT_EQ(at(0.5, 7.0), blue) << "filled up to the value";
  EXPECT_EQ(at(0.5, 9.0), white) << "nothing above the bar";
  EXPECT_EQ(at(1.5, 3.0), blue);
  EXPECT_EQ(at(1.5, 6.0), white) << "the second bar is lower";
  // The outline where the bars meet, within a pixel of the mapped edge.
  const int edge = static_cast<int>(std::lround(layout.xMap.toPixel(1.0)));
  // A height of 2 lies inside both bars (8 and 4), so the pixels around x = 1 are blue unless an
  // outline is drawn there.
  const int y = static_cast<int>(std::lround(layout.yMap.toPixel(2.0)));
  EXPECT_TRUE(isBlack(image.pixel(edge - 1, y)) || isBlack(image.pixel(edge, y)) || isBlack(image.pixel(edge + 1, y)))
      << "an outline parts neighbouring bars";
}

TEST_F(PlotWindowTest, SameKeyGivesTheSameChartInEitherKind) {
  for (bool top : {true, false}) {
    // Each kind gets its own key; with a shared one the second round would find the first round's
    // chart instead of creating its own.
    const int key = top ? 7 : 8;
    CPlotWidget* chart = wnCreatePlotWindow(3, "Heads", key, -1, nullptr, nullptr, top);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->Kind(), 3);
    EXPECT_EQ(chart->PlotId(), key);
    // Asks with another kind and title but the same key: the key alone decides, and the existing
    // chart comes back.
    EXPECT_EQ(wnCreatePlotWindowBool(4, "Again", key, -1, nullptr, nullptr, top), chart);
    EXPECT_EQ(chart->Kind(), 3) << "the found chart is left as it was";
    // The lookup takes the key but answers with the chart's own id, which is what closing a window
    // expects.
    EXPECT_EQ(wnFindPlotWindow(key), chart->ChartId());
  }
  // Two creation calls per round leave one window of each kind, so the repeated call opened
  // nothing.
  EXPECT_EQ(CPlotWindowTop::Count(), 1);
  EXPECT_EQ(mdi->subWindowList().size(), 1);
}

// A plot window opened in the MDI area over the maximised graphics window opens as a window of its
// own of an MDI child's default size, the graphics window restored; a top-level plot leaves the
// graphics window maximised, and over a maximised plot window a new one opens maximised like it.
TEST_F(PlotWindowTest, AMaximisedGraphicsWindowIsRestoredForAnMdiPlot) {
  struct Case {
    bool top, overPlot, newPlotMaximized;
  };
  // Raised before each use, so every window gets a fresh key and none is answered with an earlier
  // chart.
  int key = 20;
  for (const Case c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, true}}) {
    // subWindowList returns a list of its own, so deleting the windows while looping over it does
    // not disturb the loop.
    for (QMdiSubWindow* sub : mdi->subWindowList()) delete sub;
    if (c.overPlot)
      ASSERT_NE(wnCreatePlotWindow(0, "Earlier", ++key, -1, nullptr, nullptr, false), nullptr);
    else
      mdi->addSubWindow(new QWidget);
    // The list is in creation order, so its last entry is the window just added.
    QMdiSubWindow* active = mdi->subWindowList().back();
    active->showMaximized();
    mdi->setActiveSubWindow(active);
    QApplication::processEvents();
    // The rest of the round means nothing unless the window really is maximised first.
    ASSERT_TRUE(active->isMaximized());
    ASSERT_NE(wnCreatePlotWindow(0, "Heads", ++key, -1, nullptr, nullptr, c.top), nullptr);
    QApplication::processEvents();
    const std::string row = std::string(c.top ? "top" : "mdi") + (c.overPlot ? " over a plot" : "");
    if (!c.overPlot) {
      // Only an MDI plot restores the graphics window, so it stays maximised exactly when the new
      // plot is top-level.
      EXPECT_EQ(active->isMaximized(), c.top) << row;
    }
    if (!c.top) {
      QMdiSubWindow* plot = mdi->subWindowList().back();
      EXPECT_EQ(plot->isMaximized(), c.newPlotMaximized) << row;
      if (!c.newPlotMaximized) {
        // Three quarters of the viewport each way: 600 x 400 would give 450 x 300.
        EXPECT_EQ(plot->size(), mdi->viewport()->size() * 3 / 4) << "an MDI child's size";
      }
    }
  }
}

TEST_F(PlotWindowTest, ClosingWhileBusyIsRefusedThenTellsTheOwner) {
  for (bool top : {true, false}) {
    // The recorder lives for the whole test, so the second round must start from an empty list to
    // expect exactly one notice.
    closed.plotIds.clear();
    CPlotWidget* chart = wnCreatePlotWindow(0, "Flows", 12, -1, nullptr, nullptr, top);
    ASSERT_NE(chart, nullptr);
    const int id = chart->ChartId();
    ouSetBusy(true);
    // A refusal returns 0, sends no notice and leaves the window to be found under its key.
    EXPECT_EQ(wnClosePlotWindow(id), 0);
    EXPECT_TRUE(closed.plotIds.empty());
    EXPECT_EQ(wnFindPlotWindow(12), id);
    ouSetBusy(false);
    EXPECT_EQ(wnClosePlotWindow(id), 1);
    EXPECT_EQ(closed.plotIds, std::vector<int>{12}) << (top ? "top" : "mdi");
    // 0 means no window has the key, which lets the next round use 12 again.
    EXPECT_EQ(wnFindPlotWindow(12), 0);
    QApplication::processEvents();
  }
  // Windows waiting on deleteLater are not destroyed by processEvents outside a running event
  // loop, so their deletion is forced here before counting.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(CPlotWindowTop::Count(), 0);
}

TEST_F(PlotWindowTest, ChartFillsTheWindowAfterResizing) {
  CPlotWidget* chart = wnCreatePlotWindow(0, "Heads", 3, -1, nullptr, nullptr, true);
  ASSERT_NE(chart, nullptr);
  QWidget* window = chart->window();
  window->resize(321, 234);
  QApplication::processEvents();
  EXPECT_EQ(chart->geometry(), QRect(0, 0, 321, 234));
}

TEST_F(PlotWindowTest, PlacementWithoutARectangle) {
  CPlotWindowTop* full = new CPlotWindowTop;  // parented to the main window
  ASSERT_TRUE(full->Create(0, "Full", 1, nullptr));
  // Without a rectangle, Create covers the main window, while CreateFromData below takes its
  // top-left quarter: 600 x 400 at (100, 100) gives 300 x 200 at the same corner.
  EXPECT_EQ(full->geometry(), main->geometry());
  CPlotWindowTop* quarter = new CPlotWindowTop;
  EPlotChart data;
  data.title = "From data";
  ASSERT_TRUE(quarter->CreateFromData(data, "Quarter", nullptr, 2));
  // Read back rather than assumed, because the window system may not grant the requested geometry.
  const QRect m = main->geometry();
  EXPECT_EQ(quarter->geometry(), QRect(m.x(), m.y(), m.width() / 2, m.height() / 2));
  EXPECT_EQ(quarter->Chart()->Data().title, "From data");
}

TEST_F(PlotWindowTest, NoticesReachThePlotUnlessBusy) {
  std::vector<int> codes;
  plSetChartNoticeHandler([&](int code, CPlotWidget*, int plotId) {
    // Packs the notice code and plot id into one number, so a single comparison checks both.
    codes.push_back(code * 100 + plotId);
    return 1;
  });
  CPlotWidget* chart = wnCreatePlotWindow(0, "Heads", 4, -1, nullptr, nullptr, true);
  ASSERT_NE(chart, nullptr);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), chart->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(chart, &press);
  ouSetBusy(true);
  // The same press again, now while busy; it must add nothing, which is why one entry is expected
  // below.
  QApplication::sendEvent(chart, &press);
  ouSetBusy(false);
  EXPECT_EQ(codes, std::vector<int>{kPlotNoticeClick * 100 + 4});
  // The handler refers to the local codes, so it must be removed before that vector goes out of
  // scope.
  plSetChartNoticeHandler({});
}

TEST_F(PlotWindowTest, ChartInAControlReplacesTheOldOne) {
  // Declared on the stack, so it is destroyed when the test body ends, before the fixture deletes
  // its parent window.
  QWidget control(main.get());
  control.setGeometry(10, 10, 200, 120);
  CPlotWidget* first = wnCreatePlotWindow(0, "", 0, 61, &control, nullptr, false);
  ASSERT_NE(first, nullptr);
  // With a key of 0, the control's id 61 serves as the plot id.
  EXPECT_EQ(first->PlotId(), 61);
  EXPECT_EQ(first->geometry(), QRect(0, 0, 200, 120));
  // Turns null when the chart is destroyed, so the check below never touches a dangling pointer.
  QPointer<CPlotWidget> old(first);
  CPlotWidget* second = wnCreatePlotWindow(0, "", 0, 61, &control, nullptr, false);
  EXPECT_NE(second, first);
  EXPECT_EQ(plCanvasChart(&control), second);
  // The replaced chart is only certain to be gone once pending deferred deletions have run.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(old.isNull());
  EXPECT_EQ(wnCreatePlotWindow(0, "", 0, 61, nullptr, nullptr, false), nullptr) << "no control";
}

}  // namespace
