// Cutting solids along a polyline, the display options and the "XSects" group of project files.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "XSectFixture.h"
#include "geom/solid/records/Solid.h"
#include "geom/xsect/XSectDisplayOptions.h"
#include "geom/xsect/XSectGroups.h"
#include "geom/xsect/XSectPolylineCuts.h"
#include "io/datafiles/solid/XSectCardFile.h"
#include "support/ActiveRefreshRecorder.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQFileRegistry.h"

namespace {

// Adds solids and a scratch folder to the cross-section fixture. The scene does not clear solids
// itself, so they are deleted both before and after each test. The folder is only named here; a
// test that writes files creates it first.
class XSectCuts : public XSectTest {
 protected:
  void SetUp() override {
    XSectTest::SetUp();
    soDeleteAllSolids();
  }
  // Runs while the scene is still alive, since members are destroyed after TearDown. Files are
  // closed before the folder is removed, because a failed ASSERT returns from a test early and can
  // leave one open. Removing a folder that was never created is not an error.
  void TearDown() override {
    XSectTest::TearDown();
    soDeleteAllSolids();
    zqCloseAllFiles();
    std::filesystem::remove_all(folder);
  }
  // A visible box of 100 on each side, wide enough for a line from x = -50 to 150 to pass right
  // through it. The material is what identifies its layer in a section.
  static solidrec* cube(int material) {
    solidrec* solid = soNewSolid(false, "", "", nullptr);
    soSetSolidTriList(solid, sgTestBox({}, 100, 100, 100));
    solid->material = material;
    return solid;
  }
  // The process id and the test name keep test processes that run at the same time out of each
  // other's files.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zelt-xsect-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(XSectCuts, EverySegmentOfAPolylineAddsItsLayersToOneSectionAndHiddenSolidsAreLeftOut) {
  cube(3);
  solidrec* hidden = cube(5);
  soSetSolidVisible(hidden, false, false);
  // Two segments, each across the cube.
  const IntPoint2d line[] = {screenOf(-50, 30), screenOf(150, 30), screenOf(150, 70)};
  // The first segment crosses the box at y = 30. The second runs at x = 150, past the box's side
  // at x = 100, and adds nothing. The hidden solid of material 5 lies on the same path, so a
  // single layer of material 3 shows that it was skipped.
  xsCutSolidsAlongPolyline(line, 3);
  ASSERT_EQ(xsGetXSectionCount(), 1);
  const xsectrec* section = xsGetFirstXSection();
  EXPECT_EQ(section->name, "A-A'");
  ASSERT_NE(section->treeItem, nullptr);
  EXPECT_EQ(layerCount(section), 1) << "the second segment runs beside the cube";
  EXPECT_EQ(section->layers->materialId, 3);

