// What the mesh drawing decides without a window: the distinct 3D edges, the 2D edge colours and
// the display options' stored keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include "core/drawing/DrawCallbacks.h"
#include "core/settings/SettingsStore.h"
#include "display/contour/ContourListOwners.h"
#include "geom/mesh/display/Mesh1DDisplayLists.h"
#include "geom/mesh/display/Mesh1DDrawing.h"
#include "geom/mesh/display/MeshContours.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshEdgeHash.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "geom/mesh/record/SubdomainManager.h"
#include "support/SubdomainMeshes.h"
#include "wingui/draw/Attributes.h"

namespace {

// Each hexahedron has 12 edges and the two share the 4 around their common face, so 12 + 12 - 4 =
// 20 distinct edges. With the second one hidden, only the 12 of the first remain.
TEST(MeshEdgeHash, SharedEdgesAreHashedOnceAndHiddenElementsGiveNone) {
  nodelistrec nodes;
  elementlisttype elements;
  std::vector<noderec*> n;
  for (int k = 0; k < 12; ++k) n.push_back(noNewNode(&nodes, true, false));
  auto hexahedron = [&](std::vector<int> corners) {
    elementrec* e = nullptr;
    elNewElement(&elements, &e, 1, 8, -1);
    for (int i = 0; i < 8; ++i) e->nodes[i] = n[corners[i]];
    return e;
  };
  // Two hexahedra sharing the face 1 2 6 5 (the second names it the other way round).
  hexahedron({0, 1, 2, 3, 4, 5, 6, 7});
  elementrec* second = hexahedron({1, 8, 9, 2, 5, 10, 11, 6});
  ASSERT_TRUE(mdiHashElementEdges(elements));
  EXPECT_EQ(mdiElementEdges().size(), 20u);
  second->flags &= ~ELEMENT_SHOWN;
  // Hashing starts afresh on each call: the count falls from 20 to 12 here, which it could not do
  // if the edges were added to those of the call before.
  ASSERT_TRUE(mdiHashElementEdges(elements));
  EXPECT_EQ(mdiElementEdges().size(), 12u);
  elDeleteAllElements(&elements);
}

TEST(MeshEdgeHash, BucketTablesTakeTheNextPrime) {
  // The size is the smallest prime not below the last id: 13 is its own size, while 24 passes over
  // 25 to 28 and gives 29. An id of 1 is the exception and stays 1.
  for (auto [lastId, size] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 5}, {13, 13}, {24, 29}}) EXPECT_EQ(mdiEdgeTableSize(lastId), size) << lastId;
}

// Method 2 keeps the material colour even with filled contours, and method 1 the element colour
// even with element materials. Under method 0 filled contours come first and give the element
// colour; without them element materials give white on a dark material and black on a light one,
// and with both off the edge has the material's colour.
TEST(MeshEdgeColor, ElementColourMethodsAndDarkMaterials) {
  EMesh2DDispOpts o;
  o.meshElement.SetColor({10, 20, 30, 0});
  drColor white, black;
  drGetStandardColor(0, &white);
  drGetStandardColor(1, &black);
  // The two differ by a single step of red, so together they fix the limit between dark and light
  // from both sides.
  const drColor dark{69, 40, 0, 0}, light{70, 40, 0, 0};
  struct Case {
    const char* name;
    int method;
    bool materials, filledContours;
    drColor material, expected;
  } cases[] = {
      {"method 1 uses the element colour", 1, true, false, dark, {10, 20, 30, 0}},
      {"method 2 uses the material", 2, true, true, dark, dark},
      {"dark material under element materials", 0, true, false, dark, white},
      {"light material under element materials", 0, true, false, light, black},
      {"plain method 0", 0, false, false, dark, dark},
      {"colour-filled contours", 0, false, true, dark, {10, 20, 30, 0}},
      {"colour-filled contours over element materials", 0, true, true, dark, {10, 20, 30, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The options object is shared by the cases, so each case sets both of its switches here and
    // does not depend on the case before it.
    o.elementColorMethod = c.method;
    o.elementMaterials.SetOn(c.materials);
    const drColor got = mdElementEdgeColor(c.material, o, c.filledContours);
    EXPECT_EQ(got.red, c.expected.red);
    EXPECT_EQ(got.green, c.expected.green);
    EXPECT_EQ(got.blue, c.expected.blue);
  }
}

// The file holds both spellings with opposite values, and the result 1 shows that "Display Vector"
// has the last word. Mode 0 of the exchange takes the stored settings and mode 2 restores the
// defaults, even though the stored keys are still loaded.
TEST(MeshDisplayOptions, VectorKeyIsReadAfterVectorsAndAResetRestoresTheDefaults) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("zelt-mesh-display-" + std::to_string(::getpid()) + ".ini"))
                               .string();
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the settings are read from the file.
  std::ofstream(path) << "[2D Mesh Display Options]\nDisplay Vectors=0\nDisplay Vector=1\n";
  ASSERT_TRUE(stReadSettingsFile(path));
  mdExchange2DMeshDispOpts(0);
  EXPECT_EQ(mdGet2DMeshDispOpts().vectors.IsOn(), 1);
  // Moved off its default first, so that the reset has something to undo.
  mdGet2DMeshDispOpts().elementColorMethod = 2;
  mdExchange2DMeshDispOpts(2);
  EXPECT_EQ(mdGet2DMeshDispOpts().vectors.IsOn(), 0) << "the default";
  EXPECT_EQ(mdGet2DMeshDispOpts().elementColorMethod, 0) << "a reset gives \"Auto\" again";
  // The settings store outlives the test, so the keys read here are dropped before another test
  // can see them.
  stClearSettings();
  std::filesystem::remove(path);
}

