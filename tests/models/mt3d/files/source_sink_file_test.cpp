// The source/sink mixing file: what the writer derives (flags, MXSS, NSS, reuse codes), the lines
// it writes, and what the importer makes of point-source lines, old-version files and bad counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TransportFilesFixture.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/mt3d/files/SourceSinkFile.h"
#include "models/mt3d/simulation/ReactionPackages.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "models/mt3d/simulation/PointSources.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"

namespace {

// Drives the source/sink exporter and importer through small in-memory simulations or hand-made
// text, then compares exact file lines, imported point sources and message texts. The simulation()
// helper builds the grid, periods and species first and creates the source/sink record last, so
// the record is made with those already in place. Everything lives in global model state, which is
// why tests that loop over cases run TearDown and SetUp between them. Round-trip tests wipe or
// alter the in-memory data after the export, so that a match can only come from the file.
constexpr int kRiverBc = 0;

class SourceSinkFileTest : public TransportFilesFixture {
 protected:
  // A transport simulation on a grid of 3 columns, 2 rows and 1 layer with the species and
  // periods given; with recharge the flow model's RCH package is on before the record is made.
  void simulation(std::initializer_list<std::pair<const char*, bool>> species, int periods, bool recharge = false) {
    transportSimulation(3, 2, 1);
    mfSimulation()->steadyState = 0;
    mfSetNumStressPeriods(periods);
    mtSpecies() = speciesOf(species);
    if (recharge) {
      mfPackages().basic->iunit[mfIunitSlots().rch1] = 1;
      mfGetGridData()->rechargeInUse = true;
    }
    mtSimulation().packages[mtpkg::ssm] = true;
    // A fatal assertion in a helper returns only from the helper, so callers wrap simulation() in
    // ASSERT_NO_FATAL_FAILURE to end the test as well.
    ASSERT_EQ(mtInitializeSourceSink(), 1);
  }
  // The period counts from 0 and must exist in the model, since the result is dereferenced at
  // once. The reference is to the model's own list, not to a copy.
  static const std::vector<mfpointsourcerec>& sources(int period) { return *mfModelData()->GetMt3dSources(period); }
  // A file of the flags line, MXSS 10, one period without areal arrays and the point lines.
  void pointFile(const std::vector<std::string>& points, const std::string& flags = " F F F F F F") const {
    // NSS is simply the number of strings passed, so a continuation line such as a source decay
    // would be counted as one more source. Tests that need such a line build their text
    // themselves.
    std::string text = flags + "\n        10\n" + std::to_string(points.size()) + "\n";
    for (const std::string& p : points) text += p + "\n";
    write("in.ssm", text);
  }
};

TEST_F(SourceSinkFileTest, WithoutSpeciesNoFileIsWrittenAndTheSuperFileHasNoCard) {
  ASSERT_NO_FATAL_FAILURE(simulation({}, 1));
  ASSERT_TRUE(mtWriteModel(4, -1, 0, path("model").c_str()));
  EXPECT_FALSE(std::filesystem::exists(path("model.ssm")));
  const std::vector<std::string> t = texts();
  // The text is searched for among all messages, because a full model write may report other
  // things too.
  EXPECT_NE(std::find(t.begin(), t.end(), "Since no species are defined, KVX will not create a source/sink mixing file"),
            t.end());
  // Searching backwards from position 0 can match only at the start of the line, so this is a
  // "does not start with SSM" check.
  for (const std::string& line : lines(path("model.mts"))) EXPECT_NE(line.rfind("SSM", 0), 0u) << line;
}

TEST_F(SourceSinkFileTest, TheWriterDerivesFlagsAndMxssAndFiltersThePointSources) {
  ASSERT_NO_FATAL_FAILURE(simulation({{"a", true}, {"b", true}, {"c", true}}, 1));
  // geGet3DCell takes row, column, layer. The loop fixes the heads of the whole first row and the
  // next line adds the first cell of row 2, which makes the four fixed heads in the expected MXSS.
  for (int j = 1; j <= 3; ++j) mfCellRecord(geGet3DCell(1, j, 1))->ibound = -1;
  mfCellRecord(geGet3DCell(2, 1, 1))->ibound = -1;
  // Two river cells with one value each, for the single stress period.
  const BcCellSeries series(2, std::vector<double>(1, 1.0));
  ASSERT_TRUE(mfModelData()->AddBcCells(kRiverBc, {5, 6}, {}, {}, {}, {}, &series, &series, &series));
  // The arguments run period, row, column, layer and species count; the values are grouped by
  // species and then by period, so three species over one period need three lists of one number.
  mtSetCellPointSource(0, 2, 2, 1, 3, {{1.5}, {2.5}, {3.5}}, kPointSourceMassLoading);
  mtSetCellPointSource(0, 2, 3, 1, 3, {{7.0}, {0.0}, {0.0}}, kPointSourceWell);
  mtSetCellPointSource(0, 1, 1, 1, 3, {{9.0}, {0.0}, {0.0}}, kPointSourceGeneralHead);
  // Both flags are set against the data on purpose. The general head source must turn its flag
  // back on, while the drain flag has no drain source behind it and must still be written as it is
  // held.
  mtSimulation().sourceSink->useGeneralHeads = 0;
  mtSimulation().sourceSink->useDrains = 1;

  ASSERT_EQ(mtExportSourceSink(path("a.ssm")), 1);
  const std::vector<std::string> file = lines(path("a.ssm"));
  ASSERT_EQ(file.size(), 6u);
  EXPECT_EQ(file[0], " T T F F F T") << "a first-period well and general head set their flags; FDRN as held";
  // The well and general head point sources have no term in this sum: 4 + 2 + 1 = 7 entries, and 7
  // x 3 species = 21.
  EXPECT_EQ(file[1], "        21") << "(4 fixed heads + 2 rivers + 1 mass loading) x 3 species";
  EXPECT_EQ(file[2], "         3");
  // Every field is ten characters wide: layer, row, column, CSS, ITYPE, then one value per
  // species. CSS repeats the first species' value, here 1.5, and the mass loading is written as
  // ITYPE 15.
  EXPECT_EQ(file[3], "         1         2         2 1.5000000        15 1.5000000 2.5000000 3.5000000");
  EXPECT_EQ(file[4], "         1         2         3 7.0000000         2 7.0000000       0.0       0.0");
  EXPECT_EQ(file[5], "         1         1         1 9.0000000         5 9.0000000       0.0       0.0");
  const mtsourcesinkrec& ssm = *mtSimulation().sourceSink;
  // The export stores what it derived in the record as well as in the file; useGeneralHeads was 0
  // before the call.
  EXPECT_TRUE(ssm.useWells && ssm.useGeneralHeads);
  EXPECT_EQ(ssm.maxPointSourceSinks, 21);

  // The larger of the derived and the imported count is written: 21 against 40 gives 40.
  mtSimulation().sourceSink->importedMaxPointSourceSinks = 40;
  ASSERT_EQ(mtExportSourceSink(path("a.ssm")), 1);
  EXPECT_EQ(lines(path("a.ssm"))[1], "        40") << "never below the MXSS of the file read";

  mfSetNumStressPeriods(0);
  ASSERT_EQ(mtExportSourceSink(path("b.ssm")), 1);
  EXPECT_EQ(lines(path("b.ssm")).size(), 2u) << "no stress periods: lines 1 and 2 only";
}

TEST_F(SourceSinkFileTest, WithoutModflowTheWrittenMxssDoesNotGrowFromOneWriteToTheNext) {
  mtSpecies() = speciesOf({{"a", true}, {"b", true}});
  // The preference has to be set before the record is created, because the new record takes its
  // count from there.
  mtSsmPreferences().maxPointSourceSinks = 5;
  ASSERT_EQ(mtInitializeSourceSink(), 1);
  for (int write = 0; write < 2; ++write) {
    ASSERT_EQ(mtExportSourceSink(path("a.ssm")), 1);
    // Five per species times two species gives 10. The product must not go back into the record,
    // or the second pass would write 5 x 2 x 2 = 20.
    EXPECT_EQ(lines(path("a.ssm"))[1], "        10") << write;
  }
  EXPECT_EQ(mtSimulation().sourceSink->maxPointSourceSinks, 5);
}

TEST_F(SourceSinkFileTest, ASecondPeriodReusingRechargeWritesMinusOneAndReadsBackItsFlag) {
  ASSERT_NO_FATAL_FAILURE(simulation({{"a", true}}, 2, true));
  // Marks period 1, the second one, as reusing the recharge concentrations of the period before
  // it. The writer expresses that as a code of -1.
  mfModelData()->SetRechargeConcFlag(1, true);
  mfModelData()->SetRechargeConcFlag(0, true);  // the first period has nothing to reuse
  mfperiodrec& first = *mfModelData()->Period(0);
  ASSERT_EQ(first.rechargeConcentration.size(), 1u);
  first.rechargeConcentration[0].createAndInitCells(4.0, 3, 2);
  first.rechargeConcentration[0].FlushValues();
  // Period -1 sets the source in all periods at once, and the inner list then holds one value per
  // period: 3.0 for the first and 6.0 for the second.
  mtSetCellPointSource(-1, 1, 2, 1, 1, {{3.0, 6.0}}, kPointSourceSpecifiedConc);
  ASSERT_EQ(mtExportSourceSink(path("a.ssm")), 1);
  const std::vector<std::string> file = lines(path("a.ssm"));
  // Two header lines, then four for the first period (array code, array, NSS, point) and three for
  // the second, which has no array line: 2 + 4 + 3 = 9.
  ASSERT_EQ(file.size(), 9u);
  EXPECT_EQ(file[0], " F F T F F F");
  EXPECT_EQ(file[2], "         1");
  EXPECT_EQ(file[3].substr(0, 10), "         0") << "a constant array";
  EXPECT_EQ(file[6], "        -1") << "the second period writes no arrays";
  EXPECT_EQ(file[8], "         1         1         2 6.0000000        -1 6.0000000");

  // The flag is cleared and the record rebuilt so that the reuse flag checked below can only have
  // come from the -1 in the file.
  mfModelData()->SetRechargeConcFlag(1, false);
  mtDeleteSourceSink();
  ASSERT_EQ(mtInitializeSourceSink(), 1);
  ASSERT_EQ(mtImportSourceSink(path("a.ssm")), 1) << ::testing::PrintToString(texts());
  EXPECT_TRUE(mfModelData()->GetRechargeConcFlag(1));
  // The first period was marked for reuse above, but its code in the file is 1, so it reads back
  // as having its own array.
  EXPECT_FALSE(mfModelData()->GetRechargeConcFlag(0));
  double value = 0.0;
  // GetValue counts row and column from 0, so this is the last cell of the 2 by 3 array; a
  // constant array must reach it too.
  ASSERT_TRUE(mfModelData()->Period(0)->rechargeConcentration[0].GetValue(1, 2, value));
  EXPECT_EQ(value, 4.0);
  ASSERT_EQ(sources(1).size(), 1u);
  EXPECT_EQ(sources(0)[0].values, std::vector<double>{3.0});
  EXPECT_EQ(sources(1)[0].values, std::vector<double>{6.0});
  EXPECT_TRUE(mtSimulation().sourceSink->useRecharge);
  EXPECT_FALSE(mtSimulation().sourceSink->isNew);

  // A period without its species' array still gives the simulator one to read.
  mfModelData()->SetRechargeConcFlag(1, false);
  mfModelData()->Period(1)->rechargeConcentration.clear();
  ASSERT_EQ(mtExportSourceSink(path("b.ssm")), 1);
  const std::vector<std::string> second = lines(path("b.ssm"));
  // One line more than before: the reuse code -1 is replaced by a code of 1 followed by an array
  // line.
  ASSERT_EQ(second.size(), 10u);
  EXPECT_EQ(second[6], "         1");
  EXPECT_EQ(second[7], "         0       0.0" + std::string(30, ' '));
}

TEST_F(SourceSinkFileTest, PointLinesByTypeCode) {
  struct Case {
    std::vector<std::string> points;
    int sources;  // in the period after the import
    int type;
    std::string warning;
  } cases[] = {
      {{"         1         1         1 1.0000000         3 1.0000000"}, 0, -1, ""},
      {{"         1         2         3 1.0000000         7 1.0000000"}, 1, kPointSourceConstantHead, ""},
      {{"         1         2         3 1.0000000       200 1.0000000"}, 1, kPointSourceConstantHead,
       "Unknown ITYPE of value 200 found on line 4"},
      {{"         1         2         3 2.0000000        -2 2.0000000", "decay"}, 1, kPointSourceSpecifiedConc, ""},
      {{"         1         2         3 2.0000000        15 2.0000000"}, 1, kPointSourceMassLoading, ""},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(simulation({{"a", true}}, 1));
    std::vector<std::string> points = c.points;
    // NSS stays 1 even when a second string is given, because the line after an ITYPE of -2
    // belongs to the same source. Its text "decay" is not a number and the import still succeeds.
    write("in.ssm", std::string(" F F F F F F\n        10\n         1\n") + points[0] + "\n" +
                        (points.size() > 1 ? points[1] + "\n" : ""));
    ASSERT_EQ(mtImportSourceSink(path("in.ssm")), 1) << points[0];
    ASSERT_EQ(static_cast<int>(sources(0).size()), c.sources) << points[0];
    if (c.sources) {
      EXPECT_EQ(sources(0)[0].typeCode, c.type);
      // The file gives layer, row, column, while geGet3DCell wants row, column, layer, so "1 2 3"
      // in the file is cell (2, 3, 1).
      EXPECT_EQ(sources(0)[0].cell, geGet3DCell(2, 3, 1));
    }
    // The whole message list is compared, so a case without a warning also proves that the import
    // stayed silent.
    EXPECT_EQ(texts(), c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning});
    // The fixture is rebuilt by hand so that sources and messages of one case cannot leak into the
    // next.
    TearDown();
    SetUp();
  }
  ASSERT_NO_FATAL_FAILURE(simulation({{"a", true}}, 1));
  // The same ITYPE of -2, now as the last line of the file: the decay line it calls for is not
  // there, so the import fails and the source/sink record is dropped.
  pointFile({"         1         2         3 2.0000000        -2 2.0000000"});
  EXPECT_EQ(mtImportSourceSink(path("in.ssm")), 0);
  EXPECT_EQ(texts().back(), "Error reading in.ssm. Premature end of file. itype -2 read: missing line containing source decay.");
  EXPECT_FALSE(mtSimulation().sourceSink);
}

