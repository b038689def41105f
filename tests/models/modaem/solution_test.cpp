// MODAEM's results read back from files the tests write in both forms ModAEM uses, onto the
// mesh, the coverages, the dry wells and the particle sets; the mesh layout of a Solve; and the
// results turned into arcs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

#include "ModaemModel.h"
#include "data/tree/TextFileItem.h"
#include "core/project/ProjectState.h"
#include "core/view/ViewFit.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "map/features/CoverageList.h"
#include "models/modaem/AemBackgroundMesh.h"
#include "models/modaem/AemDisplayItems.h"
#include "models/modaem/AemMeshLayout.h"
#include "models/modaem/AemParticleSets.h"
#include "models/modaem/AemPointFiles.h"
#include "models/modaem/AemResultArcs.h"
#include "models/modaem/AemResultFiles.h"
#include "models/modaem/AemSolution.h"
#include "platform/RecordingUserInterface.h"

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The handle comes back rewound, so a reader starts at the first byte. Callers may pass
// textFile(...).get() directly: the temporary owner lives until the full call ends and only then
// closes the file.
File textFile(const std::string& text) {
  File file(std::tmpfile(), &std::fclose);
  std::fputs(text.c_str(), file.get());
  std::rewind(file.get());
  return file;
}

TEST(ModaemResultFiles, InquiryLinesOfBothFormsGiveFlowsAndDryWells) {
  struct Case {
    const char* name;
    bool ls2;
    std::string text;
    std::map<long, double> flows;
  };
  const Case cases[] = {
      {"plain ls1 lines of one id add r3 x r5", false, "ls1 4 0 9 9 2 9 3\nls1 4 1 9 9 5 9 1\nls1 7 0 9 9 1 9 1\n",
       {{4, 11.0}, {7, 1.0}}},
      {"plain ls2 takes minus r4 x r7", true, "ls2 2 0 0 x 9 9 9 3 9 9 4\n", {{2, -12.0}}},
      {"ls1 under a heading takes LENGTH x STRENGTH",
       false,
       "#LS1, ID, VTX, X1, Y1, X2, Y2, LENGTH, SPEC_HEAD, STRENGTH, MOD_HEAD, ERROR\n"
       "LS1,  2, 1, 0.0, 300.0, 300.0, 300.0, 0.3E+03, 0.9E+02, 0.5E+01, 0.9E+02, 0.0\n"
       "LS1,  2, 2, 0.0, 300.0, 300.0, 300.0, 0.1E+03, 0.9E+02, 0.2E+01, 0.9E+02, 0.0\n",
       {{2, 1700.0}}},
      {"ls2 under a heading takes minus LENGTH x STRENGTH",
       true,
       "#LS2, ID, VTX, MODE, ENABLED, COND, X1, Y1, X2, Y2, LENGTH, SPEC_HEAD, STRENGTH\n"
       "LS2, 3, 1, 1, T, 2.0, 0, 0, 10, 0, 10.0, 5.0, 0.25\n",
       {{3, -2.5}}},
      {"a token error keeps the lines before it", false, "ls1 1 0 0 0 2 0 2\nls1 1 0 0 0 x 0 2\nls1 1 0 0 0 2 0 2\n",
       {{1, 4.0}}},
  };
  for (const Case& c : cases) {
    std::map<long, double> flows;
    File file = textFile(c.text);
    aemReadLineSinkFlows(file.get(), c.ls2, flows);
    EXPECT_EQ(flows, c.flows) << c.name;
  }

  const std::string wellHeading = "#WL0, ID, X, Y, DISCHARGE, RADIUS, CHECK_HEAD, UN_HEAD, WT_HEAD, SCR_HEAD, DDN, DRY\n";
  // Without a heading, a wl0 line in either letter case names a dry well by being there; other
  // keywords are passed over.
  EXPECT_EQ(aemReadDryWellIds(textFile("wl0 3\nother 4\nWL0 5\n").get()), (std::set<long>{3, 5}));
  // Under a heading a WL0 line is written for wet wells too, so the DRY column decides: F leaves
  // well 1 out, T takes well 2.
  EXPECT_EQ(aemReadDryWellIds(textFile(wellHeading + "WL0, 1, 0, 0, 1, 0.5, 9, 9, 9, 9, 0, F\n"
                                                     "WL0, 2, 0, 0, 1, 0.5, 9, 9, 9, 9, 0, T\n")
                                  .get()),
            (std::set<long>{2}));

  std::map<long, double> boundary;
  // The line without numbers is skipped, and the last column of the two lines for id 6 adds up to
  // 2.5 + 0.5 = 3.
  EXPECT_TRUE(aemReadBoundaryFlows(textFile("BDY heading\nBDY, 6, 0, 1,2,3,4,5,6,7,8,9,10, 2.5\n"
                                            "BDY, 6, 0, 1,2,3,4,5,6,7,8,9,10, 0.5\n")
                                       .get(),
                                   boundary));
  EXPECT_EQ(boundary, (std::map<long, double>{{6, 3.0}}));
}