// A section that lacks keys keeps their defaults; every reset locks the nodes again.
TEST(MeshModuleSettings, MissingKeysKeepDefaultsAndResetsLockTheNodes) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("zelt-mesh-settings-" + std::to_string(::getpid()) + ".ini"))
                               .string();
  std::ofstream(path) << "[2D Meshes]\nDuplicate Tolerance=0.5\n[3D Meshes]\nNumber Of 3D Mesh Layers=7\n";
  ASSERT_TRUE(stReadSettingsFile(path));
  // The file has no key for this field. Starting from 3 shows that the exchange writes the default
  // 9 and does not merely leave the field alone.
  mdGet2DMeshSettings().stringIntervals = 3;
  // Both meshes start unlocked, so the locks found below can only come from the two exchanges.
  for (const bool is2D : {true, false})
    if (mdGetMeshNodesLocked(is2D)) mdToggleMeshNodesLocked(is2D);
  mdExchange2DMeshSettings(0);
  mdExchange3DMeshSettings(0);
  EXPECT_EQ(mdGet2DMeshSettings().duplicateTolerance, 0.5);
  EXPECT_EQ(mdGet2DMeshSettings().stringIntervals, 9) << "the default";
  EXPECT_EQ(mdGet2DMeshSettings().minInteriorQuadAngle, 65.0);
  EXPECT_EQ(mdGetNumberOf3DMeshLayers(), 7);
  EXPECT_TRUE(mdGetMeshNodesLocked(true));
  EXPECT_TRUE(mdGetMeshNodesLocked(false));
  // The stored value 7 is still loaded, yet mode 2 goes back to the default of 2 layers.
  mdExchange3DMeshSettings(2);
  EXPECT_EQ(mdGetNumberOf3DMeshLayers(), 2);
  stClearSettings();
  std::filesystem::remove(path);
}

}  // namespace