  // The same array with a point count of 1 has no segment. A section is still made and becomes the
  // head of the list, but it has no layers.
  xsCutSolidsAlongPolyline(line, 1);
  EXPECT_EQ(xsGetXSectionCount(), 2) << "a polyline of one point cuts nothing, and the solid section stays";
  EXPECT_EQ(xsGetFirstXSection()->layers, nullptr);
}

TEST_F(XSectCuts, AResetTurnsContoursAndVectorsOffAndEdgesAndFacesOn) {
  xsDisplayOptionsRec& o = xsDisplayOptions();
  // Every option set here starts opposite to its expected value, so the checks cannot pass merely
  // because the reset did nothing.
  o.gridContours.SetOn(1), o.meshVectors.SetOn(1), o.faces.SetOn(0), o.edges.SetOn(0);
  o.edgeColorMethod = kXSectEdgeMaterial, o.interiorEdgeRemoval = 1;
  o.gridFlowTrace.SetOn(0);
  xsExchangeDisplayOptions(2);
  EXPECT_FALSE(o.gridContours.IsOn() || o.meshContours.IsOn() || o.gridVectors.IsOn() || o.meshVectors.IsOn());
  EXPECT_TRUE(o.edges.IsOn() && o.faces.IsOn());
  EXPECT_EQ(o.edgeColorMethod, kXSectEdgeAuto);
  EXPECT_EQ(o.interiorEdgeRemoval, 0);
  EXPECT_FALSE(o.gridFlowTrace.IsOn()) << "the flow trace keeps its state";
  // The reset does not touch the flow trace, so the test turns it on itself instead of leaving it
  // off.
  o.gridFlowTrace.SetOn(1);
}

TEST_F(XSectCuts, SectionsComeBackFromTheProjectFileWithTheirLayersReversed) {
  cube(3);
  const IntPoint2d line[] = {screenOf(-50, 30), screenOf(150, 30)};
  xsCutSolidsAlongPolyline(line, 2);
  xsectrec* section = xsGetFirstXSection();
  // The new layer is linked in front of the cut one, so the order before saving is material 8,
  // then 3. The file gives back 3, then 8.
  xlayerrec* second = xsNewXLayer(section->layers);
  second->materialId = 8;
  // The layer gets a copy of the triangles, so that the two layers do not share one list when the
  // section is deleted.
  second->sectionList = soCopyMtriList(section->layers->sectionList);
  section->layers = second;
  // Name and visibility are moved off the values a new section starts with (A-A' and visible), so
  // finding them after the reload proves they came from the file.
  xsSetXSectionName(section, "North");
  xsSetXSectionVisible(section, 0, 1);
  // The GUID and the point count are copied out now because saveAndReload deletes every section,
  // after which both section and second dangle.
  const Guid guid = section->guid;
  const int points = second->sectionList->numPoints;

  std::filesystem::create_directories(folder);
  const std::string path = (folder / "sections.h5").string();
  saveAndReload(path);

  ASSERT_EQ(xsGetXSectionCount(), 1);
  const xsectrec* back = xsGetFirstXSection();
  EXPECT_EQ(back->name, "North");
  EXPECT_EQ(back->guid, guid);
  EXPECT_EQ(back->visible, 0);
  ASSERT_NE(back->treeItem, nullptr);
  ASSERT_EQ(layerCount(back), 2);
  EXPECT_EQ(back->layers->materialId, 3);
  EXPECT_EQ(back->layers->next->materialId, 8);
  EXPECT_EQ(back->layers->next->sectionList->numPoints, points);
}

// Read into a project that holds the section already (an import of the same project): the copy gets
// a GUID of its own, so that what finds a section by GUID finds one.
TEST_F(XSectCuts, ASectionReadWhileAnotherCarriesItsGuidGetsANewOne) {
  cube(3);
  const IntPoint2d line[] = {screenOf(-50, 30), screenOf(150, 30)};
  xsCutSolidsAlongPolyline(line, 2);
  const Guid guid = xsGetFirstXSection()->guid;
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "twice.h5").string();
  hid_t file = -1;
  zqCreateFile(path, &file, true);
  hid_t group = -1;
  zqCreateGenericGroup(file, "XSects", &group);
  // Unlike saveAndReload, nothing is deleted between writing and reading, so the section in the
  // file meets its own twin in the list.
  ASSERT_TRUE(daiWriteHdf5XSects(group, 1));
  H5Gclose(group);
  zqCloseFile(file);
  zqOpenFile(path, &file, true);
  H5Handle read(H5Gopen2(file, "XSects", H5P_DEFAULT), H5Gclose);
  EXPECT_TRUE(daiReadHdf5XSects(read.get()));
  // By default HDF5 keeps a file open underneath until the last object in it is closed, so the
  // group handle goes before the file.
  read.close();
  zqCloseFile(file);

  ASSERT_EQ(xsGetXSectionCount(), 2);
  const xsectrec* first = xsGetFirstXSection();
  EXPECT_FALSE(first->guid == first->next->guid);
  // Either position is accepted, as the test does not depend on where the reader links the section
  // it adds.
  EXPECT_TRUE(first->guid == guid || first->next->guid == guid) << "the section that was there keeps its own";
}