TEST(ModaemResultFiles, MalformedFilesEndTheirReadersWithoutHarm) {
  const std::string inputs[] = {std::string("\xff\x00ls1\n", 6), ",,,\n#\nLS1\n", "#LS1, ID, LENGTH, STRENGTH\nLS1, 1\n",
                                "START\n", "START 1 2 3 4 5 -1\n1 2\nEND\n", "wl0\n#WL0, ID, DRY\nWL0, 2\n",
                                std::string(3, '\0')};
  // Every input goes through every reader, also those meant for another file, so a wrong or cut
  // file may give few results but must not throw.
  for (const std::string& input : inputs) {
    std::map<long, double> flows;
    EXPECT_NO_THROW(aemReadDryWellIds(textFile(input).get()));
    EXPECT_NO_THROW(aemReadLineSinkFlows(textFile(input).get(), false, flows));
    EXPECT_NO_THROW(aemReadBoundaryFlows(textFile(input).get(), flows));
    AemParticleSetPair sets;
    EXPECT_NO_THROW(sets.ReadTraces(textFile(input).get()));
    // A trace cut off before its END may be kept or dropped, but a particle that is kept needs at
    // least one point.
    for (const EParticleSetAem* set : {&sets.forward, &sets.backward})
      for (const EParticle& p : set->particles) EXPECT_GE(p.numPoints, 1);
  }
}

TEST(ModaemResultFiles, DoublesAreReadOnlyWhenTheFileHoldsThemAll) {
  File file(std::tmpfile(), &std::fclose);
  ASSERT_TRUE(aemWriteDoubles(file.get(), {1.5, -2.0, 1e300}));
  std::rewind(file.get());
  std::vector<double> values{7.0};
  // Four doubles need 32 bytes and the file holds 24, so the read is refused and the 7.0 put in
  // beforehand must survive.
  EXPECT_FALSE(aemReadDoubles(file.get(), 4, values));
  EXPECT_EQ(values, std::vector<double>{7.0}) << "a short file changes nothing";
  EXPECT_FALSE(aemReadDoubles(file.get(), std::size_t(1) << 60, values)) << "a huge count allocates nothing";
  // There is no rewind between the calls, so the two refused reads must leave all three values
  // still readable.
  EXPECT_TRUE(aemReadDoubles(file.get(), 3, values));
  EXPECT_EQ(values, (std::vector<double>{1.5, -2.0, 1e300}));
}