namespace {

// Stands in for the 1D mesh: it notes the parts it is asked to draw, in order, and how often its
// elevations are refreshed, and reports each drawing as done.
struct Fake1DMesh : E1DMeshDrawing {
  bool visible = true;
  int refreshes = 0;
  std::vector<E1DMeshPart> drawn;
  bool Exists() const override { return true; }
  bool Visible() const override { return visible; }
  void RefreshStaleElevations() override { ++refreshes; }
  bool Draw(E1DMeshPart part) override {
    drawn.push_back(part);
    return true;
  }
};

TEST(Mesh1DLists, OnlyTheShownPartsOfAVisibleMeshAreDrawn) {
  EMesh1DDispOpts& o = mdGet1DMeshDispOpts();
  // Without this mark the lists could count as current and nothing would be drawn.
  mdSet1DMeshDispAttsChanged(true);
  o.node.SetOn(1);
  o.meshElement.SetOn(0);
  o.contours.SetOn(1);
  o.reachNumber.SetOn(1);
  Fake1DMesh mesh;
  mdSet1DMeshDrawing(&mesh);
  // The options are shared by the whole program, so each part not wanted is switched off by hand.
  // The casts give the list one element type, which a braced list in a range-for needs.
  for (EDispAtt* off : {static_cast<EDispAtt*>(&o.storageJunction), static_cast<EDispAtt*>(&o.structure),
                        static_cast<EDispAtt*>(&o.nodeNumber), static_cast<EDispAtt*>(&o.elementNumber),
                        static_cast<EDispAtt*>(&o.structureNumber), static_cast<EDispAtt*>(&o.storageJunctionNumber),
                        static_cast<EDispAtt*>(&o.riverJunctionNumber), static_cast<EDispAtt*>(&o.scalarValue),
                        &o.vectors})
    off->SetOn(0);
  dpDisplay1DMeshLists(0);
  // The order is that of the drawing, not that in which the options were set above: reach numbers
  // come before contours.
  EXPECT_EQ(mesh.drawn, (std::vector<E1DMeshPart>{E1DMeshPart::Nodes, E1DMeshPart::ReachNumbers, E1DMeshPart::Contours}));
  EXPECT_EQ(mesh.refreshes, 1);

  // Built lists are not built again until their options change; a hidden mesh builds nothing.
  mesh.drawn.clear();
  dpDisplay1DMeshLists(0);
  EXPECT_TRUE(mesh.drawn.empty());
  mesh.visible = false;
  // Marked as changed again, so that the empty result is due to the hidden mesh and not to lists
  // that are still current.
  mdSet1DMeshDispAttsChanged(true);
  dpDisplay1DMeshLists(0);
  EXPECT_TRUE(mesh.drawn.empty());
  // The mesh is a local object, so its pointer must be withdrawn before the test returns.
  mdSet1DMeshDrawing(nullptr);
}

// Shown arrows of the 1D mesh bring in the vector legend, as those of the other meshes do.
TEST(Mesh1DLists, ShownArrowsRaiseTheVectorLegend) {
  EMesh1DDispOpts& o = mdGet1DMeshDispOpts();
  Fake1DMesh mesh;
  mdSet1DMeshDrawing(&mesh);
  for (const bool on : {false, true}) {
    o.vectors.SetOn(on);
    mdSet1DMeshDispAttsChanged(true);
    // Cleared before each drawing, so that a 1 can only come from this one. The fake mesh does not
    // touch the flag; the list code raises it.
    dpSetVectorLegendFlag(0);
    dpDisplay1DMeshLists(0);
    EXPECT_EQ(dpGetVectorLegendFlag(), on ? 1 : 0) << on;
  }
  o.vectors.SetOn(0);
  mdSet1DMeshDrawing(nullptr);
}

// Each numbers or values list of the 1D mesh writes in the font of its own display option.
TEST(Mesh1DLists, EachLabelPartWritesInTheFontOfItsOption) {
  EMesh1DDispOpts& o = mdGet1DMeshDispOpts();
  const EMesh1DDispOpts saved = o;
  const std::pair<E1DMeshPart, EDispAttFontKVX*> parts[] = {
      {E1DMeshPart::NodeNumbers, &o.nodeNumber},
      {E1DMeshPart::ElementNumbers, &o.elementNumber},
      {E1DMeshPart::ReachNumbers, &o.reachNumber},
      {E1DMeshPart::ScalarValues, &o.scalarValue},
      {E1DMeshPart::StructureNumbers, &o.structureNumber},
      {E1DMeshPart::StorageJunctionNumbers, &o.storageJunctionNumber},
      {E1DMeshPart::RiverJunctionNumbers, &o.riverJunctionNumber},
  };
  // The options get the fonts 101 to 107 in table order. The second loop counts through the same
  // numbers, so two parts that had their options swapped would show up.
  FontHandle font = 100;
  for (const auto& [part, attribute] : parts) attribute->font = ++font;
  font = 100;
  for (const auto& [part, attribute] : parts) EXPECT_EQ(md1DMeshLabelFont(part), ++font) << static_cast<int>(part);
  // Parts that write no labels have no font and give 0.
  for (const E1DMeshPart other : {E1DMeshPart::Nodes, E1DMeshPart::Elements, E1DMeshPart::Contours})
    EXPECT_EQ(md1DMeshLabelFont(other), 0) << static_cast<int>(other);
  // The fonts are made up, so the shared options get back the copy taken at the start.
  o = saved;
}

}  // namespace

