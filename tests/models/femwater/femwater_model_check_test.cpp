// The FEMWATER model check: its eight sections in order, each test's thresholds and passes, the
// "Suppress warnings" option that the boundary-condition section ignores, the lines the checker
// builds with a maximum per type, and a mesh without nodes that gives no record at all.
#include "models/femwater/FemwaterModelCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FemwaterFixture.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "models/modflow/checker/OtherModelCheckers.h"
#include "plots/series/XYSeries.h"

namespace {

constexpr int kCoupled = 2;

class FemwaterModelCheckTest : public FemwaterFixture {
 protected:
  // The base set-up runs first, then the materials are emptied. steadyTransient is set to 1
  // because 0 brings warning 5 in a coupled run, which only one test wants.
  void SetUp() override {
    FemwaterFixture::SetUp();
    mlClearMaterials();
    fwRecord().steadyTransient = 1;
  }
  void TearDown() override {
    // One test builds the boundary lists and hangs conditions on them, so they are freed while the
    // mesh is still there. Materials and series are global and would otherwise reach the next
    // test.
    bdFreeBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, false);
    mlClearMaterials();
    xyDeleteAllSeries();
    FemwaterFixture::TearDown();
  }
  // Refills the member list and returns a copy of it. Repeated calls do not add up, and recordsOf
  // looks at the result of the latest run.
  std::vector<mcErrorRecord> run(bool suppressWarnings = false) {
    mcCheckOptions options;
    options.suppressWarnings = suppressWarnings ? 1 : 0;
    fwRunFemwaterCheck(list, options);
    return list.records;
  }
  // The codes between the section's heading and the next heading.
  std::vector<int> section(int heading, bool suppressWarnings = false) {
    const std::vector<mcErrorRecord> records = run(suppressWarnings);
    std::vector<int> codes;
    bool inside = false;
    for (const mcErrorRecord& r : records) {
      // Headings are the codes from -3 downwards; -1 and -2 are the "none" records and therefore
      // count as content of a section. Meeting another heading ends the collection.
      if (r.code <= -3) inside = r.code == heading;
      else if (inside) codes.push_back(r.code);
    }
    return codes;
  }
  std::vector<mcErrorRecord> recordsOf(int code) {
    std::vector<mcErrorRecord> found;
    for (const mcErrorRecord& r : list.records)
      if (r.code == code) found.push_back(r);
    return found;
  }
  // The message is written into a local slot, so it is returned as a string of its own and not as
  // a pointer into the slot.
  static std::string text(const mcErrorRecord& r) {
    mcLineSlot slot;
    fwGetFemwaterCheckMessage(r.code, r.first, r.second, slot);
    return slot.data();
  }
  // Creates the FEMWATER properties of the material on first use, so that a test can set one value
  // without preparing the rest.
  femwatermatrec& properties(int id) {
    materialrec* m = mlGetMaterialById(id);
    if (!m->femwater) mlNewFemwaterMatRec(m->femwater);
    return *m->femwater;
  }
  // Gives materials 1 and 2 curves of two points each and a bulk density, so that the materials
  // section has nothing to report. Tests that expect "none" records or look for one particular
  // code need this first.
  void fitMaterials() {
    for (int id : {1, 2}) {
      femwatermatrec& p = properties(id);
      p.moistureCurve = xyNewSeries("curves", {-1, 0}, {0.1, 0.3}, "moisture");
      p.relCondCurve = xyNewSeries("curves", {-1, 0}, {0.1, 1}, "relative conductivity");
      p.waterCapCurve = xyNewSeries("curves", {-1, 0}, {0.1, 0.2}, "water capacity");
      p.bulkDensity = 1.0;
    }
  }
  static std::unique_ptr<fwbcrec> transient(int curveId) {
    auto bc = std::make_unique<fwbcrec>();
    bc->valueType = FW_TRANSIENT;
    bc->curveId = curveId;
    return bc;
  }

