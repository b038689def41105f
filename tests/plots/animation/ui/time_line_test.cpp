/*
 * Drives a CTimeLineCtrl with simulated mouse and key events and checks its markers, its selection
 * and the conversion between points and times. The fixture lays ten ticks at known pixels, so
 * expected places can be worked out by hand. Markers keep their place in the list while dragged;
 * the list is not sorted by time.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "plots/animation/ui/TimeLineCtrl.h"
#include "support/ModalDialogs.h"

namespace {

// Ticks 0..9 on a bar of 180 pixels: 20 pixels a tick from x = 6.
class TimeLineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    line.resize(192, 40);
    line.SetTicks({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    line.show();
  }
  QPoint at(double tick) const { return {6 + static_cast<int>(20 * tick), 30}; }
  // Where a marker at the tick can be grabbed.
  QPoint markerAt(double tick) const {
    // The grab point comes from the control's own triangle, four pixels below its first corner, so
    // it follows the marker's drawn shape.
    QPoint bar;
    line.TimeToPoint(tick, bar);
    return line.MarkerTriangle(bar)[0] + QPoint(0, 4);
  }
  CTimeLineCtrl line{7, nullptr};
};

TEST_F(TimeLineTest, ADoubleClickAddsAMarkerAtTheNearestTick) {
  const struct {
    double where;
    double tick;
  } cases[] = {{4.25, 4}, {4.5, 5}, {-0.2, 0}, {9.5, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    line.SetMarkers({});
    // 4.25 lands on pixel 91 and snaps to 4, while 4.5 on pixel 96 is halfway and goes up to 5.
    // -0.2 and 9.5 fall outside the bar, which ends at pixel 186, and take the end ticks.
    const QPoint p(static_cast<int>(std::lround(6 + 20 * c.where)), 30);
    QTest::mouseDClick(&line, Qt::LeftButton, Qt::NoModifier, p);
    ASSERT_EQ(line.GetMarkers().size(), 1u);
    EXPECT_EQ(line.GetMarkers()[0], c.tick);
  }
  double time = 0;
  int frame = 0;
  ASSERT_TRUE(line.PointToTime(0, time, frame));
  EXPECT_EQ(frame, 0) << "left of the bar";
  // Style 0 turns snapping off, so 85 pixels into the bar reads as 85 / 20 = 4.25.
  line.m_style = 0;
  ASSERT_TRUE(line.PointToTime(6 + 85, time, frame));
  EXPECT_DOUBLE_EQ(time, 4.25);
  EXPECT_EQ(frame, -1) << "without snapping no frame";
}

TEST_F(TimeLineTest, DroppingAMarkerOnAnothersTimeRemovesTheOther) {
  line.SetMarkers({2, 5, 7});
  QTest::mousePress(&line, Qt::LeftButton, Qt::NoModifier, markerAt(7));
  ASSERT_EQ(line.GetSelectedMarker(), 2);
  QTest::mouseMove(&line, at(2));
  QTest::mouseRelease(&line, Qt::LeftButton, Qt::NoModifier, at(2));
  // The marker at index 2 takes time 2, the old marker at index 0 goes, and the rest move down
  // one.
  EXPECT_EQ(line.GetMarkers(), (std::vector<double>{5, 2}));
  EXPECT_EQ(line.GetSelectedMarker(), 1) << "the selection follows its marker";
}

TEST_F(TimeLineTest, AMarkerDraggedOffTheControlIsRemovedUnlessBroughtBack) {
  line.SetMarkers({3, 6});
  QTest::mousePress(&line, Qt::LeftButton, Qt::NoModifier, markerAt(3));
  QTest::mouseMove(&line, QPoint(50, -20));
  // Off the control the marker stays in the list as kOffLine until the button is released, so it
  // can still be brought back.
  EXPECT_EQ(line.GetMarkers()[0], CTimeLineCtrl::kOffLine);
  QTest::mouseMove(&line, at(8));
  QTest::mouseRelease(&line, Qt::LeftButton, Qt::NoModifier, at(8));
  EXPECT_EQ(line.GetMarkers(), (std::vector<double>{8, 6}));

  QTest::mousePress(&line, Qt::LeftButton, Qt::NoModifier, markerAt(6));
  QTest::mouseMove(&line, QPoint(50, -20));
  QTest::mouseRelease(&line, Qt::LeftButton, Qt::NoModifier, QPoint(50, -20));
  EXPECT_EQ(line.GetMarkers(), (std::vector<double>{8}));
  EXPECT_EQ(line.GetSelectedMarker(), -1);

  // The press selects the marker that Delete then removes.
  QTest::mousePress(&line, Qt::LeftButton, Qt::NoModifier, markerAt(8));
  QTest::keyClick(&line, Qt::Key_Delete);
  EXPECT_TRUE(line.GetMarkers().empty());
}

TEST_F(TimeLineTest, WithoutTicksNoPointHasATime) {
  line.SetTicks({});
  double time = 0;
  int frame = 0;
  EXPECT_FALSE(line.PointToTime(50, time, frame));
  QPoint p;
  EXPECT_FALSE(line.TimeToPoint(0, p));
  line.repaint();  // draws nothing, and does not fail
}

}  // namespace
