// The records of borehole cross sections: names, the card file and the project file, and deleting
// the sections of a borehole.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <unistd.h>

#include "base/text/GuidText.h"
#include "core/geometry/TriList.h"
#include "data/materials/MaterialZones.h"
#include "geom/borehole/SampleData.h"
#include "io/datafiles/borehole/BoreholeCardFile.h"
#include "io/project/boreholes/BoreholeXSectGroups.h"
#include "map/bhxsect/BhXSectPanel.h"
#include "map/conmod/AttributeLayer.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/bhxsect/XSectFixture.h"
#include "zopa/H5Handle.h"

namespace {

// The process id keeps test programs running side by side from sharing a file. Within one process
// the same name gives the same path, so each test removes its file at the end.
std::filesystem::path scratch(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("bhxsect-" + std::to_string(::getpid()) + "-" + name);
}

// The reader gets the open file and the bare file name without its directory. The test of the
// damaged block looks for that name in the message. The result is 0 when the read succeeds.
int readCardFile(const std::filesystem::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  const int result = daiReadBoreholeData(file, path.filename().string());
  std::fclose(file);
  return result;
}

class XSectRecordsTest : public XSectTest {};

TEST_F(XSectRecordsTest, CardFileKeepsNameAndHiddenAndGivesNewGuid) {
  boreholerec* n1 = plainHole("N1", 0, 0);
  boreholerec* n2 = plainHole("N2", 100, 0);
  bhxsectrec* written = section(n1, n2);
  written->visible = 0;
  // The panel's own feature properties travel in its block too.
  written->panel->arcs.head->props.beginLayer = 2;
  written->panel->arcs.head->props.endLayer = 3;
  // Copied now because the reset below destroys the record that written points to.
  const Guid oldGuid = written->guid;
  EXPECT_EQ(written->name, "N1-N2");
  const auto path = scratch("round.bor");
  bool failed = false;
  bhWriteBoreholeFile(failed, path.string(), {n1, n2}, false);
  ASSERT_FALSE(failed);
  // The sections go before the boreholes they point to. With both lists empty, whatever is found
  // after the read can only have come from the file.
  bxResetXSects();
  bhDeleteAllBoreholes();

  ASSERT_EQ(readCardFile(path), 0);
  ASSERT_EQ(bxGetXSectList().size(), 1u);
  const bhxsectrec& read = bxGetXSectList().front();
  EXPECT_EQ(read.name, "N1-N2");
  EXPECT_NE(read.guid, oldGuid);
  EXPECT_EQ(read.visible, 0);
  EXPECT_EQ(countRole(read, BX_ARC_TOP), 1);
  // A plain hole has contacts at 100, 50 and 0, so the left column consists of two arcs, one for
  // each interval.
  EXPECT_EQ(countRole(read, BX_ARC_LEFT), 2);
  int ranged = 0;
  // Exactly one arc may carry the pair 2 and 3. Zero would mean the properties were lost, and more
  // than one that they had spread to other arcs.
  for (const farcrec* a = read.panel->arcs.head; a; a = a->next)
    ranged += a->props.beginLayer == 2 && a->props.endLayer == 3;
  EXPECT_EQ(ranged, 1);
  EXPECT_TRUE(ui.messages.empty());
  std::filesystem::remove(path);
}

TEST_F(XSectRecordsTest, CardSectionWithUnknownOrSameBoreholesIsDropped) {
  struct Case {
    const char* name;
    bool sameBorehole;
    const char* warning;
  };
  const Case cases[] = {
      {"missing borehole", false,
       "Error reading borehole cross section. KVX is unable to find boreholes associated with cross section. This "
       "cross section will not be read."},
      {"one borehole", true,
       "Error reading borehole cross section. A cross section is only associated with one borehole. This cross "
       "section will not be read."},
  };
  // Each pass starts from empty lists, since boreholes or messages left from the pass before would
  // upset the counts below.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bxResetXSects();
    bhDeleteAllBoreholes();
    ui.messages.clear();
    const std::string a = "11111111-2222-3333-4444-555555555555";
    // With one borehole, both ids name A. Otherwise the second id belongs to nobody, because B is
    // written without a GUID card.
    const std::string other = c.sameBorehole ? a : "99999999-2222-3333-4444-555555555555";
    const auto path = scratch("drop.bor");
    std::ofstream(path) << "BHOLE\nBEGH\nBNAM \"A\"\nGUID " << a
                        << "\nCONT 2\n0\t0\t10\t1\t1\t1\n0\t0\t0\t2\t2\t0\nENDH\n"
                           "BEGH\nBNAM \"B\"\nCONT 2\n10\t0\t10\t1\t1\t1\n10\t0\t0\t2\t2\t0\nENDH\n"
                           "XSECT\nBEGX\nBHOLE\nHOLEIDS2 "
                        << a << " " << other << "\nBEGCOV\nCOVNAME \"p\"\nENDCOV\nENDX\n";
    // Dropping a section does not fail the read: the result is still 0, one warning is given and
    // both boreholes stay.
    ASSERT_EQ(readCardFile(path), 0);
    EXPECT_TRUE(bxGetXSectList().empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.warning);
    EXPECT_EQ(bhCountBoreholes(bhGetBoreholeList()), 2);
    std::filesystem::remove(path);
  }
}