  GlobalMesh mesh{me3DMesh()};
  mcErrorList list;
};

TEST_F(FemwaterModelCheckTest, SectionsComeInOrderEachWithItsNoneRecords) {
  buildTetrahedron(mesh);
  fitMaterials();
  const std::vector<mcErrorRecord> records = run();
  std::vector<int> codes;
  for (const mcErrorRecord& r : records) codes.push_back(r.code);
  // Each heading is followed by -1, no warnings, and -2, no errors. The headings do not simply
  // count down: -4 comes before -3.
  EXPECT_EQ(codes, (std::vector<int>{-4, -1, -2, -3, -1, -2, -5, -1, -2, -6, -1, -2, -7, -1, -2, -8, -1, -2, -9, -1,
                                     -2, -10, -1, -2}));
}

TEST_F(FemwaterModelCheckTest, NonplanarFacesCountOnlyWhenTransportIsSimulated) {
  struct Case {
    Point3d corner;
    int simulationType;
    std::vector<std::string> expected;
  };
  // The corner that starts at the origin is moved. Shifting it along x to -0.5 leaves it in the
  // planes z = 0 and y = 0, so only the face at x = 0 is bent. Shifting it along z as well bends
  // the bottom too, which makes two. The first row has the same bent face but no transport, so
  // nothing is reported.
  for (const Case& c : {Case{{-0.5, 0, 0}, 0, {}},
                        Case{{-0.5, 0, 0}, kCoupled, {" Error: Element 7 has 1 nonplanar face."}},
                        Case{{-0.5, 0, -0.5}, kCoupled, {" Error: Element 7 has 2 nonplanar faces."}},
                        Case{{0, 0, 0}, kCoupled, {}}}) {
    GlobalMesh hex(me3DMesh());
    std::vector<noderec*> n = hex.nodes(unitCubeCorners(0));
    n[0]->x = c.corner.x, n[0]->y = c.corner.y, n[0]->z = c.corner.z;
    elementrec* e = hex.element(n, 1);
    hex->UpdateIds();
    // Set after UpdateIds, which assigns ids itself. The last id is raised to match, so that the
    // mesh's id range includes the element.
    e->id = 7;
    hex->elements.lastId = 7;
    fwRecord().simulationType = c.simulationType;
    run();
    std::vector<std::string> texts;
    for (const mcErrorRecord& r : recordsOf(1)) texts.push_back(text(r));
    EXPECT_EQ(texts, c.expected) << c.corner.x << " " << c.corner.z << " type " << c.simulationType;
  }
}

TEST_F(FemwaterModelCheckTest, NumberingGapsFromTheSmallestIdPresent) {
  struct Case {
    std::vector<int> ids;
    int last;
    std::vector<int> missing;
  };
  // In the first row the ids run from 1 to 5 and 3 is absent. In the second they begin at 3, so 1
  // and 2 are not gaps and nothing is reported.
  for (const Case& c : {Case{{1, 2, 4, 5}, 5, {3}}, Case{{3, 4, 5, 6}, 6, {}}}) {
    GlobalMesh tet(me3DMesh());
    buildTetrahedron(tet);
    int i = 0;
    // The four ids are dealt out in list order, one for each node of the tetrahedron; a mesh with
    // more nodes would run past the end of the vector.
    for (noderec* n = tet->nodes.first.get(); n; n = n->next.get()) n->id = c.ids[i++];
    tet->nodes.maxNodeId = c.last;
    run();
    std::vector<int> missing;
    for (const mcErrorRecord& r : recordsOf(2)) missing.push_back(r.first);
    EXPECT_EQ(missing, c.missing) << c.last;
    EXPECT_TRUE(recordsOf(4).empty()) << "every node is used";
  }
}