TEST_F(SourceSinkFileTest, OneSpeciesTakesCssWhateverFollowsIt) {
  ASSERT_NO_FATAL_FAILURE(simulation({{"a", true}}, 1));
  // The first point line ends after ITYPE and has no species value at all; the second has 7.0
  // there, but CSS 6.0 is the one that counts. The flags string puts its first T in column 1 of
  // the two-character field instead of column 2.
  pointFile({"         1         2         3 5.0000000        -1", "         1         1         1 6.0000000        -1 7.0"},
            "T F F F F F ");
  ASSERT_EQ(mtImportSourceSink(path("in.ssm")), 1) << ::testing::PrintToString(texts());
  EXPECT_TRUE(texts().empty()) << ::testing::PrintToString(texts());
  ASSERT_EQ(sources(0).size(), 2u);
  EXPECT_EQ(sources(0)[0].values, std::vector<double>{5.0});
  EXPECT_EQ(sources(0)[1].values, std::vector<double>{6.0});
  EXPECT_TRUE(mtSimulation().sourceSink->useWells) << "a letter in the first column of its field";
}

TEST_F(SourceSinkFileTest, AnOldRt3dFileGivesTheImmobileSpeciesZeros) {
  mtSimulation().flavour = kRt3d;
  ASSERT_NO_FATAL_FAILURE(simulation({{"m", true}, {"i", false}}, 2, true));
  // The file has one recharge array per period and one value on the point line, although two
  // species are defined. The second period has an array but no points.
  write("in.ssm",
        " F F T F F F\n        10\n         1\n         0 3.0000000\n         1\n"
        "         1         2         3 2.0000000        -1 2.0000000\n"
        "         1\n         0 4.0000000\n         0\n");
  // Each question follows the array reader's report, which takes an answer of its own.
  for (int n = 0; n < 4; ++n) ui.queueAnswer(IDOK);
  // Four answers are queued because each of the two periods shows a report and then a question: 2
  // x 2 = 4.
  ASSERT_EQ(mtImportSourceSink(path("in.ssm")), 1) << ::testing::PrintToString(texts());
  const std::vector<std::string> t = texts();
  EXPECT_EQ(std::count(t.begin(), t.end(), "Reading an old RT3D Source Sink File?"), 2) << "asked in every period";
  EXPECT_EQ(std::count(t.begin(), t.end(), "Reading an old RT3D Source Sink file?"), 0)
      << "the point line's question waits on the flag the arrays set";
  ASSERT_EQ(sources(0).size(), 1u);
  EXPECT_EQ(sources(0)[0].values, (std::vector<double>{2.0, 0.0}));
  for (int p = 0; p < 2; ++p) {
    const std::vector<EArrayControl>& arrays = mfModelData()->Period(p)->rechargeConcentration;
    ASSERT_EQ(arrays.size(), 2u);
    // The starting values differ from every expected one, so a GetValue that left them untouched
    // would fail the checks; the immobile species expects 0.0 and therefore starts at -1.0.
    double mobile = 0.0, immobile = -1.0;
    arrays[0].GetValue(0, 0, mobile);
    arrays[1].GetValue(0, 0, immobile);
    EXPECT_EQ(mobile, p == 0 ? 3.0 : 4.0);
    EXPECT_EQ(immobile, 0.0);
  }
}

