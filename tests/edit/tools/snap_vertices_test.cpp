// Snap Vertices to TIN: the selected vertices take the elevation of the TIN the user clicks next.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/shell/CurrentModule.h"
#include "core/view/ViewTransform.h"
#include "data/DataSet.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/SnapVerticesToTin.h"
#include "geom/tin/TinLinks.h"
#include "geom/tin/records/TinFixture.h"
#include "platform/MessageBoxes.h"
#include "platform/RecordingUserInterface.h"
#include "support/PlanView.h"
#include "support/ScriptedDrag.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/TrackWindow.h"

namespace {

// Drives the snap command with scripted mouse and key inputs and checks the elevations, the
// messages and the selection left behind. The fixture registers a 400 by 400 window, and script()
// installs a track window factory that feeds the command its inputs. A test builds its TINs,
// selects vertices of the active one and sets the script before it calls ewSnapVerticesToTin,
// because the whole wait runs inside that call.
class SnapVerticesTest : public TinTest {
 protected:
  void SetUp() override {
    TinTest::SetUp();
    seInstallTinSelections();
    seResetSelectionState();
    usePlanViewOnePixelPerUnit();
    window.width = window.height = 400;
    drRegisterGraphicsWindow(0, -1, &window);
  }
  void TearDown() override {
    drSetTrackWindowFactory(nullptr);
    // The window was registered by address and is a member of this fixture, so it is unregistered
    // before it is destroyed.
    drUnregisterGraphicsWindow(0, -1);
    seUnselectAll(true);
    TinTest::TearDown();
    tnSetSelectionLink(nullptr);
    tnResetModuleState();
  }
  static drTrackInput clickAt(const Point3d& at) {
    double sx = 0, sy = 0;
    maWorldToScreen(at, &sx, &sy);
    drTrackInput click;
    click.kind = kTrackLeftDown;
    // Rounds to the nearest pixel instead of cutting off, so a projected 29.9999 still lands on
    // pixel 30.
    click.x = static_cast<int>(std::lround(sx)), click.y = static_cast<int>(std::lround(sy));
    return click;
  }
  // The user's inputs while the command waits.
  static void script(std::deque<drTrackInput> inputs) {
    // The inputs are captured by value, so they outlive this call, and each track window made
    // starts the script from its beginning.
    drSetTrackWindowFactory([=](drDrawingRecord*) { return std::make_unique<ScriptedDrag>(inputs); });
  }
  // A left click at the world point, then Escape.
  static void clickThenEscape(const Point3d& at) {
    drTrackInput escape;
    escape.kind = kTrackKeyDown;
    escape.key = kTrackEscape;
    script({clickAt(at), escape});
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> all;
    for (const auto& message : ui.messages) all.push_back(message.text);
    return all;
  }
  drDrawingRecord window;
  RecordingUserInterface ui;
};

TEST_F(SnapVerticesTest, ATargetWhoseMarkerCoincidesWithTheSourcesIsOfferedAndSnappedTo) {
  // The target lies on the plane z = x + y; the source covers the same ground, so their markers meet.
  tinrec* target = tnNewTin(false, nullptr, "target");
  const auto corners = addVertices(*target, {{0, 0, 0}, {100, 0, 100}, {0, 100, 100}});
  addTriangle(target->triangles, corners[0], corners[1], corners[2]);
  target->centroid = {30, 30, 0};
  tinrec* source = tnNewTin(false, nullptr, "source");
  // On the target's plane (10, 10) gives 10 + 10 = 20 and (20, 30) gives 50. The point (200, 200)
  // lies outside the target's triangle and so has no elevation to take.
  const auto v = addVertices(*source, {{10, 10, 0}, {20, 30, 0}, {200, 200, 7}});
  // Differs from the vertex's z of 7, so the data set checked below shows that the old scalar was
  // kept and not the elevation.
  v[2]->scalarValue = 5;  // the value it shows now
  // Equal centroids put both markers on one pixel, which is what brings up the question naming the
  // target.
  source->centroid = target->centroid;
  tnSetActiveTin(source);
  for (vertexrec* vertex : v) seInsertVertexIntoSelectedVertices(vertex, SE_NO_DRAW);
  clickThenEscape(target->centroid);
  // Queued before the command starts, since the question comes up while it runs.
  ui.queueAnswer(IDYES);
  ewSnapVerticesToTin();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Coincident TINs picked, do you want \"target\"?");
  EXPECT_DOUBLE_EQ(v[0]->z, 20);
  EXPECT_DOUBLE_EQ(v[1]->z, 50);
  EXPECT_DOUBLE_EQ(v[2]->z, 7) << "a vertex beside the target keeps its elevation";
  // The snap also leaves its result as a data set on the source TIN; the list was empty before, so
  // the head is the one it made.
  functionrec* made = source->vertices.scalars.head();
  ASSERT_NE(made, nullptr);
  std::vector<float> values;
  std::vector<unsigned char> active;
  made->GetScalarValues(0, values, active);
  EXPECT_EQ(values, (std::vector<float>{20, 50, 5})) << "the new values, and the old one beside the target";
  EXPECT_TRUE(seSelectedVertices().empty());
}

