/*
 * Checks the text labels on contour lines: their angle, their automatic spacing, drawing, and
 * placing or deleting them by hand. Labels form a linked list with the newest at the head, and the
 * fixture owns the list that most tests fill. Drawing tests install a text callback that writes
 * what it receives into a shared vector, which they clear between draws. Label options and drawing
 * callbacks are global, so tests that change them put them back at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/drawing/DrawCallbacks.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewFit.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "display/ContourLabelEditing.h"
#include "display/ContourLabels.h"
#include "display/RecordingBackEnd.h"
#include "display/contour/ContourOptionSlots.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"

namespace {

int countLabels(const contourlabelrec* head) {
  int n = 0;
  for (; head; head = head->next) ++n;
  return n;
}

class ContourLabelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drResetDrawState();
    record.width = 400;
    record.height = 300;
    // The draw state keeps the address of a fixture member, so TearDown resets it before the
    // record is destroyed.
    drState().current = &record;
    maResetViewRecord();
    maResetDataExtents();
    maResetView();
  }
  void TearDown() override {
    // Freeing also leaves the head empty, which is why a test can free the list halfway and go on
    // filling it.
    cnFreeLinkedList(labels);
    drResetDrawState();
  }
  drDrawingRecord record;
  contourlabelrec* labels = nullptr;
};

// Text is readable from 270 through 0 to 90 degrees; in between it would be upside down. Both
// vertical directions pass, but 360 does not, because a full turn has to come back as 0.
bool readsUpright(double angle) { return (angle >= 0 && angle <= 90) || (angle >= 270 && angle < 360); }

TEST_F(ContourLabelsTest, ChordsInAnyDirectionGiveUprightAngles) {
  const struct {
    Point3d a, b;
    double angle;
  } cases[] = {
      {{10, 0, 0}, {0, 0, 0}, 0},     // right to left along x
      {{10, 10, 0}, {0, 0, 0}, 45},   // right to left, rising
      {{10, 0, 0}, {0, 10, 0}, 315},  // right to left, falling
      {{0, 0, 0}, {10, 10, 0}, 45},   // left to right, rising
      {{0, 10, 0}, {10, 0, 0}, 315},  // left to right, falling
      {{0, 0, 0}, {10, 0, 0}, 0},     // left to right along x folds to a full turn: drawn at 0
      {{0, 0, 0}, {0, 10, 0}, 270},   // straight up
  };
  // In view 2 the angles follow directly from x and y, so they are compared exactly. For view 3
  // only readability is required.
  for (const int view : {2, 3}) {
    maSetStandardView(view);
    for (const auto& c : cases) {
      const double angle = cniLabelAngle(c.a, c.b);
      EXPECT_TRUE(readsUpright(angle)) << "view " << view << ": " << angle;
      if (view == 2) { EXPECT_NEAR(angle, c.angle, 1e-9) << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y; }
    }
  }
}

TEST_F(ContourLabelsTest, AutomaticLabelsFollowTheLengthOfTheLine) {
  // A tenth of this spacing is 2 and half is 10. Lengths of 1.9, 6 and 60 therefore fall below the
  // tenth, between the two limits, and at 60 / 20 = 3 labels.
  const double spacing = 20;
  const struct {
    const char* name;
    std::vector<Point3d> points;
    bool closed;
    int labels;
  } cases[] = {
      {"shorter than a tenth of the spacing", {{0, 0, 0}, {1, 0, 0}, {1.9, 0, 0}}, false, 0},
      {"between a tenth and a half", {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}}, false, 1},
      {"two points", {{0, 0, 0}, {5, 0, 0}}, false, 1},
      {"three spacings long",
       {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}, {50, 0, 0}, {60, 0, 0}},
       false,
       3},
  };
  for (const auto& c : cases) {
    double length = 0;
    // Adding up the x differences alone gives the full length because these lines all run along x.
    for (size_t i = 1; i < c.points.size(); ++i) length += std::fabs(c.points[i].x - c.points[i - 1].x);
    cniLabelContourLine(c.points, c.closed, length, spacing, 7.5, labels);
    EXPECT_EQ(countLabels(labels), c.labels) << c.name;
    for (const contourlabelrec* l = labels; l; l = l->next) EXPECT_EQ(l->value, 7.5);
    cnFreeLinkedList(labels);
  }
  cniLabelContourLine({{0, 0, 0}, {5, 0, 0}}, false, 5, spacing, 1, labels);
  ASSERT_EQ(countLabels(labels), 1);
  EXPECT_EQ(labels->midpoint.x, 2.5) << "a two-point line is labelled at its middle";
}

TEST_F(ContourLabelsTest, AClosedLineAboutOneSpacingLongIsLabelledThreeQuartersAround) {
  // A square of side 5 (length 20) drawn from (0,0): three quarters around is 15 from the start,
  // counted from the second point, so on the span that ends at 20 from it: (0,5) -> (0,0).
  const std::vector<Point3d> square{{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 5, 0}, {0, 0, 0}};
  cniLabelContourLine(square, true, 20, 20, 3, labels);
  ASSERT_EQ(countLabels(labels), 1);
  EXPECT_EQ(labels->midpoint.x, 0);
  // The label sits at the middle of the chosen span, and the middle of (0,5) and (0,0) is (0,2.5).
  EXPECT_EQ(labels->midpoint.y, 2.5);
}

TEST_F(ContourLabelsTest, TwoHandPlacedLabelsAtOnePointKeepOne) {
  contourlabelrec* first = new contourlabelrec;
  first->midpoint = {5, 5, 1};
  // On success the list takes ownership and the caller's pointer stays usable. On refusal the
  // label is deleted and the pointer set to null, so it must not be used or freed again.
  EXPECT_TRUE(cniAddLabel(first, labels));
  contourlabelrec* second = new contourlabelrec;
  second->midpoint = {5, 5, 1};
  EXPECT_FALSE(cniAddLabel(second, labels));
  EXPECT_EQ(second, nullptr) << "the refused label is freed";
  contourlabelrec* elsewhere = new contourlabelrec;
  // A difference of 1 in y is enough to make this another position, although x and z are equal.
  elsewhere->midpoint = {5, 6, 1};
  EXPECT_TRUE(cniAddLabel(elsewhere, labels));
  EXPECT_EQ(countLabels(labels), 2);
  EXPECT_EQ(labels, elsewhere) << "newest first";
}

// What a drawn label reached the text callback with.
struct DrawnText {
  std::string text;
  // Both flags record whether the callback got a pointer at all. Without an angle pointer the
  // stored angle is 0, so only the flag tells horizontal text from text turned by 0 degrees.
  bool filled;
  bool turned;
  double angle;
};
// It lives outside the tests because the callback captures nothing. Each drawing test must leave
// it empty, or the next one counts old texts.
std::vector<DrawnText> drawnTexts;

TEST_F(ContourLabelsTest, LabelsAreDrawnAlongTheContourOrHorizontally) {
  dpDrawingCallbacks table = recordingCallbacks();
  table.text = [](const char* text, const Point3d*, const drColor* fill, const double* angle, FontHandle, int, int) {
    drawnTexts.push_back({text, fill != nullptr, angle != nullptr, angle ? *angle : 0.0});
  };
  dpSetDrawingCallbacks(&table);
  cnExchangeLabelOptions(2);
  EDispAttFontKVX& attribute = cnGetLabelOptions().attributes;
  attribute.autoformat = 1;
  attribute.fillMode = 3;
  maSetStandardView(2);
  // Left to right along x: the chord folds to a full turn, which a filled label draws at 0.
  cniNewLabel(12.5, {0, 0, 0}, {10, 0, 0}, labels);
  // The flag starts out true so that the later check can show that drawing cleared it.
  bool stop = true;
  cnSetLabelAnglesValid(true);
  cnDrawContourLabels(labels, stop);
  ASSERT_EQ(drawnTexts.size(), 1u);
  EXPECT_EQ(drawnTexts[0].text, "12.5");
  EXPECT_TRUE(drawnTexts[0].filled);
  EXPECT_TRUE(drawnTexts[0].turned);
  EXPECT_EQ(drawnTexts[0].angle, 0);
  EXPECT_FALSE(stop) << "the stop flag is cleared before drawing";

  // With "Parallel" off the text is horizontal.
  cnGetLabelOptions().parallel = 0;
  // With mode 0 the callback must get no fill colour, whereas mode 3 above passed one.
  attribute.fillMode = 0;
  drawnTexts.clear();
  cnDrawContourLabels(labels, stop);
  ASSERT_EQ(drawnTexts.size(), 1u);
  EXPECT_FALSE(drawnTexts[0].turned);
  EXPECT_FALSE(drawnTexts[0].filled);
  drawnTexts.clear();
  // The callback table is local to this test, so it is taken out of use before it goes out of
  // scope.
  dpSetDrawingCallbacks(nullptr);
  cnExchangeLabelOptions(2);
}

// Parallel labels follow the view whichever way it changed (a standard view, new angles, a new z
// magnification, not only a turn with the mouse), in every label list drawn after the change.
TEST_F(ContourLabelsTest, ParallelLabelsTakeTheirScreenAngleAfterEveryViewChange) {
  dpDrawingCallbacks table = recordingCallbacks();
  table.text = [](const char* text, const Point3d*, const drColor* fill, const double* angle, FontHandle, int, int) {
    drawnTexts.push_back({text, fill != nullptr, angle != nullptr, angle ? *angle : 0.0});
  };
  dpSetDrawingCallbacks(&table);
  cnExchangeLabelOptions(2);
  ASSERT_TRUE(cnGetLabelOptions().parallel);
  maSetStandardView(0);
  // A second list shows that drawing the first one after a view change does not use up the change
  // and leave the others with old angles.
  contourlabelrec* other = nullptr;
  // The chord has a component along each axis, so a change of view or of z scale alters its
  // direction on the screen.
  cniNewLabel(1, {0, 0, 0}, {10, 4, 2}, labels);
  cniNewLabel(2, {0, 0, 0}, {10, 4, 2}, other);
  const struct Change {
    const char* name;
    std::function<void()> apply;
  } changes[] = {
      {"side view", [] { maSetStandardView(1); }},
      {"new angles", [] { maSetViewAngles(30, 40); }},
      {"z magnification", [] { maSetZMagnification(5); }},
  };
  bool stop = false;
  // The first draw gives both lists their angles for the starting view, the state that each change
  // is measured against.
  cnDrawContourLabels(labels, stop);
  cnDrawContourLabels(other, stop);
  for (const Change& change : changes) {
    const double before = labels->angle;
    // The changes build on one another: the new angles replace the side view, and the
    // magnification then acts on those angles.
    change.apply();
    const double expected = cniLabelAngle(labels->midpoint, labels->endPoint);
    // Without a turn of more than one degree, a stale angle could pass the comparison below.
    ASSERT_GT(std::fabs(expected - before), 1) << change.name << ": the change must turn the label";
    drawnTexts.clear();
    cnDrawContourLabels(labels, stop);
    cnDrawContourLabels(other, stop);
    ASSERT_EQ(drawnTexts.size(), 2u);
    EXPECT_NEAR(drawnTexts[0].angle, expected, 1e-9) << change.name;
    EXPECT_NEAR(drawnTexts[1].angle, expected, 1e-9) << change.name << ", the list drawn second";
  }
  // An unchanged view keeps the stored angle.
  labels->angle = 123;
  drawnTexts.clear();
  cnDrawContourLabels(labels, stop);
  EXPECT_EQ(drawnTexts[0].angle, 123);
  drawnTexts.clear();
  cnFreeLinkedList(other);
  maSetZMagnification(1);
  dpSetDrawingCallbacks(nullptr);
  cnExchangeLabelOptions(2);
}

TEST_F(ContourLabelsTest, ALabelListTakesLabelsOnlyWhileEmpty) {
  cnExchangeLabelOptions(2);
  cnGetLabelOptions().autospace = false;
  cnGetLabelOptions().spacing = 10;
  // The sink works on the fixture's own list head, so a label added through it shows up in labels.
  ContourLabelList sink(labels);
  EXPECT_TRUE(sink.empty());
  contourlooprec line;
  line.points = {{0, 0, 0}, {5, 0, 0}};
  // The length is set by hand because filling in the points does not calculate it.
  line.length = 5;
  sink.labelLine(line, 4);
  EXPECT_FALSE(sink.empty());
  EXPECT_EQ(labels->value, 4);
  cnExchangeLabelOptions(2);
}

// The values 10, 20 and 30 as specified contour values.
EContourOptions specifiedTens() {
  // Specified values need no data range, so these options work without a data source.
  EContourOptions options(0);
  options.intervalOption = kContourBySpecified;
  options.specifiedValues = {10, 20, 30};
  return options;
}

TEST_F(ContourLabelsTest, TheNearestContourValueTakesTheLowerOfTwoEquallyNear) {
  const EContourOptions options = specifiedTens();
  struct Case {
    double value;
    double nearest;
  } cases[] = {{15, 10}, {25, 20}, {16, 20}, {-100, 10}, {1e9, 30}, {20, 20}};
  for (const Case& c : cases) {
    double nearest = 0;
    ASSERT_TRUE(cniNearestContourValue(c.value, options, nearest)) << c.value;
    EXPECT_EQ(nearest, c.nearest) << c.value;
  }
  // An empty list of specified values has no nearest one, so the function has to return false.
  EContourOptions none(0);
  none.intervalOption = kContourBySpecified;
  double unused = 0;
  EXPECT_FALSE(cniNearestContourValue(5, none, unused));
}

TEST_F(ContourLabelsTest, APlacedLabelReadsTheNearestContourOrTheValueThereOnce) {
  cnExchangeLabelOptions(2);
  const EContourOptions options = specifiedTens();
  ASSERT_TRUE(cniPlaceLabel({1, 2, 3}, 14, options, labels, "test"));
  EXPECT_EQ(labels->value, 10);
  EXPECT_EQ(labels->angle, 0);
  // A hand-placed label has no line to follow, so its end point lies a tiny step to the right,
  // which gives a horizontal chord. Rounding near 1 is about 1e-16, within the tolerance.
  EXPECT_NEAR(labels->endPoint.x - labels->midpoint.x, 1e-9, 1e-15);
  // 26 would read 30, not 10, but the position alone decides that the label is refused.
  EXPECT_FALSE(cniPlaceLabel({1, 2, 3}, 26, options, labels, "test")) << "a label sits there already";

  // Placement 1 writes the value at the point itself, so 14 stays 14 instead of becoming 10.
  cnGetLabelOptions().placement = 1;
  ASSERT_TRUE(cniPlaceLabel({4, 2, 3}, 14, options, labels, "test"));
  EXPECT_EQ(labels->value, 14);

  cnGetLabelOptions().placement = 0;
  EContourOptions none(0);
  none.intervalOption = kContourBySpecified;
  EXPECT_FALSE(cniPlaceLabel({7, 2, 3}, 14, none, labels, "test")) << "no contour value to write";
  cnExchangeLabelOptions(2);
}

TEST_F(ContourLabelsTest, AClickDeletesTheNewestLabelWhoseBoxHoldsItAndMissesElsewhere) {
  const EContourOptions options = specifiedTens();
  dpSetDrawingCallbacks(&recordingCallbacks());
  maSetStandardView(2);
  cniPlaceLabel({50, 50, 0}, 10, options, labels, "test");
  // The shift of 0.0001 is enough to avoid refusal as a duplicate, yet on the screen both boxes
  // still cover the same click.
  cniPlaceLabel({50.0001, 50, 0}, 20, options, labels, "test");
  const IntPoint2d centre = maWorldToScreenRounded({50, 50, 0});

  EXPECT_FALSE(cniDeleteLabelAt({centre.x + 200, centre.y + 200}, labels));
  ASSERT_TRUE(cniDeleteLabelAt(centre, labels));
  ASSERT_NE(labels, nullptr);
  EXPECT_EQ(labels->value, 10) << "the newer label went first";
  // One click removes a single label even though both boxes contain it.
  EXPECT_EQ(labels->next, nullptr);
  dpSetDrawingCallbacks(nullptr);
}

}  // namespace