TEST_F(SourceSinkFileTest, GridMismatchesAndBadCountsDropEverySourceSinkDatum) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {" F F F F F F\n        10\n         1\n         0         1         1 1.0000000        -1 1.0000000\n",
       "This source sink mixing package does not correspond to the current grid."},
      {" F F F F F F\n        10\n         1\n         1         3         1 1.0000000        -1 1.0000000\n",
       "This source sink mixing package does not correspond to the current grid."},
      {" F F F F F F\n       -10\n", "Error reading in.ssm at line 2. Failed reading mxss."},
      {" F F F F F F\n        10\n 999999999\n         1         1         1 1.0000000        -1 1.0000000\n",
       "Error reading in.ssm at line 3. Failed reading nss."},
      {" F F F F F F\n", "Error reading in.ssm. Premature end of file. Cannot read line containing mxss."},
  };
  for (const auto& c : cases) {
    ASSERT_NO_FATAL_FAILURE(simulation({{"a", true}}, 1));
    // A source is put in place before the import, so the final count of 0 shows that a failed
    // import also removes data that was there before it.
    mtSetCellPointSource(0, 1, 1, 1, 1, {{1.0}}, kPointSourceWell);
    write("in.ssm", c.text);
    EXPECT_EQ(mtImportSourceSink(path("in.ssm")), 0) << c.text;
    EXPECT_EQ(texts().back(), c.message);
    EXPECT_FALSE(mtSimulation().sourceSink);
    EXPECT_EQ(mfModelData()->GetNumMt3dSources(), 0) << c.text;
    TearDown();
    SetUp();
  }
}