TEST_F(SnapVerticesTest, EscapeLeavesTheVerticesAsTheyWereAndUnselected) {
  tinrec* source = tnNewTin(false, nullptr, "source");
  const auto v = addVertices(*source, {{10, 10, 3}});
  source->centroid = {10, 10, 3};
  tnSetActiveTin(source);
  seInsertVertexIntoSelectedVertices(v[0], SE_NO_DRAW);
  clickThenEscape(source->centroid);  // the source itself, then Escape
  ewSnapVerticesToTin();
  // Only the refused click speaks; the Escape that ends the wait adds no message of its own.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The TIN must be different than the TIN where the vertices are selected.");
  EXPECT_DOUBLE_EQ(v[0]->z, 3);
  EXPECT_TRUE(seSelectedVertices().empty());
}

// A click beside every TIN and the source TIN, twice, each say why and wait on; the next TIN picked is
// snapped to, and no TIN stays selected.
TEST_F(SnapVerticesTest, TheWaitGoesOnUntilAnotherTinIsPicked) {
  tinrec* target = tnNewTin(false, nullptr, "target");
  const auto corners = addVertices(*target, {{0, 0, 0}, {100, 0, 100}, {0, 100, 100}});
  addTriangle(target->triangles, corners[0], corners[1], corners[2]);
  target->centroid = {30, 30, 0};
  tinrec* source = tnNewTin(false, nullptr, "source");
  const auto v = addVertices(*source, {{10, 10, 0}});
  // Well away from the target's marker at (30, 30), so here a click hits one TIN at a time and no
  // question about coincident ones comes up.
  source->centroid = {150, 150, 0};
  tnSetActiveTin(source);
  seInsertVertexIntoSelectedVertices(v[0], SE_NO_DRAW);
  // No Escape is scripted: the first click at (300, 50) hits no marker, the next two hit the
  // source, and the fourth picks the target and thereby ends the wait.
  script({clickAt({300, 50, 0}), clickAt(source->centroid), clickAt(source->centroid), clickAt(target->centroid)});
  ewSnapVerticesToTin();
  const std::string different = "The TIN must be different than the TIN where the vertices are selected.";
  EXPECT_EQ(texts(), (std::vector<std::string>{"You must select a TIN.", different, different}));
  // The point (10, 10) on the target's plane gives 20; the refused clicks before it changed
  // nothing.
  EXPECT_DOUBLE_EQ(v[0]->z, 20);
  EXPECT_TRUE(seSelectedVertices().empty());
  EXPECT_TRUE(seSelectedTins().empty());
}

}  // namespace