// A section is named after its boreholes as the read leaves them: the file's names made unique, the
// default names among them.
TEST_F(XSectRecordsTest, CardSectionTakesTheNamesItsBoreholesEndWith) {
  // Two holes both named BH end as "BH" and "BH (2)". Without a BNAM card they end as "borehole
  // (1)" and "borehole (2)". The section's name joins the two final names with a hyphen.
  const struct {
    const char* bnam;  // null: no BNAM card
    const char* name;
  } cases[] = {{"\"BH\"", "BH-BH (2)"}, {nullptr, "borehole (1)-borehole (2)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bxResetXSects();
    bhDeleteAllBoreholes();
    ui.messages.clear();
    const std::string a = "11111111-2222-3333-4444-555555555555", b = "99999999-2222-3333-4444-555555555555";
    const std::string bnam = c.bnam ? std::string("BNAM ") + c.bnam + "\n" : "";
    const auto path = scratch("names.bor");
    // The section refers to its boreholes by GUID, so it still finds them after the read has
    // renamed one of them.
    std::ofstream(path) << "BHOLE\nBEGH\n" << bnam << "GUID " << a << "\nCONT 2\n0 0 10 1\n0 0 0 2\nENDH\n"
                        << "BEGH\n" << bnam << "GUID " << b << "\nCONT 2\n10 0 10 1\n10 0 0 2\nENDH\n"
                        << "XSECT\nBEGX\nHOLEIDS2 " << a << " " << b << "\nBEGCOV\nCOVNAME \"p\"\nENDCOV\nENDX\n";
    ASSERT_EQ(readCardFile(path), 0);
    ASSERT_EQ(bxGetXSectList().size(), 1u);
    EXPECT_EQ(bxGetXSectList().front().name, c.name);
    std::filesystem::remove(path);
  }
}

TEST_F(XSectRecordsTest, DamagedCardBlockIsNamedAndTheProjectKeepsItsSections) {
  // The boreholes are already in the project and the file holds none of its own, so its section
  // refers to them by their project GUIDs.
  boreholerec* a = plainHole("A", 0, 0);
  boreholerec* b = plainHole("B", 100, 0);
  section(a, b);
  const auto path = scratch("damaged.bor");
  // The coverage block never ends: the section of the file goes, the project's stays.
  std::ofstream(path) << "BHOLE\nXSECT\nBEGX\nHOLEIDS2 " << utGuidToText(a->guid) << " " << utGuidToText(b->guid)
                      << "\nBEGCOV\nCOVNAME \"p\"\n";
  readCardFile(path);
  ASSERT_EQ(bxGetXSectList().size(), 1u);
  // Asserted before back() is called, which is undefined on an empty container.
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages.back().text.find("damaged.bor"), std::string::npos);
  std::filesystem::remove(path);
}

