/*
 * Drives the borehole and borehole cross section commands through their public functions and
 * checks what they leave in the global lists, the selection, the view extents and the messages
 * shown. The fixture clears those lists before and after each test, and its recorder stands in for
 * the user, keeping messages and supplying queued answers. Tests that click first set a screen
 * transform and view, then project world points to pixels to find where to click. Hooks, tools,
 * display options and extents providers that a test installs lie outside the common reset in most
 * cases, so the tests put them back themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/borehole/BoreholeCommands.h"
#include "app/borehole/BoreholeCreation.h"
#include "app/borehole/BoreholeExtents.h"
#include "app/borehole/BoreholeMenuState.h"
#include "app/borehole/BoreholeVisibility.h"
#include "app/borehole/XSectCommands.h"
#include "base/geom/Point3d.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewFit.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/materials/MaterialList.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeLookups.h"
#include "display/RecordingBackEnd.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/AnySelection.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/SelectFromList.h"
#include "edit/tools/ToolDispatch.h"
#include "edit/visibility/ObjectVisibility.h"
#include "geom/borehole/AttachedXSects.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "geom/borehole/SampleData.h"
#include "geom/borehole/editor/BoreholeEditSession.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/solid/records/Solid.h"
#include "geom/tin/Tin.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectCreate.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "platform/RecordingUserInterface.h"
#include "support/PlanView.h"

namespace {

class BoreholeCreationTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    // The hook goes first because a test may have left a lambda that refers to its own loop
    // variable. The sections follow, ahead of the boreholes, since each section holds pointers to
    // its left and right hole.
    bhSetSegmentAttributesEditor(nullptr);
    bxResetXSects();
    bhDeleteAllBoreholes();
    daDelete3DGridData(0);
    soDeleteAllSolids();
    mlDeleteAllMaterials();
    ptResetTree();
  }
  // A plain value copy of a contact, so that a whole column can be compared with an expected
  // vector in one check. The defaulted comparison is exact on the coordinates.
  struct contact {
    double x, y, z;
    int material;
    bool operator==(const contact&) const = default;
  };
  // Walks the first borehole of the list from the top down along the below links; an empty list
  // gives an empty vector. Later boreholes are not looked at.
  static std::vector<contact> contacts() {
    std::vector<contact> out;
    const boreholerec* b = bhGetBoreholeList();
    for (const contactrec* c = b ? b->contacts : nullptr; c; c = c->below) out.push_back({c->x, c->y, c->z, c->soilId});
    return out;
  }

  // Two holes 100 apart, each of two contacts (at 10 and 0), and the section between them; the right
  // hole comes back.
  static void twoHolesAndTheirSection(boreholerec** rightHole = nullptr) {
    // The loop runs over the addresses of the two pointers, so bhNewBorehole fills left and right
    // directly and comparing the address picks x = 0 or x = 100. A failed ASSERT here only leaves
    // this helper, which is why callers that depend on the result wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    boreholerec *left = nullptr, *right = nullptr;
    for (boreholerec** b : {&left, &right}) {
      ASSERT_TRUE(bhNewBorehole(bhGetBoreholeList(), *b, false, nullptr, nullptr, false));
      const double x = b == &left ? 0.0 : 100.0;
      bhAddContact(*b, x, 0, 10, 2, 2, 0);
      bhAddContact(*b, x, 0, 0, 3, 3, 0);
      // The end points are taken from the contacts, so this comes after both are in place and has
      // to be repeated whenever contacts move.
      bhSetEndPoints(*b);
    }
    // The record is put in the list first and filled in there, so the section keeps its final
    // address. This route skips bxCommitNewXSects, which the tests that need an explorer node use
    // instead.
    bxGetXSectList().emplace_back();
    bxNewXSect(bxGetXSectList().back(), left, right);
    if (rightHole) *rightHole = right;
  }

  // A new fixture object is made for each test, so the recorded messages start out empty; a test
  // with several steps clears them itself.
  RecordingUserInterface ui;
};

// A shown section frames with its boreholes' tops and bottoms though the boreholes are hidden; a hidden
// one counts only when every object is asked for, and the boreholes then count too (widened in x).
TEST_F(BoreholeCreationTest, ABoreholeCrossSectionCountsInTheDataExtentsByItsEnds) {
  bhRegisterBoreholeExtents();
  twoHolesAndTheirSection();
  // With both holes hidden, whatever the first row finds must come from the section.
  for (boreholerec* b = bhGetBoreholeList(); b; b = b->next) b->visible = 0;
  // The expected widening is half the displayed borehole width on each side: x runs from -half to
  // 100 + half when the holes count, and from 0 to 100 when only the section does.
  const double half = bhGetDisplayOptions().width / 2;
  struct Case {
    bool sectionShown;
    int options;
    bool empty;
    double widening;
  };
  for (const Case& c : {Case{true, 0, false, 0.0}, Case{false, 0, true, 0.0},
                        Case{false, kExtentsEveryObject, false, half}}) {
    bxGetXSectList().front().visible = c.sectionShown ? 1 : 0;
    bool empty = false;
    ComputeDataExtents(&empty, c.options, kExtentsAllParts);
    EXPECT_EQ(empty, c.empty) << c.sectionShown << " " << c.options;
    // When nothing counted there are no bounds to compare, so the hidden section with no options
    // ends here.
    if (c.empty) continue;
    double minX, minZ, maxX, maxZ;
    GetDataExtents(&minX, nullptr, &minZ, &maxX, nullptr, &maxZ);
    EXPECT_EQ(std::vector<double>({minX, minZ, maxX, maxZ}),
              std::vector<double>({-c.widening, 0, 100 + c.widening, 10}));
  }
  // Providers are registered by name and outlive the test, so both are taken out again or they
  // would contribute to the extents other tests compute.
  maUnregisterExtentsProvider("boreholes");
  maUnregisterExtentsProvider("borehole cross sections");
}

// Outside plan view a shown sample-data plot widens the view box beside its borehole: 20 z units at 2
// pixels a unit, less the 10-pixel margin, is 15 units right of the first sample; in plan view, or with
// the plot off, the samples count by their own places only.
TEST_F(BoreholeCreationTest, ASampleDataPlotWidensTheViewBoxOutsidePlanView) {
  bhRegisterBoreholeExtents();
  boreholerec* hole = nullptr;
  ASSERT_TRUE(bhNewBorehole(bhGetBoreholeList(), hole, false, nullptr, nullptr, false));
  hole->samplePoints = {{0, 0, 9}, {0, 0, 2}};
  hole->sampleValues = {1.0f, 2.0f};
  functionlisttype& samples = bhGetSampleDataSets();
  samples.SetActive(samples.Append(std::make_unique<functionrec>()));
  bhdispoptsrec& options = bhGetDisplayOptions();
  // The display options are shared, so the scale is kept here and put back at the end, along with
  // the transform, the view and the sample data sets.
  const double scale = options.plotScale;
  options.plotScale = 20;
  maSetScreenTransform(2, -2, 0, 0);
  struct Case {
    int view;
    bool plotOn;
    double right;  // of the view box, from the first sample
  };
  for (const Case& c : {Case{kViewFront, true, 15}, Case{kViewFront, false, 0}, Case{kViewPlan, true, 0}}) {
    maSetStandardView(c.view);
    options.samplePlot.SetOn(c.plotOn ? 1 : 0);
    // Starts at the opposite of the expected answer, so the assertion shows that the call really
    // set it.
    bool empty = true;
    ComputeDataExtents(&empty, kExtentsViewBox, kExtentsAllParts);
    ASSERT_FALSE(empty);
    double maxX = 0;
    GetViewDataExtents(nullptr, nullptr, nullptr, &maxX, nullptr, nullptr);
    // The extents are in view coordinates, so the first sample is converted to them before
    // subtracting. The tolerance of 0.25 units is half a pixel at 2 pixels per unit.
    EXPECT_NEAR(maxX - maWorldToViewCopy(hole->samplePoints.front(), true).x, c.right, 0.25)
        << c.view << " " << c.plotOn;
  }
  options.samplePlot.SetOn(0);
  options.plotScale = scale;
  maSetScreenTransform(0, 0, 0, 0);
  maSetStandardView(kViewPlan);
  bhGetSampleDataSets().Clear();
  maUnregisterExtentsProvider("boreholes");
  maUnregisterExtentsProvider("borehole cross sections");
}

// With nothing to cut through, the clicked z of 55 is ignored and the column starts at 0, going
// down in steps of 10 to -30. Four contacts bound three segments; the materials 4, 6 and 9 are
// used in turn and the bottom contact starts over with 4.
TEST_F(BoreholeCreationTest, APlanClickWithoutSolidsOrGridGivesThreeSegmentsOfTheFirstMaterials) {
  for (int id : {4, 6, 9}) mlAddMaterial(id);
  bhiCreateBoreholeAtWorldPoint(Point3d{3, 4, 55}, 2);
  EXPECT_EQ(contacts(), (std::vector<contact>{{3, 4, 0, 4}, {3, 4, -10, 6}, {3, 4, -20, 9}, {3, 4, -30, 4}}));
  EXPECT_EQ(bhGetBoreholeList()->top.z, 0.0);
  EXPECT_EQ(bhGetBoreholeList()->bottom.z, -30.0);
}

// In front view the clicked x and z are kept and y becomes 0, so 77 is dropped. The clicked height
// is the top of the column: 100, then 90, 80 and 70.
TEST_F(BoreholeCreationTest, AFrontClickPutsTheColumnOnTheFrontPlane) {
  bhiCreateBoreholeAtWorldPoint(Point3d{5, 77, 100}, 0);
  std::vector<double> z;
  for (const contact& c : contacts()) {
    EXPECT_EQ(c.x, 5.0);
    EXPECT_EQ(c.y, 0.0);
    z.push_back(c.z);
  }
  EXPECT_EQ(z, (std::vector<double>{100, 90, 80, 70}));
}

// A refusal must leave no half-made borehole behind, so the empty list is checked as well as the
// message.
TEST_F(BoreholeCreationTest, AnObliqueClickIsRefused) {
  bhiCreateBoreholeAtWorldPoint(Point3d{5, 5, 5}, 3);
  EXPECT_EQ(bhGetBoreholeList(), nullptr);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Boreholes can only be created in plan, front, or side view.");
}

TEST_F(BoreholeCreationTest, AGridColumnGivesAContactWhereTheMaterialChanges) {
  // Four cells over a height of 40 are 10 each. Materials 1, 1, 2, 2 change once, halfway, so the
  // column gets a top contact, one at the change 20 lower, and a bottom one another 20 lower that
  // repeats the last material.
  const int materials[] = {1, 1, 2, 2};
  gridcreaterec p;
  p.is2D = 0, p.numCellsX = 1, p.numCellsY = 1, p.numCellsZ = 4, p.lengthX = 10, p.lengthY = 10, p.lengthZ = 40;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, materials, nullptr, nullptr, false));
  bhiCreateBoreholeAtWorldPoint(Point3d{5, 5, 0}, 2);
  const std::vector<contact> made = contacts();
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(made[0].material, 1);
  EXPECT_EQ(made[1].material, 2);
  EXPECT_EQ(made[2].material, 2);
  // Only differences in height are compared, so the result does not depend on where the grid
  // places its origin.
  EXPECT_DOUBLE_EQ(made[0].z - made[1].z, 20.0);
  EXPECT_DOUBLE_EQ(made[1].z - made[2].z, 20.0);
}

// In a front view, with nothing selected, a click halfway down the second of two vertical boreholes
// inserts a contact there (it once went to the first selected borehole, or nowhere); a click on an end
// contact inserts nothing, and a click beside every borehole does nothing at all.
TEST_F(BoreholeCreationTest, AClickOnASegmentInsertsAContactIntoTheBoreholeUnderIt) {
  boreholerec* first = nullptr;
  boreholerec* borehole = nullptr;
  ASSERT_TRUE(bhNewBorehole(bhGetBoreholeList(), first, false, nullptr, nullptr, false));
  bhAddContact(first, 0, 0, 10, 2, 2, 0);
  bhAddContact(first, 0, 0, 0, 3, 3, 0);
  ASSERT_TRUE(bhNewBorehole(bhGetBoreholeList(), borehole, false, nullptr, nullptr, false));
  bhAddContact(borehole, 100, 0, 10, 2, 2, 0);
  bhAddContact(borehole, 100, 0, 0, 3, 3, 0);
  bhSetEndPoints(first);
  bhSetEndPoints(borehole);
  maResetViewRecord();
  // One pixel per unit, with y turned over. Together with the zero view angles this shows the
  // holes upright, and pixel distances can be read as world distances.
  maSetScreenTransform(1.0, -1.0, 0.0, 0.0);
  maSetViewAngles(0, 0);
  double topX, topY, bottomX, bottomY;
  maWorldToScreenXYZ(100, 0, 10, &topX, &topY);
  maWorldToScreenXYZ(100, 0, 0, &bottomX, &bottomY);
  // If top and bottom fell on the same pixel row, the halfway click further down would land on an
  // end contact and test the wrong case.
  ASSERT_NE(topY, bottomY) << "the borehole must not project to a point";

  // Mouse positions are whole pixels, so the projected point is rounded to the nearest one rather
  // than cut off.
  auto clickAt = [&](double x, double y) {
    bhCreateContactAtClick(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), false);
  };
  // Fifty pixels beside the second hole is too far to hit anything: both holes keep their two
  // contacts, four in all, and no message appears.
  clickAt(topX + 50, (topY + bottomY) / 2);
  EXPECT_EQ(bhCountBoreholeContacts(first) + bhCountBoreholeContacts(borehole), 4);
  EXPECT_TRUE(ui.messages.empty());

  clickAt(topX, topY);
  EXPECT_EQ(bhCountBoreholeContacts(borehole), 2);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Contacts can only be inserted between 2 existing contacts.");

  // Midway between the contacts at 10 and 0 the new one should lie at 5. At one pixel per unit,
  // rounding the click can move it by up to half a unit, hence the tolerance of 0.5.
  clickAt((topX + bottomX) / 2, (topY + bottomY) / 2);
  ASSERT_EQ(bhCountBoreholeContacts(borehole), 3);
  EXPECT_EQ(bhCountBoreholeContacts(first), 2);
  const contactrec* inserted = borehole->contacts->below;
  EXPECT_NEAR(inserted->z, 5.0, 0.5);
  EXPECT_EQ(inserted->soilId, 1);
  EXPECT_EQ(inserted->below, borehole->contacts->below->below);
  // The borehole was found from the click alone, and the insertion must not leave anything
  // selected as a side effect.
  EXPECT_TRUE(seSelectedBhRegions().empty());
  EXPECT_TRUE(seSelectedBoreholes().empty());
}

// The two questions come in a fixed order, sections first. Cancel there keeps everything: 2
// contacts and 1 section. After OK the section is gone for good, even when the segment is then
// refused and the contact is taken back, giving 2 and 0; accepting both gives 3 and 0.
TEST_F(BoreholeCreationTest, AnInsertedContactAsksBeforeTheAttachedSectionsGoAndStaysOnlyWhenItsSegmentIsAccepted) {
  bxInstallBoreholeXSectCommands();
  struct Case {
    int sectionAnswer;  // 1 OK, 0 Cancel
    bool segmentAccepted;
    int contacts, sections;
  } cases[] = {{0, true, 2, 1}, {1, false, 2, 0}, {1, true, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sectionAnswer) + " " + std::to_string(c.segmentAccepted));
    // The second and third rows destroy their section, so each row builds its holes afresh. The
    // reset also drops the editor hook of the previous row.
    reset();
    boreholerec* right = nullptr;
    ASSERT_NO_FATAL_FAILURE(twoHolesAndTheirSection(&right));
    // The hook refers to the current row by reference, so it must not be called once the rows are
    // gone; the reset in TearDown removes the last one.
    bhSetSegmentAttributesEditor([&c] { return c.segmentAccepted; });
    maResetViewRecord();
    maSetScreenTransform(1.0, -1.0, 0.0, 0.0);
    maSetViewAngles(0, 0);
    double x, y;
    maWorldToScreenXYZ(100, 0, 5, &x, &y);
    // Clearing here lets the size check below count only the question asked in this row.
    ui.messages.clear();
    if (c.sectionAnswer == 1) ui.queueAnswer(1);  // the recorder answers Cancel by default
    bhCreateContactAtClick(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), false);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Creating a contact will delete all attached cross sections. Continue?");
    EXPECT_EQ(bhCountBoreholeContacts(right), c.contacts);
    EXPECT_EQ(static_cast<int>(bxGetXSectList().size()), c.sections);
  }
}

// Borehole cross sections keep a selected list of their own. The test shows that the general
// functions, seAnythingSelected and seUnselectAll, reach it once the commands are installed.
TEST_F(BoreholeCreationTest, ASelectedBoreholeCrossSectionIsSomethingSelectedUntilUnselectAll) {
  bxInstallBoreholeXSectCommands();
  ASSERT_NO_FATAL_FAILURE(twoHolesAndTheirSection());
  EXPECT_FALSE(seAnythingSelected());
  bxInsertXSectIntoSelected(&bxGetXSectList().back(), false);
  EXPECT_TRUE(seAnythingSelected());
  bxClearSelectedXSects();
  EXPECT_FALSE(seAnythingSelected());
  bxInsertXSectIntoSelected(&bxGetXSectList().back(), false);
  seUnselectAll(true);
  EXPECT_FALSE(seAnythingSelected()) << "Unselect All takes the sections too";
  // Selection is kept in two places, the list and the low bit of the record, and the two have to
  // change together.
  EXPECT_EQ(bxGetXSectList().back().selected & 1, 0);
}

// Edit > Select From List under "Select Borehole Cross Sections" lists the sections by name, ticks the
// selected ones, and the ticks select and unselect them.
TEST_F(BoreholeCreationTest, SelectFromListListsTheBoreholeCrossSectionsAndAppliesTheTicks) {
  bxInstallBoreholeXSectCommands();
  // The tool is known to have a list as soon as the commands are installed, even while that list
  // is still empty.
  ASSERT_TRUE(edSelectToolHasList(kToolSelectBoreholeXSects));
  EXPECT_TRUE(edObjectsOfSelectTool(kToolSelectBoreholeXSects).empty()) << "no section yet";
  ASSERT_NO_FATAL_FAILURE(twoHolesAndTheirSection());
  bhxsectrec& section = bxGetXSectList().back();
  // All four combinations of old state and tick. The rows where they agree matter too: ticking a
  // selected section must not enter it twice, so the list size stays 1.
  struct Case {
    bool selectedBefore;
    unsigned char tick;
    bool selectedAfter;
  } cases[] = {{false, 1, true}, {true, 1, true}, {true, 0, false}, {false, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.selectedBefore) + " " + std::to_string(c.tick));
    bxClearSelectedXSects();
    if (c.selectedBefore) bxInsertXSectIntoSelected(&section, false);
    const std::vector<ListedObject> objects = edObjectsOfSelectTool(kToolSelectBoreholeXSects);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].name, section.name);
    EXPECT_EQ(objects[0].selected, c.selectedBefore);
    // The ticks run parallel to the listed objects, one value for each, so a single section needs
    // a vector of one.
    edApplyTicks(objects, {c.tick});
    EXPECT_EQ((section.selected & 1) != 0, c.selectedAfter);
    EXPECT_EQ(bxGetSelectedXSects().size(), c.selectedAfter ? 1u : 0u);
  }
  bxClearSelectedXSects();
  // The lister is registered for the tool outside the fixture, and reset() does not remove it.
  edSetSelectToolLister(kToolSelectBoreholeXSects, nullptr);
}

// "Select Borehole Cross Sections" tells the coordinate bar of each change it makes: a click on a
// section names it there, a click on empty space takes the name off again.
TEST_F(BoreholeCreationTest, ClickingABoreholeCrossSectionNamesItOnTheCoordinateBarUntilItIsLetGo) {
  bxInstallBoreholeXSectCommands();
  ASSERT_NO_FATAL_FAILURE(twoHolesAndTheirSection());
  // The section runs along y = 0 from x = 0 to 100, so at one pixel per unit (50, 0) lies on it
  // and (50, 400) is 400 pixels away from it.
  usePlanViewOnePixelPerUnit();
  std::vector<std::string> shown;
  // The host writes to a local vector by reference, so it has to be removed before the test ends.
  ewSetXYZFBarHost([&shown](const XYZFInfo& info) { shown.push_back(info.text); });
  tnSetCurrentTool(kToolSelectBoreholeXSects);
  const IntPoint2d onSection = maWorldToScreenRounded({50.0, 0.0, 10.0});
  const IntPoint2d away = maWorldToScreenRounded({50.0, 400.0, 10.0});
  edToolMouseEvent(MK_LBUTTON_FLAG, onSection.x, onSection.y);
  ASSERT_EQ(bxGetSelectedXSects().size(), 1u);
  ASSERT_FALSE(shown.empty()) << "the bar is told of the new selection";
  EXPECT_EQ(shown.back(), "Name: " + bxGetXSectList().back().name);

  // Emptied so that the next check sees only what the second click sends; without an update the
  // vector stays empty and the assertion fails.
  shown.clear();
  edToolMouseEvent(MK_LBUTTON_FLAG, away.x, away.y);
  EXPECT_TRUE(bxGetSelectedXSects().empty());
  ASSERT_FALSE(shown.empty()) << "the bar is told of the cleared selection";
  // The bar may still show other text after the click; only the section's name has to be gone.
  EXPECT_EQ(shown.back().find("Name:"), std::string::npos) << shown.back();

  ewSetXYZFBarHost(nullptr);
  tnSetCurrentTool(0);
}

// A selected borehole cross section is highlighted with the other selected entities, so the
// highlight comes and goes with theirs when a tool takes it off and puts it back.
TEST_F(BoreholeCreationTest, ASelectedBoreholeCrossSectionIsDrawnWithTheSelectedEntities) {
  bxInstallBoreholeXSectCommands();
  ASSERT_NO_FATAL_FAILURE(twoHolesAndTheirSection());
  // The helper only creates the section. Its geometry is built here so that there is an outline to
  // draw when it is selected.
  bxBuildXSectGeometry(bxGetXSectList().back());
  // Records one pass of the selection drawing and counts the calls whose name begins with "draw";
  // calls that merely set drawing state are left out. The recording is shared, so it is emptied
  // before each pass.
  const auto drawnLines = [] {
    dpSetDrawingCallbacks(&recordingCallbacks());
    recordedCalls().clear();
    dpDrawSelectedEntities();
    dpSetDrawingCallbacks(nullptr);
    int draws = 0;
    for (const std::string& call : recordedCalls()) draws += call.rfind("draw", 0) == 0;
    return draws;
  };
  EXPECT_EQ(drawnLines(), 0) << "nothing selected";
  bxInsertXSectIntoSelected(&bxGetXSectList().back(), false);
  EXPECT_GT(drawnLines(), 0) << "the section's outline";
  bxClearSelectedXSects();
  EXPECT_EQ(drawnLines(), 0);
}

// Display > Visibility on borehole cross sections: Hide takes the selected ones, Show (with the section
// tool) every hidden one, Isolate shows exactly the selected ones and, with none selected, hides them
// all and counts as not done: the selection stays.
TEST_F(BoreholeCreationTest, BoreholeCrossSectionsAreHiddenShownAndIsolated) {
  bxInstallBoreholeXSectCommands();
  bhInstallBoreholeVisibility();
  ASSERT_NO_FATAL_FAILURE(twoHolesAndTheirSection());
  // The second call adds two more holes at the same places and a second section, which gives Hide
  // and Isolate one section to act on and one to leave alone.
  ASSERT_NO_FATAL_FAILURE(twoHolesAndTheirSection());
  bhxsectrec& first = bxGetXSectList().front();
  bhxsectrec& second = bxGetXSectList().back();
  tnSetCurrentTool(kToolSelectBoreholeXSects);
  // The rows form a sequence, each starting from the visibility the one before left behind: first
  // hidden, both shown, only the second shown, both hidden. They can't be reordered.
  struct Case {
    const char* name;
    void (*command)();
    bhxsectrec* selected;
    bool firstVisible, secondVisible, selectionCleared;
  } cases[] = {
      {"hide the first", dpHideSelected, &first, false, true, true},
      {"show every hidden one", dpShowHidden, nullptr, true, true, true},
      {"isolate the second", dpIsolateSelected, &second, false, true, true},
      {"isolate with none selected", dpIsolateSelected, nullptr, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.selected) bxInsertXSectIntoSelected(c.selected, false);
    c.command();
    EXPECT_EQ(first.visible != 0, c.firstVisible);
    EXPECT_EQ(second.visible != 0, c.secondVisible);
    EXPECT_EQ(bxGetSelectedXSects().empty(), c.selectionCleared);
  }
  tnSetCurrentTool(0);
}

TEST_F(BoreholeCreationTest, ClearingTheSectionsMarksTheProjectModified) {
  bxInstallBoreholeXSectCommands();
  boreholerec *left = nullptr, *right = nullptr;
  for (boreholerec** b : {&left, &right}) {
    ASSERT_TRUE(bhNewBorehole(bhGetBoreholeList(), *b, false, nullptr, nullptr, false));
    const double x = b == &left ? 0.0 : 100.0;
    bhAddContact(*b, x, 0, 10, 2, 2, 1);
    bhAddContact(*b, x, 0, 0, 3, 3, 2);
    bhSetEndPoints(*b);
  }
  // New sections are collected in a list of their own and then handed over together by
  // bxCommitNewXSects.
  bhxsectlist pending;
  bxNewXSect(pending.emplace_back(), left, right);
  bxCommitNewXSects(pending, false);
  // Building the section may have marked the project already, so the state is reset afterwards and
  // the flag checked below can only come from the clear command.
  daResetProjectState();
  bxInsertXSectIntoSelected(&bxGetXSectList().back(), false);
  bxClearXSectsCommand();
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 2);
  daResetProjectState();
}

// Clear and the Cross Section Editor act on the explorer's chosen section nodes when the command
// comes from the explorer, and on the sections selected in the graphics window otherwise, whatever
// the other of the two holds.
TEST_F(BoreholeCreationTest, SectionCommandsTakeTheExplorerNodesOnlyFromTheExplorer) {
  bxInstallBoreholeXSectCommands();
  // Holes at x = 0, 100 and 200 give two sections that share the middle hole.
  std::vector<boreholerec*> holes(3);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(bhNewBorehole(bhGetBoreholeList(), holes[i], false, nullptr, nullptr, false));
    bhAddContact(holes[i], 100.0 * i, 0, 10, 2, 2, 1);
    bhAddContact(holes[i], 100.0 * i, 0, 0, 3, 3, 2);
    bhSetEndPoints(holes[i]);
  }
  bhxsectlist pending;
  bxNewXSect(pending.emplace_back(), holes[0], holes[1]);
  bxNewXSect(pending.emplace_back(), holes[1], holes[2]);
  bxCommitNewXSects(pending, false);
  ASSERT_EQ(bxGetXSectList().size(), 2u);
  bhxsectrec& inExplorer = bxGetXSectList().front();
  bhxsectrec& inGraphics = bxGetXSectList().back();
  // The explorer can only choose a section that has a tree node, which the commit above has made.
  ASSERT_NE(inExplorer.treeItem, nullptr);
  ptTree().Select(inExplorer.treeItem);
  // From here the two selections disagree on purpose: the first section is chosen in the explorer,
  // the second in the graphics window. Whichever gets dirty bits shows which selection the command
  // used.
  bxInsertXSectIntoSelected(&inGraphics, false);
  // Both rows end in the same bxClearXSectsCommand; what differs is only whether it is reached
  // through the explorer's menu or called directly.
  ptSetCommandRouter([](int id) {
    if (id == CMD_CLEAR_XSECTS) bxClearXSectsCommand();
  });
  ContextMenu menu;
  menu.kind = ContextMenu::Resource;
  struct Case {
    bool fromExplorer;
    bool explorerCleared, graphicsCleared;
  } cases[] = {{false, false, true}, {true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fromExplorer ? "from the explorer" : "from the graphics window");
    // Both are wiped before each row, because the section cleared in the first row would otherwise
    // still look dirty in the second.
    inExplorer.dirtyBits = inGraphics.dirtyBits = 0;
    if (c.fromExplorer)
      ptRunContextCommand(menu, CMD_CLEAR_XSECTS);
    else
      bxClearXSectsCommand();
    EXPECT_EQ(inExplorer.dirtyBits != 0, c.explorerCleared);
    EXPECT_EQ(inGraphics.dirtyBits != 0, c.graphicsCleared);
  }
  ptSetCommandRouter(nullptr);

  // One section chosen in the explorer alone opens nothing from the main menu.
  bxClearSelectedXSects();
  ui.messages.clear();
  bxCrossSectionEditorCommand();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "You can only select one cross section to enter Cross Section Editor.");
}

TEST_F(BoreholeCreationTest, SectionCommandsAreOfferedByTheirOwnState) {
  bxInstallBoreholeXSectCommands();
  const int ids[] = {CMD_XSECT_EDITOR, CMD_AUTO_CREATE_XSECTS, CMD_AUTO_FILL_XSECTS, CMD_SNAP_XSECTS_TO_TIN};
  const auto enabled = [&ids] {
    std::vector<bool> out;
    // A command whose update leaves the enabled state unset counts as disabled here.
    for (int id : ids) out.push_back(cmUpdateCommand(id).enabled.value_or(false));
    return out;
  };
  using V = std::vector<bool>;
  // editor, auto-create, auto-fill, snap
  EXPECT_EQ(enabled(), (V{false, true, false, false})) << "an empty project";
  // The snap command follows the TIN alone: it is offered though there is no section, and goes off
  // again once the TIN is deleted.
  tinrec* tin = tnNewTin(false, nullptr, "tin");
  EXPECT_EQ(enabled(), (V{false, true, false, true})) << "a TIN without sections";
  tnDeleteTin(tin);
  twoHolesAndTheirSection();
  EXPECT_EQ(enabled(), (V{false, true, true, false})) << "a section, none chosen";
  bxInsertXSectIntoSelected(&bxGetXSectList().front(), false);
  EXPECT_EQ(enabled(), (V{true, true, true, false})) << "a section chosen";
  bxClearSelectedXSects();
}

TEST_F(BoreholeCreationTest, AddContactsToTinDropsTheTinsContourLabels) {
  tinrec* tin = tnNewTin(false, nullptr, "tin");
  tnSetActiveTin(tin);
  // The cache has to exist beforehand, otherwise the null check at the end would pass without the
  // command having done anything.
  tin->contourLabels = std::make_unique<ETinDisplayCache>();
  twoHolesAndTheirSection();
  // One selected contact must give exactly one vertex in the active TIN.
  seInsertInterfaceIntoSelectedInterfaces(bhGetBoreholeList()->contacts, false);
  bhAddContactsToTinCommand();
  EXPECT_EQ(tin->vertices.count, 1);
  EXPECT_EQ(tin->contourLabels, nullptr) << "the labels are made afresh";
  tnDeleteTin(tin);
}

// The rule is (boreholes or TINs) and (2D mesh or meshing model). The first two rows meet each
// half in a different way, and the last two fail one half while the other is fully met. The facts
// are passed in directly, so no project data is needed.
TEST(BoreholeMenuStateTest, Horizons3DMeshNeedsBoreholesOrTinsAndA2DMeshOrAMeshingModel) {
  struct Case {
    bool boreholes, tins, mesh2D, meshingModel, enabled;
  } cases[] = {
      {true, false, true, false, true},  {false, true, false, true, true}, {true, true, false, false, false},
      {false, false, true, true, false},
  };
  for (const Case& c : cases) {
    BoreholeMenuFacts facts;
    facts.boreholesExist = c.boreholes, facts.tinsExist = c.tins;
    facts.mesh2DExists = c.mesh2D, facts.meshingModelInUse = c.meshingModel;
    EXPECT_EQ(bhBuildBoreholeMenuState(facts).horizonsTo3DMesh, c.enabled)
        << c.boreholes << c.tins << c.mesh2D << c.meshingModel;
  }
}

// The T-PROGS steps open one after the other as the wizard completes them, all at once for a
// simulation that exists.
TEST(BoreholeMenuStateTest, TprogsStepsFollowTheCompletedStepOrADefinedSimulation) {
  // Delete and options open at step 1, vertical at 2, strike at 3, dip at 4 and the TSIM run at 5.
  // The last row has completed nothing but is defined, and everything opens.
  struct Case {
    int completed;
    bool defined;
    bool remove, options, vertical, strike, dip, tsim;
  } cases[] = {
      {0, false, false, false, false, false, false, false}, {1, false, true, true, false, false, false, false},
      {2, false, true, true, true, false, false, false},    {3, false, true, true, true, true, false, false},
      {4, false, true, true, true, true, true, false},      {5, false, true, true, true, true, true, true},
      {0, true, true, true, true, true, true, true},
  };
  // This is the shared record the menu state reads, so changing it is enough to simulate wizard
  // progress; deleting the simulation at the end undoes that.
  tprogsrec& tp = tpGetTprogs();
  for (const Case& c : cases) {
    tp.wizardStage = c.completed;
    tp.exists = c.defined ? 1 : 0;
    const BoreholeMenuState state = bhGetBoreholeMenuState();
    const bool got[] = {state.tprogsDeleteSimulation, state.tprogsOptions, state.tprogsVertical,
                        state.tprogsStrike,           state.tprogsDip,     state.tprogsRunTsim};
    const bool expected[] = {c.remove, c.options, c.vertical, c.strike, c.dip, c.tsim};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(got[i], expected[i]) << "completed " << c.completed << " command " << i;
    // A new simulation can be started at every stage, also when one is already defined.
    EXPECT_TRUE(state.tprogsNewSimulation);
  }
  tpDeleteSimulation();
}

TEST_F(BoreholeCreationTest, AMeshingModelWithACoverageOffersHorizons3DMeshWithoutA2DMesh) {
  boreholerec* borehole = nullptr;
  ASSERT_TRUE(bhNewBorehole(bhGetBoreholeList(), borehole, false, nullptr, nullptr, false));
  ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
  EXPECT_FALSE(bhGetBoreholeMenuState().horizonsTo3DMesh) << "a MODFLOW model without coverages";
  // No 2D mesh is ever made, so the offer can only come from the model. With a coverage present
  // MODFLOW still does not count as a meshing model, while FEMWATER does.
  for (const char* simulator : {"MODFLOW", "FEMWATER"}) {
    model->GetModel()->m_model = simulator;
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
    feSetActiveCoverage(coverage, false);
    EXPECT_EQ(bhGetBoreholeMenuState().horizonsTo3DMesh, std::string(simulator) == "FEMWATER") << simulator;
  }
  // The coverages live in a global list that reset() does not name, so they are freed here.
  CoverageBuilder::FreeCoverageList();
}

}  // namespace

// Three holes in a row carry two sections that share the right hole. The editor works on copies
// and OK puts the copies in place of the originals, so the sections must end up pointing at the
// copies, and only the section of a moved hole may lose its faces.
TEST_F(BoreholeCreationTest, TheBoreholeEditorsOkHandsTheSectionsToTheCopiesAndRebuildsThoseOfMovedHoles) {
  bxInstallBoreholeXSectCommands();
  boreholerec *left = nullptr, *right = nullptr, *other = nullptr;
  for (boreholerec** b : {&left, &right, &other}) {
    ASSERT_TRUE(bhNewBorehole(bhGetBoreholeList(), *b, false, nullptr, nullptr, false));
    const double x = b == &left ? 0.0 : b == &right ? 100.0 : 200.0;
    bhAddContact(*b, x, 0, 10, 2, 2, 0);
    bhAddContact(*b, x, 0, 0, 3, 3, 0);
    bhSetEndPoints(*b);
  }
  bxGetXSectList().emplace_back();
  bxNewXSect(bxGetXSectList().back(), left, right);
  bxGetXSectList().emplace_back();
  bxNewXSect(bxGetXSectList().back(), right, other);

  // Both sections start as built and unchanged, so a cleared facesValid or a set dirty bit
  // afterwards must come from the commit.
  for (bhxsectrec& r : bxGetXSectList()) r.facesValid = 1, r.dirtyBits = 0;

  EBoreholeEditSession session;
  boreholerec* leftCopy = session.AddCopy(left);
  boreholerec* rightCopy = session.AddCopy(right);
  boreholerec* otherCopy = session.AddCopy(other);
  // Edits that leave the sections in place: a water table, and moving the left hole (the X edit).
  rightCopy->hasWaterTable = 1;
  // The whole left hole moves from x = 0 to -20, and its end points are taken again from the moved
  // contacts. The right copy only gets a water table, which must not cost the second section its
  // faces.
  for (contactrec* c = leftCopy->contacts; c; c = c->below) c->x = -20;
  bhSetEndPoints(leftCopy);
  session.Commit();

  // From here on the comparisons use the copies only; the pointers to the holes from before the
  // commit are not used again.
  ASSERT_EQ(bxGetXSectList().size(), 2u);
  const bhxsectrec& first = bxGetXSectList().front();
  const bhxsectrec& second = bxGetXSectList().back();
  EXPECT_EQ(first.leftHole, leftCopy);
  EXPECT_EQ(first.rightHole, rightCopy);
  EXPECT_EQ(second.leftHole, rightCopy);
  EXPECT_EQ(second.rightHole, otherCopy);
  EXPECT_TRUE(bhHasAttachedXSects(*otherCopy));
  EXPECT_EQ(first.facesValid, 0) << "the moved hole's section builds its faces again";
  EXPECT_NE(first.dirtyBits, 0u);
  EXPECT_EQ(second.facesValid, 1) << "the section between unmoved holes keeps its faces";
}