// Runs a model through writing, faked MODAEM output and reading. The mesh, dry wells, particle
// sets and display flags are reached through free functions and outlive a test, so results are
// cleared both before and after each one.
class ModaemSolution : public ModaemModel {
 public:
  void SetUp() override {
    ModaemModel::SetUp();
    aemClearResults();
    aemSetupDisplay();
  }
  void TearDown() override {
    aemClearResults();
    ModaemModel::TearDown();
  }
  // Contours and pathlines start switched off, so a test that finds them on knows that reading the
  // solution did it.
  static void aemSetupDisplay() {
    aemDisplayFlag(kAemContours) = 0;
    aemPathlineAtt().SetOn(0);
  }
  // A 3 x 3 mesh over the box, all points active.
  static void smallMesh() {
    EAemBackgroundMesh& mesh = aemGetBackgroundMesh();
    mesh.SetMinCorner({0.0, 0.0, 0.0});
    mesh.SetMaxCorner({200.0, 200.0, 0.0});
    // Rows and columns count points, not cells: 3 x 3 makes the 9 active flags below and the 9
    // heads that mypoints.out must hold.
    mesh.SetNumRows(3);
    mesh.SetNumCols(3);
    mesh.SetActive(std::vector<bool>(9, true));
  }
  // One well, one observation point measuring heads and two specified-head strings; the files
  // written, the folder returned.
  std::string writeModel() {
    wells = coverage({"Wells", "Specified Head", "Observed Flow"});
    // The observation type goes in and the tables are rebuilt before any point exists;
    // computedHead() reads the resulting column later.
    atts(wells).SetObsTypes({"Head"});
    atts(wells).RebuildTables();
    well = point(wells, 50.0, 50.0, "well", {{"Flow rate", 10.0}, {"Radius", 0.5}});
    observation = point(wells, 150.0, 150.0, "obs. pt");
    // The two strings differ in observed flow, 4 and -3, so their residuals cannot be mistaken for
    // each other.
    listed = arc(wells, 0.0, 0.0, 0.0, 200.0, "spec. head", {{"Obs. flow rate", 4.0}});
    unlisted = arc(wells, 200.0, 0.0, 200.0, 200.0, "spec. head", {{"Obs. flow rate", -3.0}});
    feSetActiveCoverage(wells, false);
    smallMesh();
    aemComputeOffset(items());
    std::string folder;
    // This call sets the folder. writeResults() then looks up ids in aemWellLocations() and
    // maps.lineSinkArcs, so writeModel() has to run first.
    aemWriteMeshPointFiles(folder, items(), maps);
    return folder;
  }
  static void binary(const std::string& path, const std::vector<double>& values) {
    File file(std::fopen(path.c_str(), "wb"), &std::fclose);
    // ASSERT_TRUE needs a function returning void and leaves only this helper when it fails, not
    // the test that called it.
    ASSERT_TRUE(file && aemWriteDoubles(file.get(), values));
  }
  static void text(const std::string& path, const std::string& content) { std::ofstream(path) << content; }
  double arcValue(const farcrec* a, const char* column) const {
    double value = 0.0;
    atts(wells).GetDoubleValue(FK_ARC, a->id, column, value);
    return value;
  }
  double computedHead() const {
    double value = 0.0;
    atts(wells).GetDoubleValue(FK_POINT, observation->info->id, "Computed Head", value);
    return value;
  }
  // The results of one run with the heads given, in both forms' words.
  void writeResults(const std::string& folder, double head, std::size_t meshHeads = 9) {
    // A meshHeads below 9 gives a file too short for the mesh, which is how a test fakes a failed
    // run.
    binary(folder + "mypoints.out", std::vector<double>(meshHeads, head));
    binary(folder + "myobs.out", {head});
    int wellId = 0;
    // The id is looked up by the well's x coordinate rather than assumed, since the numbering
    // belongs to the code that wrote the model.
    for (const auto& [id, at] : aemWellLocations())
      if (at.x == well->x) wellId = id;
    text(folder + "inquiry.wl0", "wl0 " + std::to_string(wellId) + "\nwl0 99\n");
    const int listedId = [&] {
      for (const auto& [id, a] : maps.lineSinkArcs)
        if (a == listed) return id;
      return 0;
    }();
    const std::string id = std::to_string(listedId);
    // Two lines for one string give a flow of 2 x head + 1 x 1, so a head of 5 makes 11. The other
    // string is left out on purpose.
    text(folder + "inquiry.ls1", "ls1 " + id + " 0 0 0 2 0 " + std::to_string(head) + "\nls1 " + id + " 1 0 0 1 0 1\n");
    // Three traces with directions -1, 0 and 1, the sixth number after START. The first has one
    // step between START and END, hence three points; the others have two.
    text(folder + "modaem.tr0",
         "WL0 1\nSTART 1 2 3 0 0 -1 7\n 1 3 3 1 0\nEND 1 4 3 2 0 1 0 0 0\n"
         "START 5 5 3 0 0 0 7\nEND 6 5 3 1 0 1 0 0 0\nSTART 7 7 3 0 0 1 7\nEND 8 7 3 1 0 1 0 0 0\n");
  }

  coveragerec* wells = nullptr;
  fpointrec* well = nullptr;
  fpointrec* observation = nullptr;
  farcrec* listed = nullptr;
  farcrec* unlisted = nullptr;
  RecordingUserInterface ui;
};