// A group edited by another program: the sections are counted by "XSect Type", a missing group ends
// the reading and a group that lists no materials gives no section.
TEST_F(XSectCuts, AnEditedXSectsGroupReadsTheSectionsItStillDescribes) {
  struct Case {
    const char* what;
    const char* removed;  // below "XSects"
    // The expected result of the read. Only the missing type list makes it fail; a gap or a
    // section without materials still counts as a successful read.
    bool read;
    // The expected names in list order, from the head.
    std::vector<std::string> names;
  } cases[] = {
      {"as written", nullptr, true, {"first", "second", "third"}},
      {"without the types", "XSect Type", false, {}},
      {"a gap", "XSect2", true, {"first"}},
      {"a section without materials", "XSect2/Material", true, {"first", "third"}},
  };
  std::filesystem::create_directories(folder);
  cube(3);
  const IntPoint2d line[] = {screenOf(-50, 30), screenOf(150, 30)};
  const std::string path = (folder / "edited.h5").string();
  // Each case writes the file again from three fresh sections, so a link removed for one case is
  // not missing in the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    xsDeleteAllXSections();
    // Made in reverse, because each new section goes to the head: the list then runs first,
    // second, third, and "XSect2" in the file is "second".
    for (const char* name : {"third", "second", "first"}) {
      xsCutSolidsAlongPolyline(line, 2);
      xsSetXSectionName(xsGetFirstXSection(), name);
    }
    hid_t file = -1;
    zqCreateFile(path, &file, true);
    hid_t group = -1;
    zqCreateGenericGroup(file, "XSects", &group);
    ASSERT_TRUE(daiWriteHdf5XSects(group, 1));
    if (c.removed) {
      // The path is relative to the group. A negative result means that nothing was removed, and
      // the case would then test an unedited file.
      ASSERT_GE(H5Ldelete(group, c.removed, H5P_DEFAULT), 0);
    }
    H5Gclose(group);
    zqCloseFile(file);
    xsDeleteAllXSections();
    zqOpenFile(path, &file, true);
    H5Handle read(H5Gopen2(file, "XSects", H5P_DEFAULT), H5Gclose);
    EXPECT_EQ(daiReadHdf5XSects(read.get()), c.read);
    read.close();
    zqCloseFile(file);
    std::vector<std::string> names;
    for (const xsectrec* s = xsGetFirstXSection(); s; s = s->next) names.push_back(s->name);
    EXPECT_EQ(names, c.names);
  }
}

// Sections read from a project file show the active data set of their source: the refresh of the 3D
// mesh's or the 3D grid's active data set follows the reading when the first section was cut from one.
TEST_F(XSectCuts, SectionsOfTheMeshOrGridRefreshTheirSourcesActiveDataSetAfterReading) {
  // A reference to the recorder's own vector, so it shows new calls without being fetched again
  // and must be emptied for each case.
  std::vector<int>& refreshed = refreshedScalarModuleKinds();
  struct Case {
    int sourceKind;
    // The module kinds expected in the recorder: 6 goes with a mesh section, 7 with a grid
    // section, and a solid section refreshes nothing.
    std::vector<int> refreshed;
  } cases[] = {{XSECT_SOLID, {}}, {XSECT_MESH, {6}}, {XSECT_GRID, {7}}};
  std::filesystem::create_directories(folder);
  cube(3);
  const IntPoint2d line[] = {screenOf(-50, 30), screenOf(150, 30)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sourceKind);
    xsDeleteAllXSections();
    xsCutSolidsAlongPolyline(line, 2);
    // The section is really cut from a solid. Overwriting its kind is enough here, as the refresh
    // follows the stored kind, and no mesh or grid has to be built.
    xsGetFirstXSection()->sourceKind = c.sourceKind;
    refreshed.clear();
    saveAndReload((folder / "kinds.h5").string());
    ASSERT_EQ(xsGetXSectionCount(), 1);
    EXPECT_EQ(refreshed, c.refreshed);
  }
}

}  // namespace