namespace {

// The 5-contour of a unit quadrilateral whose values rise from 0 at x = 0 to 10 at x = 1 runs along
// x = 0.5 from y = 0 to y = 1; a hidden element beside it adds nothing.
TEST(MeshContours, ShownElementsGiveTheirContourSegments) {
  nodelistrec nodes;
  elementlisttype elements;
  // Nodes 0 to 3 are the unit square; 4 and 5 carry the neighbour on to x = 2, where the value is
  // 20.
  const double xs[] = {0, 1, 1, 0, 2, 2}, ys[] = {0, 0, 1, 1, 0, 1}, values[] = {0, 10, 10, 0, 20, 20};
  std::vector<noderec*> n;
  for (int k = 0; k < 6; ++k) {
    n.push_back(noNewNode(&nodes, true, false));
    n[k]->x = xs[k], n[k]->y = ys[k], n[k]->value = static_cast<float>(values[k]);
  }
  auto quad = [&](std::vector<int> corners) {
    elementrec* e = nullptr;
    elNewElement(&elements, &e, 1, 4, -1);
    for (int i = 0; i < 4; ++i) e->nodes[i] = n[corners[i]];
    return e;
  };
  quad({0, 1, 2, 3});
  elementrec* hidden = quad({1, 4, 5, 2});
  hidden->flags &= ~ELEMENT_SHOWN;
  contourlistrec record;
  // The value 15 occurs only in the hidden element, halfway between 10 and 20, so any segment
  // found for it would come from there.
  record.values = {{5.0, {}}, {15.0, {}}};
  // Starts as true, so the check below also shows that the routine sets it.
  bool aborted = true;
  mdCreate2DMeshContours(elements, &record, &aborted);
  EXPECT_FALSE(aborted);
  // Both forms of "no contour" are accepted: no loop at all, or a first loop without segments.
  EXPECT_TRUE(record.values[1].loops.empty() || record.values[1].loops[0].segments.empty());
  ASSERT_FALSE(record.values[0].loops.empty());
  // The line may be split into several segments in any order and direction, so the test takes the
  // lowest and highest y over all their ends.
  double low = 1e9, high = -1e9;
  for (const contoursegmentrec& s : record.values[0].loops[0].segments)
    for (const Point3d& p : {s.start, s.end}) {
      EXPECT_NEAR(p.x, 0.5, 1e-9);
      low = std::min(low, p.y), high = std::max(high, p.y);
    }
  EXPECT_NEAR(low, 0.0, 1e-9);
  EXPECT_NEAR(high, 1.0, 1e-9);
  elDeleteAllElements(&elements);
}

// Accepted contour options (the dialog drops the lists and labels, its command marks the contours)
// draw the contour lists of both meshes again.
// The symbols a model draws on the mesh name its elements and nodes: showing or hiding a piece marks
// them for drawing again with the mesh's own display.
TEST(MeshDisplayLists, ShowingAPieceMarksTheModelSymbolsOnTheMeshToo) {
  mdInstallMeshDisplay();
  // Static, because the lambda captures nothing and the test does not take it back: the counter
  // has to outlive the test.
  static int dirtied = 0;
  mdAddMeshModelDisplayDirtier(true, [] { ++dirtied; });
  meshrec mesh(3);
  buildTwoSquares(mesh, "left", "right");
  mdSet2DMeshDispAttsChanged(false);
  // Counting starts only here, so that marks made while the mesh was built are left out.
  dirtied = 0;
  mesh.ShowSubdomain(1);
  EXPECT_EQ(dirtied, 1);
  EXPECT_TRUE(mdGet2DMeshDispOpts().changed);
}

TEST(MeshContours, AcceptedContourOptionsDrawBothMeshesContoursAgain) {
  mdInstallMeshDisplay();
  const struct {
    const char* what;
    void (*accept)();
  } cases[] = {
      {"the contour lists dropped", cnFreeAllContourLists},
      {"the contour labels dropped", cnFreeAllContourLabels},
      {"the contours marked for rebuild", cnMarkContoursForRebuild},
  };
  for (const auto& c : cases) {
    // Both flags are cleared for each case, or the marks of the previous one would satisfy the
    // checks.
    for (EDispAtt* contours : {&mdGet2DMeshDispOpts().contours, &mdGet3DMeshDispOpts().contours}) contours->SetDirty(0);
    c.accept();
    EXPECT_TRUE(mdGet2DMeshDispOpts().contours.IsDirty()) << c.what << ", 2D mesh";
    EXPECT_TRUE(mdGet3DMeshDispOpts().contours.IsDirty()) << c.what << ", 3D mesh";
  }
  mdExchange2DMeshDispOpts(2);
  mdExchange3DMeshDispOpts(2);
}

}  // namespace