TEST_F(ModaemSolution, ResultsReachTheMeshTheTablesTheDryWellsAndTheSets) {
  const std::string folder = writeModel();
  writeResults(folder, 5.0);
  text(folder + "modaem.out.html", "<html/>");
  // Both items sit at the map root before the read: one has the name of MODAEM's report, the other
  // stands for a file the user added.
  for (const char* name : {"notes.txt", "modaem.out.html"}) {
    auto item = std::make_unique<ETreeItemTxtFile>(folder + name);
    item->SetName(name);
    ptInsertItem(ptGetMapRoot(), std::move(item), false, nullptr);
  }
  aemReadSolution(folder, maps);

  std::vector<ETreeItem*> texts;
  ptFindItemsOfKind(ptGetMapRoot(), TI_TXTFILE, texts);
  std::vector<std::string> names;
  for (const ETreeItem* item : texts) names.push_back(item->GetName());
  // Sorted because the order in which the tree search returns items is not what is tested.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"modaem.out.html", "notes.txt"}))
      << "the earlier report's item replaced by one under the model; the user's text file stays";
  EXPECT_EQ(ptFindAncestorOfKind(texts[0]->GetName() == "notes.txt" ? texts[1] : texts[0], TI_CONMOD), model);
  EXPECT_EQ(aemGetBackgroundMesh().GetHeads(), std::vector<double>(9, 5.0));
  EXPECT_EQ(computedHead(), 5.0);
  EXPECT_EQ(arcValue(listed, "Computed flow"), 2.0 * 5.0 + 1.0) << "two ls1 lines of one id add";
  // Residual is computed minus observed: 11 - 4 = 7 here, and 0 - (-3) = 3 for the string without
  // results.
  EXPECT_EQ(arcValue(listed, "Residual flow"), 7.0);
  EXPECT_EQ(arcValue(unlisted, "Computed flow"), 0.0) << "a string MODAEM did not list";
  EXPECT_EQ(arcValue(unlisted, "Residual flow"), 3.0);
  ASSERT_EQ(aemDryWells().size(), 1u) << "well 99 was never written";
  EXPECT_EQ(aemDryWells()[0].x, well->x);

  const AemParticleSetPair& sets = aemParticleSets();
  ASSERT_EQ(sets.backward.particles.size(), 1u);
  ASSERT_EQ(sets.forward.particles.size(), 2u) << "directions 0 and 1 go forward";
  const EParticle& back = sets.backward.particles[0];
  ASSERT_EQ(back.numPoints, 3);
  // Trace files hold coordinates relative to the model offset, so the offset must be added back to
  // the 4 of the END line.
  EXPECT_EQ(back.Path()[2].y, 4.0 + aemModelOffset.y);
  EXPECT_EQ(back.Path()[2].t, 2.0);
  EXPECT_TRUE(aemPathlineAtt().IsOn());
  EXPECT_TRUE(aemDisplayFlag(kAemContours));
  EXPECT_FALSE(std::filesystem::exists(folder + "mypoints.out")) << "the work files are removed";
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ModaemSolution, AShortPointsFileWarnsAndKeepsThePreviousRun) {
  const std::string folder = writeModel();
  writeResults(folder, 5.0);
  aemReadSolution(folder, maps);
  // The first read removed its work files, so the whole set is written again. All but the mesh
  // heads are complete: had any been applied, the observed head would be 8 and the flow 2 x 8 + 1
  // = 17.
  writeResults(folder, 8.0, 8);
  aemReadSolution(folder, maps);

  // Exactly one message over both runs, so the good run gave none.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Could not read points output file for MODAEM.");
  EXPECT_EQ(aemGetBackgroundMesh().GetHeads(), std::vector<double>(9, 5.0));
  EXPECT_EQ(computedHead(), 5.0);
  EXPECT_EQ(arcValue(listed, "Computed flow"), 11.0);
  EXPECT_EQ(aemDryWells().size(), 1u);
  EXPECT_EQ(aemParticleSets().forward.particles.size(), 2u);
}