TEST_F(SourceSinkFileTest, ThirtySpeciesOnOnePointLineRoundTrip) {
  std::vector<EMtSpecies> species(30);
  for (int s = 0; s < 30; ++s) species[static_cast<std::size_t>(s)].name = "s" + std::to_string(s);
  // The helper takes a fixed list, so it runs without species and the thirty generated ones are
  // assigned once the source/sink record exists.
  ASSERT_NO_FATAL_FAILURE(simulation({}, 1));
  mtSpecies() = species;
  std::vector<std::vector<double>> values;
  for (int s = 0; s < 30; ++s) values.push_back({s + 0.5});
  mtSetCellPointSource(0, 2, 3, 1, 30, values, kPointSourceSpecifiedConc);
  ASSERT_EQ(mtExportSourceSink(path("a.ssm")), 1);
  // Five leading fields of ten characters and thirty species values of ten: 50 + 300 = 350
  // characters, with no wrapping onto a second line.
  EXPECT_EQ(lines(path("a.ssm"))[3].size(), 50u + 10u * 30u);
  // The sources are freed first, so the thirty values checked below must have been read from the
  // file.
  mfModelData()->FreeMt3dPointSources();
  ASSERT_EQ(mtImportSourceSink(path("a.ssm")), 1) << ::testing::PrintToString(texts());
  ASSERT_EQ(sources(0).size(), 1u);
  ASSERT_EQ(sources(0)[0].values.size(), 30u);
  EXPECT_EQ(sources(0)[0].values[29], 29.5);
  EXPECT_TRUE(texts().empty());
}