// The panel block is read as a coverage of its own: a free name beside the project's coverages,
// arcs in id order, attribute rows for the ids the file gives, the active coverage left as it was;
// the section's closing line goes with the block and the next section still reads.
TEST_F(XSectRecordsTest, CardPanelIsReadUnderAFreeNameInIdOrderWithRowsForItsIds) {
  // Installs the attribute layer for this test alone; the last lines of the test take it out
  // again.
  fcInstallAttributeLayer();
  coveragerec* project = nullptr;
  // A project coverage takes the name "p" and becomes the active one. The panel therefore has to
  // find another name, and the test can see whether the read changes the active coverage.
  feNewFeatureCoverage(&project, &feCoverageList, false, nullptr);
  project->SetName("p");
  feSetActiveCoverage(project, false);
  boreholerec* a = plainHole("A", 0, 0);
  boreholerec* b = plainHole("B", 100, 0);
  // Three nodes and two arcs. Arc 7 comes before arc 3 on purpose, so that a reader keeping the
  // file's order would fail the check of the arc ids.
  const std::string block = "BEGX\nHOLEIDS2 " + utGuidToText(a->guid) + " " + utGuidToText(b->guid) +
                            "\nBEGCOV\nCOVNAME \"p\"\n"
                            "NODE\nXY 0 100 0\nID 11\nEND\nNODE\nXY 100 100 0\nID 12\nEND\nNODE\nXY 0 0 0\nID 13\nEND\n"
                            "ARC\nID 7\nNODES 11 12\nEND\nARC\nID 3\nNODES 11 13\nEND\nENDCOV\nENDX\n";
  const auto path = scratch("panel.bor");
  // The same block twice: the second section reads only if the first one has consumed its own ENDX
  // line.
  std::ofstream(path) << "BHOLE\nXSECT\n" << block << block;
  ASSERT_EQ(readCardFile(path), 0);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
  EXPECT_EQ(feGetActiveCoverage(), project);
  ASSERT_EQ(bxGetXSectList().size(), 2u);
  for (const bhxsectrec& read : bxGetXSectList()) {
    const coveragerec* panel = read.panel;
    // Both panels are called "p 2". The name avoids the project's coverages but not the panel of
    // another section, otherwise the second would be "p 3".
    EXPECT_EQ(panel->name, "p 2");
    ASSERT_EQ(panel->arcs.count, 2);
    EXPECT_EQ(panel->arcs.head->id, 3);
    EXPECT_EQ(panel->arcs.head->next->id, 7);
    const ECovAtts* atts = fcGetCoverageAtts(panel);
    ASSERT_NE(atts, nullptr);
    // One row for each of the two arcs, found by the ids 3 and 7 from the file; FindRow gives a
    // value of 0 or more for a row that exists.
    EXPECT_EQ(atts->GetTable(FK_ARC)->GetNumRows(), 2);
    EXPECT_GE(atts->FindRow(FK_ARC, 3), 0);
    EXPECT_GE(atts->FindRow(FK_ARC, 7), 0);
  }
  // The order matters: the panels and the project coverage are deleted while the attribute hooks
  // are still in place, then the remaining attributes go, and the hooks are removed last.
  bxResetXSects();
  feDeleteCoverage(project, &feCoverageList);
  fcDeleteAllCoverageAtts();
  feSetAttributeHooks(nullptr);
  std::filesystem::remove(path);
}