TEST_F(ModaemSolution, TheLayoutFollowsTheViewTheBoundaryAndTheDensity) {
  coveragerec* boundary = coverage({"Specified Head"}, {}, true, "boundary");
  box(boundary, 0.0, 0.0, 1000.0, 400.0);
  feSetActiveCoverage(boundary, false);
  maResetViewRecord();
  maSetStandardView(2);
  struct Case {
    const char* name;
    double minX, minY, maxX, maxY;
  };
  const Case cases[] = {{"zoomed out: the boundary's box", -5000.0, -5000.0, 5000.0, 5000.0},
                        {"zoomed in: the visible area", 100.0, 50.0, 300.0, 150.0}};
  EAemBackgroundMesh& mesh = aemGetBackgroundMesh();
  for (const Case& c : cases) {
    maSetViewBounds(1, 0, c.minX, c.minY, 0.0, c.maxX, c.maxY, 0.0, 0);
    double vx0 = 0, vy0 = 0, vx1 = 0, vy1 = 0;
    // The extents are read back instead of taken from the case, so the expected layout follows
    // what the view really shows.
    maGetViewExtents(&vx0, &vy0, nullptr, &vx1, &vy1, nullptr);
    // The area to mesh is the overlap of the view and the boundary's 1000 x 400 box.
    const double x0 = std::max(vx0, 0.0), y0 = std::max(vy0, 0.0), x1 = std::min(vx1, 1000.0),
                 y1 = std::min(vy1, 400.0);
    // The area grows by 5 % on each side and its width is cut into 100 square cells. With the
    // whole box in view, w = 1100, h = 440 and dx = 11, so m = 40 and there are 41 rows of points.
    const double w = 1.1 * (x1 - x0), h = 1.1 * (y1 - y0), dx = w / 100.0;
    const int m = static_cast<int>(h / dx);
    // Height that does not fill a whole cell is taken off, half at the bottom and half at the top,
    // which keeps the mesh centred. The 1e-6 leaves the mesh that much taller than m x dx, and the
    // 1e-9 tolerances below are tight enough to notice it.
    const double leftover = h - m * dx - 1e-6;
    aemBuildBackgroundMesh();
    EXPECT_EQ(mesh.GetNumCols(), 101) << c.name;
    EXPECT_EQ(mesh.GetNumRows(), m + 1) << c.name;
    EXPECT_NEAR(mesh.GetMinCorner().x, x0 - 0.05 * (x1 - x0), 1e-9) << c.name;
    EXPECT_NEAR(mesh.GetMaxCorner().x, x1 + 0.05 * (x1 - x0), 1e-9) << c.name;
    EXPECT_NEAR(mesh.GetMinCorner().y, y0 - 0.05 * (y1 - y0) + leftover / 2, 1e-9) << c.name;
    EXPECT_NEAR(mesh.GetMaxCorner().y, y1 + 0.05 * (y1 - y0) - leftover / 2, 1e-9) << c.name;
  }
  // Zoomed out, the 5 % margin lies outside the boundary: inactive, yet written for MODAEM.
  maSetViewBounds(1, 0, -5000.0, -5000.0, 0.0, 5000.0, 5000.0, 0.0, 0);
  aemBuildBackgroundMesh();
  EXPECT_FALSE(mesh.IsActive(0));
  // With 101 x 41 = 4141 points, index 2070 is row 20, column 50 counted from zero, the exact
  // centre.
  EXPECT_TRUE(mesh.IsActive(mesh.GetNumPoints() / 2)) << "the middle point";
  aemComputeOffset(items());
  std::string folder;
  aemWriteMeshPointFiles(folder, items(), maps);
  // Two doubles, 16 bytes, for each point. Skipping the inactive ones would make the file shorter.
  EXPECT_EQ(std::filesystem::file_size(folder + "mypoints.dat"), 16u * mesh.GetNumPoints());
}

TEST_F(ModaemSolution, CoveragesWithoutAttributeSetsKeepThePreviousMesh) {
  // This mesh is the marker: 9 points reaching to 200 must still be there after a build that finds
  // no attributes to work from.
  smallMesh();
  coveragerec* plain = coverage({"Wells"});
  fcDeleteCoverageAtts(plain);
  feSetActiveCoverage(plain, false);
  aemBuildBackgroundMesh();
  EXPECT_EQ(aemGetBackgroundMesh().GetNumPoints(), 9);
  EXPECT_EQ(aemGetBackgroundMesh().GetMaxCorner().x, 200.0);
}

TEST_F(ModaemSolution, PathlinesToArcsMakesANewCoverageEachTime) {
  const std::string folder = writeModel();
  text(folder + "modaem.tr0", "START 1 2 3 0 0 -1 7\nEND 1 4 3 2 0 1 0 0 0\n");
  File traces(std::fopen((folder + "modaem.tr0").c_str(), "r"), &std::fclose);
  aemParticleSets().ReadTraces(traces.get());
  ASSERT_TRUE(aemParticleSets().forward.particles.empty());
  // Walks the global coverage list and counts by exact name, so a second run that reused or
  // renamed its coverage would show.
  const auto named = [] {
    int count = 0;
    for (coveragerec* c = feCoverageList.head; c; c = c->next) count += c->GetName() == "MODAEM Pathlines";
    return count;
  };
  // The flags are cleared after the model is built, so PM_DATA can only have been set by the
  // conversion.
  setProjectModifiedFlags(PM_ALL, 0);
  aemPathlinesToArcs();
  EXPECT_EQ(named(), 1) << "backward traces alone make the coverage";
  EXPECT_EQ(feGetActiveCoverage()->arcs.count, 1);
  EXPECT_TRUE(testProjectModifiedFlags(PM_DATA)) << "the new coverage is saved like any other";
  aemPathlinesToArcs();
  EXPECT_EQ(named(), 2);
  EXPECT_EQ(wells->arcs.count, 2) << "nothing already in the map changes";
}

}  // namespace
