// The advection, dispersion and solver package files: their records by scheme and solver, the
// values the writers correct, round trips, and the readers' failures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TransportFilesFixture.h"
#include "models/mt3d/files/AdvectionFile.h"
#include "models/mt3d/files/DispersionFile.h"
#include "models/mt3d/files/GcgFile.h"
#include "models/mt3d/simulation/ReactionPackages.h"

namespace {

// Runs the export and import functions of three packages on small grids and compares the lines
// written, the values read back and the messages. A test first creates the simulation, because the
// package records hang from mtSimulation(). It then writes a file, replaces or deletes the record
// so that old values cannot pass for read ones, and imports. Malformed files come last: the import
// returns 0, and afterwards the advection record is gone, while the solver and dispersion records
// exist again with their defaults.
constexpr const char* kPercelWarning =
    "The upstream finite difference method for solving advection, requires PERCEL to not exceed 1.  PERCEL exported "
    "as 1.0.";

class PackageFilesTest : public TransportFilesFixture {
 protected:
  // Puts a freshly initialised record in place on each call, so nothing set for an earlier scheme
  // carries over. A reference kept from an earlier call dangles afterwards.
  advectionrec& advection(int scheme) {
    mtSimulation().advection = std::make_unique<advectionrec>();
    mtInitAdvectionRec(*mtSimulation().advection);
    mtSimulation().advection->scheme = scheme;
    return *mtSimulation().advection;
  }
};

TEST_F(PackageFilesTest, AdvectionRecordsFollowTheSchemeAndReadBack) {
  transportSimulation(2, 2, 1);
  struct Case {
    int scheme;
    std::size_t lines;  // the closing empty line included
  } cases[] = {{0, 2}, {1, 2}, {2, 4}, {3, 4}, {4, 6}};
  for (const Case& c : cases) {
    advectionrec& rec = advection(c.scheme);
    rec.particles.numCellsMovePerStep = 0.75;
    rec.particles.maxParticles = 40;
    rec.particles.relativeGradient = 0.01;
    ASSERT_EQ(mtExportAdvection(path("a.adv")), 1);
    EXPECT_EQ(lines(path("a.adv")).size(), c.lines) << c.scheme;
    EXPECT_EQ(lines(path("a.adv")).back(), "") << c.scheme;
    // Drops the record with the values set above, so the particle values compared below come from
    // the file; rec must not be used past this point.
    advection(0);
    ASSERT_EQ(mtImportAdvection(path("a.adv")), 1) << c.scheme;
    const advectionrec& read = *mtSimulation().advection;
    EXPECT_EQ(read.scheme, c.scheme);
    EXPECT_EQ(read.particles.numCellsMovePerStep, 0.75);
    if (c.scheme == 2 || c.scheme == 4) {
      EXPECT_EQ(read.particles.maxParticles, 40);
    }
    if (c.scheme == 4) {
      EXPECT_EQ(read.particles.relativeGradient, 0.01);
    }
  }
  EXPECT_TRUE(texts().empty());

  advection(1).particles.numCellsMovePerStep = 1.5;
  ASSERT_EQ(mtExportAdvection(path("a.adv")), 1);
  // Scheme 1 shows as 0 in the first field and 1 in the fourth, so the reader needs both fields to
  // recover it. The 1.5 is capped at 1.0 in the second.
  EXPECT_EQ(lines(path("a.adv"))[0], "         0 1.0000000     75000         1") << "MXPART, then NADVFD";
  EXPECT_EQ(texts(), std::vector<std::string>{kPercelWarning});
  ui.messages.clear();
  advection(1).particles.numCellsMovePerStep = 1.0;
  mtExportAdvection(path("a.adv"));
  EXPECT_TRUE(texts().empty()) << "exactly 1 is allowed";

  // The line stops after two of its four fields.
  write("bad.adv", "         2 1.0000000\n");
  EXPECT_EQ(mtImportAdvection(path("bad.adv")), 0);
  EXPECT_FALSE(mtSimulation().advection);
  EXPECT_EQ(texts().back(), "Error reading the specified advection package file.");
}

TEST_F(PackageFilesTest, SolverValuesAreCorrectedOnWritingAndABadLineRestoresTheDefaults) {
  transportSimulation(2, 2, 1);
  ASSERT_TRUE(mtInitializeMt3dmsGCG());
  gcgrec& rec = *mtSimulation().gcg;
  rec.preconditioner = 0;
  rec.relaxationFactor = 0.7;
  rec.maxOuterIterations = 5;
  ASSERT_EQ(mtInitializeMt3dmsChemical(), 1);
  mtSimulation().mt3dmsReaction->sorptionType = 1;
  ASSERT_EQ(mtExportGCG(path("s.gcg")), 1);
  const std::vector<std::string> written = lines(path("s.gcg"));
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0], "         1        50         1         0") << "linear sorption needs one outer iteration";
  EXPECT_EQ(written[1].substr(0, 4), "1.0 ") << "Jacobi takes no relaxation";

  rec.maxInnerIterations = 7;
  rec.preconditioner = 1;
  ASSERT_EQ(mtExportGCG(path("s.gcg")), 1);
  mtDeleteMt3dmsGCG();
  ASSERT_EQ(mtImportGCG(path("s.gcg")), 1);
  EXPECT_EQ(mtSimulation().gcg->maxInnerIterations, 7);
  // The first export wrote 1.0 for Jacobi, yet the 0.7 set before it comes back here: the
  // correction went into the file and left the record alone.
  EXPECT_EQ(mtSimulation().gcg->relaxationFactor, 0.7);
  EXPECT_EQ(mtSimulation().gcg->isDefault, 0);

  write("bad.gcg", "         1        50         1         0\n1.0 word 1\n");
  EXPECT_EQ(mtImportGCG(path("bad.gcg")), 0);
  EXPECT_EQ(texts().back(), "Error reading bad.gcg at line 2. Failed reading cclose.");
  // The bad file's first line holds 50 as well, so it is isDefault that tells restored defaults
  // from a half-read record.
  EXPECT_EQ(mtSimulation().gcg->maxInnerIterations, 50) << "back to the defaults";
  EXPECT_EQ(mtSimulation().gcg->isDefault, 1);
}

TEST_F(PackageFilesTest, DispersionRoundTripsItsLayersAndAFailureLeavesTheDefaults) {
  transportSimulation(3, 2, 2);
  ASSERT_TRUE(mtInitializeDispersion());
  dispersionrec& rec = *mtSimulation().dispersion;
  rec.layers[1].dmcoef = 0.1;
  rec.layers[0].trpt = 0.2;
  transport(2, 3, 2).al = 12.0;
  ASSERT_EQ(mtExportDispersion(path("d.dsp")), 1);
  // The cell's value lives outside the package record, so deleting the record does not clear it;
  // it is zeroed by hand to prove the import.
  transport(2, 3, 2).al = 0.0;
  mtDeleteDispersion();
  ASSERT_EQ(mtImportDispersion(path("d.dsp")), 1) << ::testing::PrintToString(texts());
  EXPECT_EQ(mtSimulation().dispersion->layers[1].dmcoef, 0.1);
  EXPECT_EQ(mtSimulation().dispersion->layers[0].trpt, 0.2);
  EXPECT_EQ(transport(2, 3, 2).al, 12.0);

  write("bad.dsp", "         0 1.0000000\n");
  EXPECT_EQ(mtImportDispersion(path("bad.dsp")), 0);
  ASSERT_TRUE(mtSimulation().dispersion);
  EXPECT_EQ(mtSimulation().dispersion->layers[1].dmcoef, 0.0);
}

}  // namespace