TEST_F(XSectRecordsTest, ProjectFileKeepsTheFirstOfTwoSectionsInTheSameOrder) {
  boreholerec* a = plainHole("A", 0, 0);
  boreholerec* b = plainHole("B", 100, 0);
  boreholerec* gone = plainHole("C", 0, 100);
  // Four sections are written and two are expected back. The second A-B repeats the first, B-A
  // counts as different because its order differs, and A-C loses its borehole before the read.
  for (auto [l, r] : {std::pair{a, b}, std::pair{a, b}, std::pair{b, a}, std::pair{a, gone}}) {
    bhxsectrec& s = bxGetXSectList().emplace_back();
    bxNewXSect(s, l, r);
    bxBuildXSectGeometry(s);
  }
  // The GUID tells which of the two equal sections survives; it is copied because the reset
  // destroys the records.
  const Guid first = bxGetXSectList().front().guid;
  const auto path = scratch("groups.h5");
  {
    // The inner block ends the life of the handle, which closes the file before it is opened again
    // for reading.
    const H5Handle file(H5Fcreate(path.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT), H5Fclose);
    daiWriteHdf5BoreholeXSects(file.get(), -1);
  }
  bxResetXSects();
  // C is deleted after the reset, when no section in memory points to it, and before the read, so
  // that the section A-C in the file has nothing to attach to.
  bhDeleteBorehole(gone, bhGetBoreholeList(), &bhGetSampleDataSets());
  {
    const H5Handle file(H5Fopen(path.c_str(), H5F_ACC_RDONLY, H5P_DEFAULT), H5Fclose);
    daiReadHdf5BoreholeXSects(file.get());
  }
  const bhxsectlist& list = bxGetXSectList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.front().guid, first);
  EXPECT_EQ(list.front().leftHole, a);
  EXPECT_EQ(list.back().leftHole, b);
  EXPECT_EQ(countRole(list.front(), BX_ARC_BOTTOM), 1);
  // The section whose borehole is gone is told, not dropped silently.
  ASSERT_EQ(ui.messages.size(), 1u);
  // rfind with position 0 tests whether the text starts with the phrase. The count in it is 1: the
  // section of the deleted borehole is told, the dropped duplicate is not.
  EXPECT_EQ(ui.messages[0].text.rfind("1 borehole cross section(s)", 0), 0u);
  std::filesystem::remove(path);
}

// A panel of a material: one triangle at height z.
void addPanel(bhxsectrec& s, int material, double z, const Point3d& centre) {
  materialzone* zone = mlNewMaterialzone(s.zones, s.zoneCount, material);
  // The triangle list has to exist before it is filled. Its counts are stored beside the vectors
  // and must be set to match them, here 3 points and 1 triangle.
  zone->trilist = soInitTriList();
  zone->trilist->points = {{0, 0, z}, {10, 0, z}, {0, 10, z}};
  zone->trilist->numPoints = 3;
  trianglerec triangle;
  // The corners are indices into the points, counted from 0.
  triangle.corner[0] = 0, triangle.corner[1] = 1, triangle.corner[2] = 2;
  zone->trilist->triangles = {triangle};
  zone->trilist->numTriangles = 1;
  zone->centreX = centre.x, zone->centreY = centre.y, zone->centreZ = centre.z;
  s.facesValid = 1;
}