TEST_F(FemwaterModelCheckTest, SuppressedWarningsStayOnlyInTheBoundaryConditions) {
  buildTetrahedron(mesh);
  fitMaterials();
  fwRecord().simulationType = kCoupled;
  fwRecord().steadyTransient = 0;
  // The coupled type with steadyTransient 0 draws warning 5, which takes the place of the -1
  // record.
  EXPECT_EQ(section(-4), (std::vector<int>{5, -2}));
  const std::vector<mcErrorRecord> records = run(true);
  int heading = 0;
  for (const mcErrorRecord& r : records) {
    if (r.code <= -3) heading = r.code;
    EXPECT_NE(r.code, 5);
    // Suppressing warnings also removes the "no warnings" record, so -1 may only turn up under the
    // boundary-condition heading, -9.
    if (r.code == -1) { EXPECT_EQ(heading, -9); }
  }
  EXPECT_EQ(section(-9, true), (std::vector<int>{-1, -2}));
}

TEST_F(FemwaterModelCheckTest, TimeControlAndOutputTimes) {
  buildTetrahedron(mesh);
  fwRecord().maxSimulationTime = 12.0;
  fwRecord().output.variableTimeSteps = 1;
  // Of the three steps, 0.0 and -1.0 are not positive, so error 14 comes twice, once for each of
  // them.
  fwRecord().variableTimeStepSeries = xyNewSeries("steps", {2, 10, 12}, {1.0, 0.0, -1.0}, "steps");
  EXPECT_EQ(section(-6), (std::vector<int>{-1, 14, 14}));
  // With variable steps switched on but no series chosen, 13 is the only error; the constant step
  // is not looked at until the option is off.
  fwRecord().variableTimeStepSeries = -1;
  EXPECT_EQ(section(-6), (std::vector<int>{-1, 13}));
  fwRecord().output.variableTimeSteps = 0;
  fwRecord().constantTimeStep = 0.0;
  EXPECT_EQ(section(-6), (std::vector<int>{-1, 12}));

  fwRecord().output.printTimesOption = 1;
  // The simulation ends at 12, so 0.0 and 15.0 fall outside and 5.0 passes. The third error comes
  // from the save option, which is switched on without any times being given.
  fwRecord().output.printTimes = {0.0, 5.0, 15.0};
  fwRecord().output.saveTimesOption = 1;
  EXPECT_EQ(section(-7), (std::vector<int>{-1, 18, 19, 20}));
}

TEST_F(FemwaterModelCheckTest, ConductivitiesOfNeighboursAndTheMaterialCurves) {
  auto [lower, upper] = mesh.stackedCubes();
  mesh->UpdateIds();
  fitMaterials();
  // The two values differ by a factor of ten thousand. Each cube is the other's neighbour, yet the
  // pair must be reported once.
  properties(1).kzz = 1e-6;
  properties(2).kzz = 1e-2;
  run();
  const std::vector<mcErrorRecord> kzz = recordsOf(26);
  ASSERT_EQ(kzz.size(), 1u) << "the pair once";
  // Sorting both pairs makes the check independent of which of the two elements is named first.
  EXPECT_EQ(std::minmax(kzz[0].first, kzz[0].second), std::minmax(lower->id, upper->id)) << "both elements named";
  for (int code : {24, 25, 27, 28, 29}) EXPECT_TRUE(recordsOf(code).empty()) << code;

  struct Case {
    int curveId;
    std::vector<int> errors;
  };
  // Three curves on two materials give six errors. They are grouped by curve and not by material,
  // so each code appears twice in a row.
  for (const Case& c : {Case{0, {30, 30, 32, 32, 34, 34}}, Case{-1, {31, 31, 33, 33, 35, 35}}}) {
    for (int id : {1, 2}) {
      femwatermatrec& p = properties(id);
      p.moistureCurve = p.relCondCurve = p.waterCapCurve = c.curveId;
    }
    std::vector<int> errors = section(-8);
    // The conductivities set above still differ, so error 26 is taken out to leave the curve
    // errors alone.
    errors.erase(std::remove(errors.begin(), errors.end(), 26), errors.end());
    EXPECT_EQ(errors, c.errors) << c.curveId;
  }
}