namespace {

TEST_F(XSectCuts, AnXSectCardFileReadsEverySolidSectionAndStopsAtAMeshItCannotMatch) {
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "sections.xsc").string();
  {
    std::FILE* out = std::fopen(path.c_str(), "w");
    std::fputs("XSECT\r\n", out);
    for (int k = 0; k < 3; ++k) {
      std::fputs("BEGX\r\n", out);
      // Only the middle section is hidden, so the count of one below holds whichever way the list
      // runs.
      if (k == 1) std::fputs("HIDDEN\r\n", out);
      // Three points, then one triangle that names them by zero-based index.
      std::fputs("SOLID\r\nBEGL\r\nMAT 4\r\nVERT 3\r\n  0\t0\t0\r\n  2\t0\t0\r\n  0\t0\t2\r\nTRI 1\r\n  0\t1\t2\t1\r\n",
                 out);
      std::fputs("ENDL\r\nENDX\r\n", out);
    }
    std::fputs("BEGX\r\nMESH 10 20\r\nBEGL\r\nENDL\r\nENDX\r\n", out);
    std::fclose(out);
  }
  std::FILE* in = std::fopen(path.c_str(), "rb");
  // Zero means success: a section that does not match its source is refused with a message, but it
  // does not fail the read.
  EXPECT_EQ(daiReadXSectData(in, path), 0);
  std::fclose(in);
  ASSERT_EQ(xsGetXSectionCount(), 3) << "the mesh section does not fit: no mesh";
  int hidden = 0;
  for (const xsectrec* s = xsGetFirstXSection(); s; s = s->next) {
    hidden += s->visible ? 0 : 1;
    ASSERT_EQ(layerCount(s), 1);
    EXPECT_EQ(s->layers->materialId, 4);
    EXPECT_EQ(s->layers->sectionList->numTriangles, 1);
    // The cards hold no centre, so the reader works it out: the mean of the x values is (0 + 2 +
    // 0) / 3, whereas the middle of their range would be 1.
    EXPECT_NEAR(s->centre.x, 2.0 / 3, 1e-12);
  }
  EXPECT_EQ(hidden, 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Selected xsection file contains a mesh xsection that does not match current mesh data.");
}

TEST_F(XSectCuts, ABadSectionOfAnXSectCardFileFailsTheReadAndDeletesOnlyTheSectionBeingRead) {
  // Numbers are separated by single spaces here and by tabs in the other card files; the reader
  // takes both.
  const std::string good =
      "BEGX\r\nSOLID\r\nBEGL\r\nMAT 4\r\nVERT 3\r\n0 0 0\r\n2 0 0\r\n0 0 2\r\nTRI 1\r\n0 1 2 1\r\nENDL\r\nENDX\r\n";
  // The counts go wrong at both ends: negative, or far larger than the lines that follow. The last
  // case promises two points, but its second line has only two coordinates.
  struct Case {
    const char* name;
    const char* second;
  } cases[] = {
      {"a negative point count", "BEGX\r\nSOLID\r\nBEGL\r\nVERT -1\r\n0 0 0\r\nENDL\r\nENDX\r\n"},
      {"a point count beyond the file", "BEGX\r\nSOLID\r\nBEGL\r\nVERT 2000000000\r\n0 0 0\r\nENDL\r\n"},
      {"a negative triangle count", "BEGX\r\nSOLID\r\nBEGL\r\nVERT 1\r\n0 0 0\r\nTRI -3\r\nENDL\r\n"},
      {"a triangle count beyond the file", "BEGX\r\nSOLID\r\nBEGL\r\nVERT 1\r\n0 0 0\r\nTRI 900000000\r\n"},
      {"a cut point line", "BEGX\r\nSOLID\r\nBEGL\r\nVERT 2\r\n0 0 0\r\n0 0\r\n"},
  };
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "sections.xsc").string();
  for (const Case& c : cases) {
    // All cases share one fixture, so sections and messages of the previous case have to go before
    // the counts below mean anything.
    xsDeleteAllXSections();
    ui.messages.clear();
    {
      std::FILE* out = std::fopen(path.c_str(), "wb");
      std::fputs(("XSECT\r\n" + good + c.second).c_str(), out);
      std::fclose(out);
    }
    std::FILE* in = std::fopen(path.c_str(), "rb");
    // One means failure, in contrast to the zero returned for a section that merely does not
    // match.
    EXPECT_EQ(daiReadXSectData(in, path), 1) << c.name;
    std::fclose(in);
    // The section before the bad one stays. The count is asserted because the next line
    // dereferences the head of the list.
    ASSERT_EQ(xsGetXSectionCount(), 1) << c.name;
    EXPECT_EQ(xsGetFirstXSection()->layers->sectionList->numTriangles, 1) << c.name;
    ASSERT_EQ(ui.messages.size(), 1u) << c.name;
    EXPECT_EQ(ui.messages[0].text, "Could not read cross section triangles.") << c.name;
  }
}

