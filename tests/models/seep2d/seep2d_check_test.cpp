// The SEEP2D check: the sections in order with their "no errors" and "no warnings" lines, numbering
// gaps, neighbouring materials of very different conductivity, heads below their nodes, and the limit
// on the lines of one code.
#include <gtest/gtest.h>

#include <algorithm>

#include "Seep2dProfile.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialRecords.h"
#include "models/modflow/checker/OtherModelCheckers.h"
#include "models/seep2d/Seep2dCheck.h"

namespace {

// run records the findings and returns their codes in list order; lines turns the same records
// into report text, so a test calls run, or adds records by hand, before lines. Negative codes are
// the report's own lines, such as -2 for "No errors detected.", and positive ones are findings.
class Seep2dCheckTest : public Seep2dTest {
 protected:
  void TearDown() override {
    records = {};
    Seep2dTest::TearDown();
  }
  std::vector<int> run(bool errorsOnly = false) {
    mcCheckOptions options;
    options.suppressWarnings = errorsOnly;
    spRunSeep2DCheck(records, options);
    std::vector<int> codes;
    for (const mcErrorRecord& r : records.records) codes.push_back(r.code);
    return codes;
  }
  // 0 shows every line; a positive number caps the lines of one code and so turns displayAllErrors
  // off.
  std::vector<std::string> lines(int maxPerCode = 0) {
    mcCheckOptions options;
    options.displayAllErrors = maxPerCode == 0;
    options.maxMessages = maxPerCode;
    mcReportLines report;
    const int n = spBuildSeep2DCheck(records.records.data(), records.count(), report, options);
    std::vector<std::string> texts;
    for (int i = 0; i < n; ++i) texts.push_back(report.text[i].data());
    return texts;
  }
  // The pointers lead into the record list, so they hold until the next run or added record.
  std::vector<const mcErrorRecord*> withCode(int code) const {
    std::vector<const mcErrorRecord*> found;
    for (const mcErrorRecord& r : records.records)
      if (r.code == code) found.push_back(&r);
    return found;
  }
  // Two quadrilaterals side by side, of materials 1 and 2.
  void twoQuads() {
    const std::vector<noderec*> n = mesh2D.nodes({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {0, 5, 0}, {10, 5, 0}, {20, 5, 0}});
    mesh2D.element({n[0], n[1], n[4], n[3]}, 1);
    mesh2D.element({n[1], n[2], n[5], n[4]}, 2);
  }
  // Gives the material a default SEEP2D record if it has none, so a test can set one value and
  // leave the rest at their defaults.
  static seep2dmatrec& properties(int id) {
    mlEnsureMaterial(id);
    materialrec* m = mlFindMaterialById(id);
    if (!m->seep2d) m->seep2d = std::make_unique<seep2dmatrec>();
    return *m->seep2d;
  }

  mcErrorList records;
};

// Five sections of three lines each make 15.
TEST_F(Seep2dCheckTest, ACleanProfileListsEverySectionWithItsNoFindingLines) {
  buildProfile();
  run();
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         "ANALYSIS OPTIONS:", " No warnings detected.", " No errors detected.", "MESH QUALITY:",
                         " No warnings detected.", " No errors detected.", "MATERIALS:", " No warnings detected.",
                         " No errors detected.", "BOUNDARY CONDITIONS:", " No warnings detected.",
                         " No errors detected.", "NEGATIVE PRESSURES:", " No warnings detected.",
                         " No errors detected."}))
      << "the materials section says it found no warnings, as the others do";
  // Suppressing warnings takes the no-warnings line out of the first four sections, but the
  // negative pressures section keeps it: 4 x 2 + 3 = 11 lines. This run also has to replace the
  // records of the first one.
  run(true);
  EXPECT_EQ(lines(), (std::vector<std::string>{"ANALYSIS OPTIONS:", " No errors detected.", "MESH QUALITY:",
                                               " No errors detected.", "MATERIALS:", " No errors detected.",
                                               "BOUNDARY CONDITIONS:", " No errors detected.", "NEGATIVE PRESSURES:",
                                               " No warnings detected.", " No errors detected."}));
}