TEST_F(FemwaterModelCheckTest, TransientWellRatesThatNeverPumpOrThatInject) {
  buildTetrahedron(mesh);
  struct Case {
    std::vector<double> rates;
    std::vector<int> warnings;
  };
  // Negative rates pump and positive ones inject. A well that is zero throughout gets 64; one that
  // turns positive gets 65 once, although two of its rates are positive.
  for (const Case& c : {Case{{0.0, 0.0}, {64}}, Case{{-1.0, -2.0}, {}}, Case{{-1.0, 3.0, 4.0}, {65}}}) {
    // The wells of the row before are removed, so the section only speaks of the one made here.
    fwFreeWells();
    fwwellrec* well = nullptr;
    fwNewWell(well);
    ASSERT_TRUE(well);
    well->node = mesh->nodes.first.get();
    std::vector<double> times;
    for (std::size_t i = 0; i < c.rates.size(); ++i) times.push_back(12.0 * static_cast<double>(i));
    well->flow = transient(xyNewSeries("rates", times, c.rates, "rate"));
    std::vector<int> codes = section(-10);
    std::vector<int> warnings;
    // Keeps the codes from 62 up, which drops the "none" records and the lower codes of the
    // section from the comparison.
    std::copy_if(codes.begin(), codes.end(), std::back_inserter(warnings), [](int k) { return k >= 62; });
    EXPECT_EQ(warnings, c.warnings);
  }
  fwFreeWells();
}

TEST_F(FemwaterModelCheckTest, AMaximumPerTypeCutsARunOfOneCode) {
  mesh.stackedCubes();
  mesh->UpdateIds();
  bdBuildBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, false);
  int set = 0;
  // Five nodes refer to series 0, and each brings two errors: series not defined and fewer than
  // two points. That makes two runs of five, both longer than the maximum of three set below.
  for (bdnoderec* n = mesh->boundaryNodes; n && set < 5; n = n->next, ++set) n->headBc = transient(0);
  run();
  mcCheckOptions options;
  // The maximum is only applied when not all errors are to be displayed.
  options.displayAllErrors = 0;
  options.maxMessages = 3;
  mcReportLines lines;
  const int count = fwBuildFemwaterCheck(list.records.data(), list.count(), lines, options);
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) texts.push_back(lines.text[i].data());
  const auto at = std::find(texts.begin(), texts.end(), "BOUNDARY CONDITIONS:");
  ASSERT_NE(at, texts.end());
  // Nine lines after the heading: three messages and the notice for the first code, the same for
  // the second, then the warnings line. The count starts anew with each code.
  const std::vector<std::string> section(at + 1, at + 10);
  const std::string undefined = " Error:  Variable head bc series is not defined for node ";
  const std::string fewPoints = " Error:  Variable head bc has less than two points for node ";
  for (int i : {0, 1, 2}) EXPECT_EQ(section[i].rfind(undefined, 0), 0u) << section[i];
  EXPECT_EQ(section[3], "Maximum messages of same type exeeded...");
  EXPECT_EQ(section[4].rfind(fewPoints, 0), 0u) << "another code is listed again";
  EXPECT_EQ(section[7], "Maximum messages of same type exeeded...");
  EXPECT_EQ(section[8], " No warnings detected.");
}

TEST_F(FemwaterModelCheckTest, AMeshWithoutNodesGivesNoRecord) {
  // A record left from before must be gone afterwards, so the check has to empty the list even
  // when there is nothing to check.
  list.records.push_back({-4, -1, -1});
  EXPECT_EQ(fwRunFemwaterCheck(list, {}), 0);
  EXPECT_TRUE(list.records.empty());
}

}  // namespace