TEST_F(XSectRecordsTest, ProjectFileKeepsEveryPanelWithItsTrianglesAndCentre) {
  boreholerec* a = plainHole("A", 0, 0);
  boreholerec* b = plainHole("B", 100, 0);
  bhxsectrec& s = bxGetXSectList().emplace_back();
  bxNewXSect(s, a, b);
  bxBuildXSectGeometry(s);
  // The two panels differ in material, height and centre, so a mix-up between them on the way
  // through the file would show.
  addPanel(s, 4, 40.0, {3, 0, 40});
  addPanel(s, 7, 70.0, {5, 0, 70});
  const auto path = scratch("panels.h5");
  {
    const H5Handle file(H5Fcreate(path.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT), H5Fclose);
    daiWriteHdf5BoreholeXSects(file.get(), -1);
  }
  bxResetXSects();
  {
    const H5Handle file(H5Fopen(path.c_str(), H5F_ACC_RDONLY, H5P_DEFAULT), H5Fclose);
    daiReadHdf5BoreholeXSects(file.get());
  }
  ASSERT_EQ(bxGetXSectList().size(), 1u);
  bhxsectrec& read = bxGetXSectList().front();
  EXPECT_EQ(read.facesValid, 1);
  EXPECT_EQ(read.zoneCount, 2);
  // Each row gives the material, its height and the x of its centre. Point 1 was written as (10,
  // 0, z), so its x and z show that the points kept both their order and their values.
  for (const auto& [material, z, centreX] : {std::tuple{4, 40.0, 3.0}, std::tuple{7, 70.0, 5.0}}) {
    const materialzone* zone = mlFindMaterialzone(read.zones, material);
    ASSERT_NE(zone, nullptr) << material;
    ASSERT_NE(zone->trilist, nullptr) << material;
    ASSERT_EQ(zone->trilist->triangles.size(), 1u) << material;
    ASSERT_EQ(zone->trilist->points.size(), 3u) << material;
    EXPECT_DOUBLE_EQ(zone->trilist->points[1].x, 10.0) << material;
    EXPECT_DOUBLE_EQ(zone->trilist->points[1].z, z) << material;
    EXPECT_DOUBLE_EQ(zone->centreX, centreX) << material;
    EXPECT_DOUBLE_EQ(zone->centreZ, z) << material;
  }
  EXPECT_TRUE(ui.messages.empty());
  std::filesystem::remove(path);
}

TEST_F(XSectRecordsTest, DeletingABoreholeAsksOnceForItsTwoSections) {
  boreholerec* a = plainHole("A", 0, 0);
  boreholerec* b = plainHole("B", 100, 0);
  boreholerec* c = plainHole("C", 100, 100);
  // B is the right borehole of both sections, so deleting its sections affects two records at
  // once.
  section(a, b);
  section(c, b);
  // Answers are queued before the call that asks for them. Cancel must return 0 and leave both
  // sections; OK must return the number deleted, 2.
  ui.queueAnswer(IDCANCEL);
  EXPECT_EQ(bxDeleteBoreholeXSects(b->guid, "Deleting a borehole", false), 0);
  EXPECT_EQ(bxGetXSectList().size(), 2u);
  ui.queueAnswer(IDOK);
  EXPECT_EQ(bxDeleteBoreholeXSects(b->guid, "Deleting a borehole", false), 2);
  EXPECT_TRUE(bxGetXSectList().empty());
  // Two calls gave two messages, so each call asked once although two sections were attached.
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "Deleting a borehole will delete all attached cross sections. Continue?");
}

TEST_F(XSectRecordsTest, PlanLengthScaleAndNormalizeKeepTheStoredForm) {
  boreholerec* a = plainHole("A", 0, 0);
  // The offset of 150 and 200 gives a plan length of 250, the square root of 22500 + 40000.
  boreholerec* b = plainHole("B", 150, 200);
  bhxsectrec* s = section(a, b);
  bxSetPlanLengthScale(*s);
  double high = 0.0;
  bxForEachPanelPoint(s->panel, [&high](fpointrec* p) { high = std::max(high, p->x); });
  EXPECT_DOUBLE_EQ(high, 250.0);
  // Mirroring and a vertical scale of 3 both move the panel away from its stored form. Normalizing
  // has to undo them together: A is the left borehole again, x runs from 0 to 1, and y, which
  // reached 300 at that scale, is back at no more than 100.
  bxMirrorXSect(*s);
  bxSetVerticalScale(*s, 3.0);
  bxNormalizeXSect(*s);
  EXPECT_EQ(s->leftHole, a);
  bxForEachPanelPoint(s->panel, [](fpointrec* p) {
    // The small margins allow for rounding when the coordinates are scaled there and back.
    EXPECT_GE(p->x, -1e-12);
    EXPECT_LE(p->x, 1.0 + 1e-12);
    EXPECT_LE(p->y, 100.0 + 1e-9);
  });
}

}  // namespace