TEST_F(Seep2dCheckTest, ANodeNumberingGapIsOneErrorForTheMissingId) {
  const std::vector<noderec*> n = mesh2D.nodes({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
  mesh2D.element(n, 1);
  // Ids 1, 2 and 4 remain, so 3 is the one gap.
  n[2]->id = 4;
  run();
  const auto gaps = withCode(2);
  ASSERT_EQ(gaps.size(), 1u);
  EXPECT_EQ(gaps[0]->first, 3);
  // Index 5 comes after three lines of analysis options, the mesh quality heading and its
  // no-warnings line.
  EXPECT_EQ(lines()[5], " Error:  Node numbering gap detected. Node number 3 is missing.");
}

TEST_F(Seep2dCheckTest, NeighboursOfVeryDifferentConductivityWarnOnceAndBadMaterialsAreErrors) {
  twoQuads();
  properties(1).k1 = 1.0;
  properties(2).k1 = 0.0005;
  run();
  const auto contrasts = withCode(6);
  ASSERT_EQ(contrasts.size(), 1u) << "the pair once, not from both sides";
  // Either id may come first in the record, so the pair is compared sorted.
  EXPECT_EQ(std::min(contrasts[0]->first, contrasts[0]->second), 1);
  EXPECT_EQ(std::max(contrasts[0]->first, contrasts[0]->second), 2);
  EXPECT_TRUE(withCode(5).empty());
  properties(2).k2 = 0.0;
  spAnalysis().unconfinedModel = SEEP_VAN_GENUCHTEN;
  properties(1).vgN = -1.0;
  run();
  std::vector<int> bad;
  for (const mcErrorRecord* r : withCode(5)) bad.push_back(r->first);
  EXPECT_EQ(bad, (std::vector<int>{1, 2})) << "n below 0 with the Van Genuchten model, k2 of 0";
  EXPECT_EQ(withCode(14).size(), 1u) << "the negative n of element 1";
}

TEST_F(Seep2dCheckTest, WarningsOfOneKindStandTogether) {
  // Three quadrilaterals in a row; the middle one's k1 and k2 contrast with both neighbours.
  const std::vector<noderec*> n = mesh2D.nodes(
      {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {0, 5, 0}, {10, 5, 0}, {20, 5, 0}, {30, 5, 0}});
  mesh2D.element({n[0], n[1], n[5], n[4]}, 1);
  mesh2D.element({n[1], n[2], n[6], n[5]}, 2);
  mesh2D.element({n[2], n[3], n[7], n[6]}, 3);
  for (int id : {1, 3}) properties(id) = seep2dmatrec{};
  // Material 2 touches 1 and 3, so k1 gives two pairs, recorded under code 6, and k2 gives two
  // more under code 7.
  properties(2).k1 = properties(2).k2 = 0.0005;
  properties(3).kro = -1.0;
  const std::vector<int> codes = run();
  const auto materials = std::find(codes.begin(), codes.end(), -5);
  ASSERT_NE(materials, codes.end());
  // -5 opens the materials section and -2 closes it without errors, since contrasts and a negative
  // kro are warnings.
  EXPECT_EQ(std::vector<int>(materials, materials + 7), (std::vector<int>{-5, 6, 6, 7, 7, 12, -2}))
      << "the k1 pairs, then the k2 pairs, then the negative kro found in the kro pass";
}

TEST_F(Seep2dCheckTest, AHeadBelowItsNodeIsAnError) {
  buildProfile();
  spAnalysis().datum = 2.0;
  // The datum is added to the head before the comparison: 5 + 2 = 7 lies below 10.
  condition(4, SEEP_BC_HEAD, 5.0);  // y = 10
  condition(7, SEEP_BC_HEAD, 20.0);  // y = 20: 22 is above it
  // A flow rate is no head, so -50 at y = 0 must raise nothing.
  condition(1, SEEP_BC_FLOW_RATE, -50.0);
  run();
  const auto low = withCode(15);
  ASSERT_EQ(low.size(), 1u);
  EXPECT_EQ(low[0]->first, 4);
  const std::vector<std::string> texts = lines();
  // In this section the error comes before the no-warnings line, so it is second from the end.
  EXPECT_EQ(texts.end()[-2], " Error: The Head value for node 4 is less than the elevation head.");
  EXPECT_EQ(texts.back(), " No warnings detected.") << "no 'no errors' line after an error";
}

TEST_F(Seep2dCheckTest, LinesOfOneCodeStopAtTheLimit) {
  for (int id = 1; id <= 15; ++id) mcAddError(records, 4, id);
  mcAddError(records, -2);
  const std::vector<std::string> limited = lines(10);
  // Ten lines for nodes 1 to 10, one notice in place of the other five, and the line of code -2,
  // which has a count of its own.
  ASSERT_EQ(limited.size(), 12u);
  EXPECT_EQ(limited[9], " Error:  Node number 10 is not attached to any element.");
  EXPECT_EQ(limited[10], "Maximum messages of same type exeeded...");
  EXPECT_EQ(limited[11], " No errors detected.");
  EXPECT_EQ(lines().size(), 16u) << "all of them without the limit";
}

TEST_F(Seep2dCheckTest, WithoutAMeshThereIsNothingToCheck) {
  // Not even the section headings are recorded.
  EXPECT_TRUE(run().empty());
}

}  // namespace