TEST_F(XSectCuts, AMeshOrGridSectionOfAnXSectCardFileIsReadOnlyWhenItFitsTheCurrentMeshOrGrid) {
  // A 3D mesh of 12 nodes and 2 elements and a 3D grid of 2 x 2 x 3 cells.
  daSetXSectSourceSizeQuery([](int kind) {
    // The reader compares these sizes with the numbers on the section's card: nodes and elements
    // for a mesh, cells along each axis for a grid.
    return kind == XSECT_MESH ? std::vector<int>{12, 2} : std::vector<int>{2, 2, 3};
  });
  struct Case {
    const char* kindCard;
    int kind;  // -1: refused
    const char* warning;
    std::vector<int> refreshed;  // the source whose active data set the read section shows
  };
  // Each refused card differs from an accepted one only in its last number, so a comparison that
  // stopped at the first number would be caught.
  const Case cases[] = {
      {"GRID 2 2 3", XSECT_GRID, nullptr, {7}},
      {"MESH 12 2", XSECT_MESH, nullptr, {6}},
      {"MESH 12 3", -1, "Selected xsection file contains a mesh xsection that does not match current mesh data.", {}},
      {"GRID 2 2 4", -1, "Selected xsection file contains a grid xsection that does not match current grid data.", {}},
  };
  std::vector<int>& refreshed = refreshedScalarModuleKinds();
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "sections.xsc").string();
  for (const Case& c : cases) {
    xsDeleteAllXSections();
    ui.messages.clear();
    std::FILE* out = std::fopen(path.c_str(), "w");
    std::fprintf(out, "XSECT\r\nBEGX\r\n%s\r\nBEGL\r\nMAT 2\r\nVERT 3\r\n", c.kindCard);
    // Mesh and grid points carry a fourth number, the id of the element or cell they lie in. The
    // values 7, 7, 8 must arrive in elementIds in point order.
    std::fputs("  0\t0\t0\t7\r\n  2\t0\t0\t7\r\n  0\t0\t2\t8\r\nTRI 1\r\n  0\t1\t2\t1\r\nENDL\r\nENDX\r\n", out);
    std::fclose(out);
    std::FILE* in = std::fopen(path.c_str(), "rb");
    // Cleared just before the read, so that only refreshes caused by this file are compared. A
    // refused section must cause none.
    refreshed.clear();
    EXPECT_EQ(daiReadXSectData(in, path), 0) << c.kindCard;
    std::fclose(in);
    EXPECT_EQ(refreshed, c.refreshed) << c.kindCard;
    if (c.kind < 0) {
      EXPECT_EQ(xsGetXSectionCount(), 0) << c.kindCard;
      ASSERT_EQ(ui.messages.size(), 1u) << c.kindCard;
      EXPECT_EQ(ui.messages[0].text, c.warning);
      continue;
    }
    ASSERT_EQ(xsGetXSectionCount(), 1) << c.kindCard;
    const xsectrec* section = xsGetFirstXSection();
    EXPECT_EQ(section->sourceKind, c.kind);
    ASSERT_EQ(layerCount(section), 1);
    EXPECT_EQ(section->layers->sectionList->elementIds, (std::vector<int>{7, 7, 8})) << c.kindCard;
    EXPECT_TRUE(ui.messages.empty());
  }
  // The query is set through a free function and does not end with the fixture, so it is taken out
  // here before other tests read card files.
  daSetXSectSourceSizeQuery(nullptr);
}

}  // namespace