TEST_F(SourceSinkFileTest, TheSuperFileCarriesTheMixingAndReactionFilesBothWays) {
  for (int flavour : {kMt3dms, kRt3d}) {
    mtSimulation().flavour = flavour;
    ASSERT_NO_FATAL_FAILURE(simulation({{"a", true}}, 1));
    mtResetStartingConcentrations();
    mtSetCellPointSource(0, 2, 1, 1, 1, {{8.0}}, kPointSourceSpecifiedConc);
    mtSimulation().packages[mtpkg::rct] = true;
    // Each flavour keeps its reaction data in a record of its own, so both the setup and the
    // checks after reading have to branch.
    if (flavour == kRt3d) {
      ASSERT_EQ(mtrtInitializeChemical(), 1);
      mtSimulation().rt3dReaction->sorptionType = 1;
    } else {
      ASSERT_EQ(mtInitializeMt3dmsChemical(), 1);
      mtSimulation().mt3dmsReaction->sorptionType = 1;
    }
    ASSERT_TRUE(mtWriteModel(4, -1, 0, path("model").c_str()));
    const std::string superFile = path(flavour == kRt3d ? "model.rts" : "model.mts");
    const std::vector<std::string> cards = lines(superFile);
    EXPECT_NE(std::find(cards.begin(), cards.end(), "SSM \"model.ssm\""), cards.end()) << flavour;
    EXPECT_NE(std::find(cards.begin(), cards.end(), "RCT \"model.rct\""), cards.end()) << flavour;
    mtDeleteSimulation();
    // Messages from the write are discarded, so the empty list expected below speaks for the read
    // alone.
    ui.messages.clear();
    ASSERT_EQ(mtReadSuperFile(superFile), 1) << flavour;
    EXPECT_TRUE(texts().empty()) << ::testing::PrintToString(texts());
    ASSERT_TRUE(mtSimulation().sourceSink);
    // A record made by the initializer alone would not do: isNew must be off, which shows that the
    // mixing file was read into it.
    EXPECT_FALSE(mtSimulation().sourceSink->isNew);
    ASSERT_EQ(sources(0).size(), 1u);
    EXPECT_EQ(sources(0)[0].values, std::vector<double>{8.0});
    if (flavour == kRt3d) {
      ASSERT_TRUE(mtSimulation().rt3dReaction);
      EXPECT_EQ(mtSimulation().rt3dReaction->sorptionType, 1);
      EXPECT_FALSE(mtSimulation().rt3dReaction->isDefault);
    } else {
      ASSERT_TRUE(mtSimulation().mt3dmsReaction);
      EXPECT_EQ(mtSimulation().mt3dmsReaction->sorptionType, 1);
      EXPECT_FALSE(mtSimulation().mt3dmsReaction->isDefault);
    }
    TearDown();
    SetUp();
  }
}

}  // namespace
