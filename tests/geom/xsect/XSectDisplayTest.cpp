// Drawing cross sections: contouring stops for Escape and leaves nothing half built; the vectors of
// a grid or mesh section's points become arrows sized from the cut object's vector dataset.
#include "XSectFixture.h"
#include "data/FileBackedDataSets.h"
#include "data/DataSetLifecycle.h"
#include "geom/grid/GridRecord.h"
#include "geom/xsect/XSectArrows.h"
#include "display/contour/ContourList.h"
#include "display/contour/ContourListOwners.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "geom/xsect/XSectDisplay.h"
#include "geom/xsect/XSectDisplayOptions.h"
#include "core/drawing/DrawCallbacks.h"

namespace {

using XSectDisplay = XSectTest;

// The contour option slot that applies to grid sections. The tests set their data source and
// contour count in it, and the sections from stripSection() are contoured accordingly.
constexpr int kGridSlot = 4;

// A grid section of one layer: a strip of 2 * cells triangles whose values run 0..16 along x.
xsectrec* stripSection(int cells) {
  xsectrec* section = xsNewXSection(0, XSECT_GRID);
  section->layers = xsNewXLayer(nullptr);
  trilistrec* list = section->layers->sectionList = soInitTriList();
  // Column i adds two points, 2 * i at z = 0 and 2 * i + 1 at z = 1, so a strip of n cells has 2 *
  // (n + 1) points. Both get the value x.
  for (int i = 0; i <= cells; ++i) {
    const double x = 16.0 * i / cells;
    list->points.push_back({x, 0, 0});
    list->points.push_back({x, 0, 1});
    list->pointValues.push_back(x);
    list->pointValues.push_back(x);
  }
  for (int i = 0; i < cells; ++i) {
    trianglerec a, b;
    // The two triangles share the diagonal from the upper left to the lower right point. For cell
    // 0 they are 0, 2, 1 and 1, 2, 3.
    a.corner[0] = 2 * i, a.corner[1] = 2 * i + 2, a.corner[2] = 2 * i + 1;
    b.corner[0] = 2 * i + 1, b.corner[1] = 2 * i + 2, b.corner[2] = 2 * i + 3;
    list->triangles.push_back(a);
    list->triangles.push_back(b);
  }
  // The counts are kept apart from the vectors and don't follow them, so they are set once both
  // are complete.
  list->numPoints = static_cast<int>(list->points.size());
  list->numTriangles = static_cast<int>(list->triangles.size());
  return section;
}

TEST_F(XSectDisplay, EscapeWhileContouringALargeSectionLeavesNoContourList) {
  cnSetContourDataSource(kGridSlot, [](ContourDataInfo& info) {
    // The range reported here matches the strip, whose values run from 0 to 16. Returning true
    // says that there is data to contour.
    info = {"value", true, 0, 16, 0, 16, {}, {}};
    return true;
  });
  cnSelectContourOptions(kGridSlot);
  xsectrec* section = stripSection(600);

  // The key is down before contouring begins, so the 1200 triangles can't be finished first.
  ui.escapeHeld = true;
  unsigned char abort = 0;
  xsDrawContourLines(*section, abort);
  EXPECT_EQ(abort, 1);
  EXPECT_EQ(section->contourList, nullptr) << "the next redraw builds the contours again";

  ui.escapeHeld = false;
  // The flag still holds 1 from the stopped attempt, so the 0 afterwards shows that the call sets
  // it anew. It also shows that a stop doesn't prevent a later build.
  xsBuildContours(*section, abort);
  EXPECT_EQ(abort, 0);
}

// Accepted contour options reach every section: its kept contour lines go with the new contour
// values and its contour lists are drawn again.
TEST_F(XSectDisplay, AcceptedContourOptionsContourEverySectionAgain) {
  xsInstallXSectionDisplay();
  cnSetContourDataSource(kGridSlot, [](ContourDataInfo& info) {
    info = {"value", true, 0, 16, 0, 16, {}, {}};
    return true;
  });
  // The count is set before the slot is selected, and the lines are built after both. The same
  // order is kept further down, when the count changes to 3.
  cnGetContourOptions(kGridSlot).numContours = 6;
  cnSelectContourOptions(kGridSlot);
  xsectrec* section = stripSection(4);
  unsigned char abort = 0;
  xsDrawContourLines(*section, abort);
  ASSERT_NE(section->contourList, nullptr);
  EXPECT_EQ(section->contourList->values.size(), 6u);

  constexpr int kContourLists = XSECT_FILLED_CONTOURS_LIST | XSECT_LINEAR_CONTOURS_LIST | XSECT_CONTOUR_LABELS_LIST;
  const struct {
    const char* what;
    void (*accept)();
    bool linesDropped;
  } cases[] = {
      {"the contour lists dropped", cnFreeAllContourLists, true},
      {"the contour labels dropped", cnFreeAllContourLabels, false},
      {"the contours marked for rebuild", cnMarkContoursForRebuild, false},
  };
  for (const auto& c : cases) {
    // Builds the lines again where the case before dropped them, so that each case starts with
    // lines to keep or lose.
    xsDrawContourLines(*section, abort);
    // Cleared so that the bits found afterwards can only come from the call under test.
    section->displayFlags = 0;
    c.accept();
    // Compared with the whole mask, since a plain test for non-zero would pass with one of the
    // three bits set.
    EXPECT_EQ(section->displayFlags & kContourLists, kContourLists) << c.what;
    // Only freeing the contour lists throws the lines away. The other two calls ask for the lists
    // to be drawn again from the lines that are kept.
    EXPECT_EQ(section->contourList == nullptr, c.linesDropped) << c.what;
  }
  cnGetContourOptions(kGridSlot).numContours = 3;
  cnFreeAllContourLists();
  cnSelectContourOptions(kGridSlot);
  xsDrawContourLines(*section, abort);
  ASSERT_NE(section->contourList, nullptr);
  EXPECT_EQ(section->contourList->values.size(), 3u);
  // The options are global, so the changed contour count would otherwise reach later tests.
  cnResetContourOptions();
}

TEST_F(XSectDisplay, ASectionOfAHiddenGridOrMeshIsNotRebuiltUntilItsObjectIsShownAgain) {
  // The edges option and the visibility of both objects are global; they are put back at the end
  // of the test.
  const unsigned char edgesBefore = xsDisplayOptions().edges.IsOn();
  xsDisplayOptions().edges.SetOn(1);
  struct Case {
    int sourceKind;
    bool objectShown;
    bool rebuilt;
  } cases[] = {{XSECT_GRID, false, false}, {XSECT_GRID, true, true},  {XSECT_MESH, false, false},
               {XSECT_MESH, true, true},   {XSECT_SOLID, false, true}};
  for (const Case& c : cases) {
    xsectrec* section = xsNewXSection(0, c.sourceKind);
    // A set bit means that the edge list is due for a rebuild, and drawing clears it once that is
    // done. For a hidden object the bit must stay set, so the rebuild is put off rather than lost.
    section->displayFlags = XSECT_EDGES_LIST;
    ge3DGrid().visible = c.objectShown ? 1 : 0;
    me3DMesh().visible = c.objectShown;
    xsDrawXSection(*section, 0);
    // The solid section is rebuilt with both objects hidden, because it was cut from neither.
    EXPECT_EQ((section->displayFlags & XSECT_EDGES_LIST) == 0, c.rebuilt) << c.sourceKind << " " << c.objectShown;
  }
  ge3DGrid().visible = 1;
  me3DMesh().visible = true;
  xsDisplayOptions().edges.SetOn(edgesBefore);
}

TEST_F(XSectDisplay, PointsWithVectorsOfGridSectionsGetArrows) {
  xsectrec* grid = stripSection(2);
  trilistrec& list = *grid->layers->sectionList;
  list.pointVectors.assign(list.points.size(), {1, 0, 0});
  // A zero vector has no direction, so this point must get no arrow.
  list.pointVectors[1] = {0, 0, 0};
  grid->layers->next = xsNewXLayer(nullptr);  // a layer without vectors
  grid->layers->next->sectionList = soInitTriList();
  xsectrec* mesh = stripSection(2);
  // It carries the same vectors as the grid section, so only the source kind can keep it from
  // getting arrows.
  mesh->sourceKind = XSECT_MESH;
  mesh->layers->sectionList->pointVectors = list.pointVectors;

  // The points have vectors already, but arrows are sized from the dataset of the cut object, and
  // the grid has none yet.
  arCreateAllCrossSectionArrows(XSECT_GRID);
  EXPECT_EQ(grid->layers->arrowList, nullptr) << "the 3D grid has no vector dataset";

  VectorSteps steps;
  steps.name = "Flow";
  // One step with one vector of length 1, which is also the step's minimum and maximum. The arrows
  // use it for their size; their directions come from the section's points.
  steps.values = {{{1, 0, 0}}};
  steps.times = {0.0};
  steps.minima = {1.0f};
  steps.maxima = {1.0f};
  ASSERT_NE(fnNewFunctionToVectorList(&ge3DGrid().vectorData, kGridModule3D, steps, nullptr, nullptr, nullptr), nullptr);
  arCreateAllCrossSectionArrows(XSECT_GRID);
  ASSERT_NE(grid->layers->arrowList, nullptr);
  // Each arrow takes 11 points, so the five points with a vector make 55.
  EXPECT_EQ(grid->layers->arrowList->numPoints, 5 * 11) << "six points, one zero vector";
  EXPECT_EQ(grid->layers->next->arrowList, nullptr);
  EXPECT_EQ(mesh->layers->arrowList, nullptr) << "only the grid's sections";
  arCreateAllCrossSectionArrows(XSECT_SOLID);
  EXPECT_NE(grid->layers->arrowList, nullptr) << "solids' sections build nothing and free nothing";

  fnDeleteFunctionList(ge3DGrid().vectorData);
  // Having nothing to draw still counts as success: the call returns true and clears the arrows
  // that were there.
  EXPECT_TRUE(xsCreateXSectionArrows(*grid));
  EXPECT_EQ(grid->layers->arrowList, nullptr) << "the dataset went: its arrows go";
}

// What the highlight sent: each colour, and each edge and face drawn.
std::vector<std::string> highlightCalls;

// Compares red, green and blue and ignores the fourth component. The selection colour is asked for
// at each call rather than kept.
bool isSelectionColour(const drColor& color) {
  drColor selection;
  dpGetHighlightColor(&selection);
  return color.red == selection.red && color.green == selection.green && color.blue == selection.blue;
}

// The colour set last, which the spy hands back when the drawing code asks for the current one. It
// lives outside the callbacks because they capture nothing.
drColor highlightCurrent;

// A drawing back end that keeps what the highlight sends.
const dpDrawingCallbacks kHighlightSpy{
    [](double) {},
    [](int) {},
    [](const drColor* color) {
      highlightCurrent = *color;
      // Records whether the colour is the selection colour, so a section that switched to its own
      // edge colour would add an entry no case expects.
      highlightCalls.push_back(isSelectionColour(*color) ? "selection colour" : "another colour");
    },
    [](drColor* color) { *color = highlightCurrent; },
    [](int, int) {},
    [](const Point3d*, const Point3d*) { highlightCalls.push_back("edge"); },
    [](const char*, unsigned char) { return 1; },
    [] {},
    [](double, double, double) { highlightCalls.push_back("edge"); },
    [](double, double, double) {},
    [](int, const Point3d*, const Point3d*, int, const drColor*, int, int) { highlightCalls.push_back("face"); },
    [](int, const double*, const Point3d*, int, const drColor*, int, int) { highlightCalls.push_back("face"); },
    [](Point3d, Point3d, int, double, int) {},
    [](Point3d, Point3d, int, double, int) {},
    [](double, double, double, int, int) {},
    [](double, double, double, int) {},
    [](const char*, const Point3d*, const drColor*, const double*, FontHandle, int, int) {},
};

// The five edges and two faces of a one-cell strip, whose edges have a colour of their own: the
// highlight keeps the selection colour for them all.
TEST_F(XSectDisplay, TheHighlightDrawsTheShownEdgesAndFacesInTheSelectionColour) {
  // With setState at 1 the highlight sets the selection colour once, even if nothing is drawn
  // after it; with 0 it sends no colour and draws in the caller's. The result follows the faces:
  // it is true where they are drawn and false for edges alone.
  struct Case {
    const char* name;
    unsigned char setState;
    bool edges, faces;
    std::vector<std::string> calls;
    bool result;
  };
  // One cell has four points and two triangles: four sides and the shared diagonal make five
  // edges.
  const std::vector<std::string> edges(5, "edge"), faces(2, "face");
  // Takes the first list by value, so the caller's list isn't changed.
  auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {"entering the state", 1, true, true, join(join({"selection colour"}, edges), faces), true},
      {"in the caller's state", 0, true, true, join(edges, faces), true},
      {"edges only", 1, true, false, join({"selection colour"}, edges), false},
      {"faces only", 1, false, true, join({"selection colour"}, faces), true},
      {"neither shown", 1, false, false, {"selection colour"}, false},
  };
  xsDisplayOptionsRec& options = xsDisplayOptions();
  // A full copy, since the test changes the colour method, the edge colour and both switches. It
  // is written back at the end.
  const xsDisplayOptionsRec before = options;
  options.edgeColorMethod = kXSectEdgeSpecified;
  options.edges.SetColor({0, 0, 255, 0});
  xsectrec* section = stripSection(1);
  dpSetDrawingCallbacks(&kHighlightSpy);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    options.edges.SetOn(c.edges);
    options.faces.SetOn(c.faces);
    // Emptied for each case, because the callbacks only ever append.
    highlightCalls.clear();
    EXPECT_EQ(xsDrawXSectionHighlight(*section, c.setState), c.result);
    EXPECT_EQ(highlightCalls, c.calls);
  }
  // Takes the spy out again, so that later drawing no longer adds to the recorded calls.
  dpSetDrawingCallbacks(nullptr);
  options = before;
}

}  // namespace
