// Well and barrier files: names and IFACE through a write and read, the well parameters' definitions
// and their lines per period, the option words of item 2, default names, barrier parameters with and
// without barriers, and barriers outside the grid.
#include "models/modflow/mf2kfiles/Mf2kBcFixture.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/mf2kfiles/HfbFile.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/mf2kfiles/WelFile.h"
#include "models/modflow/simulation/PackageRecords.h"

namespace {

constexpr int kWell = 3;

class WellBarrierFiles : public Mf2kBcFixture {
 protected:
  std::vector<std::string> names() {
    std::vector<std::string> out;
    mfModelData()->GetBcNames(kWell, &out);
    return out;
  }
  std::vector<int> ifaces() {
    std::vector<int> out;
    mfModelData()->GetBcIfaces(kWell, &out);
    return out;
  }
  BcCellSeries rates() {
    std::vector<BcCellSeries> v;
    EXPECT_TRUE(mfModelData()->GetWellValues(&v));
    return v.empty() ? BcCellSeries() : v[0];
  }
  bool readWells(const std::string& text) {
    write("m.wel", text);
    return ReadWelFile(table("WEL", "m.wel"), *mfSimulation());
  }
  // Each barrier as "layer row1 col1 row2 col2 hydchr".
  std::vector<std::string> barriers() {
    std::vector<std::string> out;
    const mfhfbrec* data = mfBarrierData().get();
    for (const mfhfblayerrec* l = data ? data->layers.get() : nullptr; l; l = l->next.get())
      for (const mfbarrierrec* b = l->first.get(); b; b = b->next.get())
        out.push_back(std::to_string(b->cell1->k()) + " " + std::to_string(b->cell1->i()) + " " +
                      std::to_string(b->cell1->j()) + " " + std::to_string(b->cell2->i()) + " " +
                      std::to_string(b->cell2->j()) + " " + mfFormatReal(b->hydraulicCharacteristic));
    return out;
  }
  void addBarrier(int layer, int row1, int column1, int row2, int column2, double hydchr) {
    mfAddNewBarrier(mfCellAt(layer, row1, column1), mfCellAt(layer, row2, column2), hydchr, nullptr);
  }
};

TEST_F(WellBarrierFiles, AWrittenWellFileReadsBackWithItsNamesIfaceAndParameterKeys) {
  simulation(3, 2, 1, 2);
  mfSimulation()->parameters = {{"WELL_4", kParamWELL, -4, -250.0}};
  const std::vector<int> ids = {cell(1, 1, 1), cell(1, 2, 3), cell(1, 2, 2)};
  const BcCellSeries q = {{-100.0, -110.0}, {-4.0, -4.0}, {12.5, 0.0}};
  ASSERT_TRUE(mfModelData()->AddBcCells(kWell, ids, {"", "", ""}, {"supply 1", "p,2", "w3"}, {1.0, 1.0, 1.0},
                                        {0, 2, 5}, &q));
  ASSERT_TRUE(WriteWelFile(*mfSimulation(), base()));
  const std::string text = read("model.wel");
  // The well holds the key in both periods: its one line serves every period that names the
  // parameter, which MODFLOW-2000 applies whole in each.
  EXPECT_NE(text.find("PARAMETER 1 1      \n3 40 AUX IFACE NAME\nWELL_4 Q -250.0 1\n1 2 3 1.0 2 \"p,2\"\n"
                      "2 1\n1 1 1 -100.0 0 \"supply 1\"\n1 2 2 12.5 5 \"w3\"\nWELL_4\n"
                      "2 1\n1 1 1 -110.0 0 \"supply 1\"\n1 2 2 0.0 5 \"w3\"\nWELL_4\n"),
            std::string::npos)
      << text;

  emptyAgain(3, 2, 1, 2);
  ASSERT_TRUE(ReadWelFile(table("WEL", "model.wel"), *mfSimulation()));
  // The parameter's well follows each period's own wells and holds the key in both.
  EXPECT_EQ(names(), (std::vector<std::string>{"supply 1", "w3", "p,2"}));
  EXPECT_EQ(ifaces(), (std::vector<int>{0, 5, 2}));
  const BcCellSeries back = rates();
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[0], (std::vector<double>{-100.0, -110.0}));
  EXPECT_EQ(back[2], (std::vector<double>{-4.0, -4.0}));
  ASSERT_EQ(mfSimulation()->parameters.size(), 1u);
  EXPECT_EQ(mfSimulation()->parameters.front().startValue, -250.0);
}

// The key on two wells in period 1 and on one in period 2: period 2's instance is filled up to NLST
// with its first well of Qfact 0, MXACTW holds period 2's own well besides the parameter's two, and
// the file reads back as the wells it was written from.
TEST_F(WellBarrierFiles, AKeyOnFewerWellsInALaterPeriodFillsItsInstanceAndReadsBackAsItWas) {
  simulation(3, 2, 1, 2);
  mfSimulation()->parameters = {{"WELL_4", kParamWELL, -4, -250.0}};
  const std::vector<int> ids = {cell(1, 1, 1), cell(1, 2, 3)};
  const BcCellSeries q = {{-4.0, -4.0}, {-4.0, -7.0}};
  ASSERT_TRUE(mfModelData()->AddBcCells(kWell, ids, {"", ""}, {"a", "b"}, {1.0, 1.0}, {0, 2}, &q));
  ASSERT_TRUE(WriteWelFile(*mfSimulation(), base()));
  const std::string text = read("model.wel");
  EXPECT_NE(text.find("PARAMETER 1 4      \n3 40 AUX IFACE NAME\nWELL_4 Q -250.0 2 INSTANCES 2\n"
                      "SP1\n1 1 1 1.0 0 \"a\"\n1 2 3 1.0 2 \"b\"\nSP2\n1 1 1 1.0 0 \"a\"\n1 1 1 0.0 0 \"a\"\n"
                      "0 1\nWELL_4 SP1\n1 1\n1 2 3 -7.0 2 \"b\"\nWELL_4 SP2\n"),
            std::string::npos)
      << text;

  emptyAgain(3, 2, 1, 2);
  ASSERT_TRUE(ReadWelFile(table("WEL", "model.wel"), *mfSimulation()));
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(ifaces(), (std::vector<int>{0, 2}));
  EXPECT_EQ(rates(), q);
}

TEST_F(WellBarrierFiles, WellParameterDefinitionsCountTheirLinesPerPeriod) {
  simulation(3, 2, 1, 2);
  mfSimulation()->parameters = {
      {"RIV_9", kParamRIV, -4, 1.0}, {"WELL_4", kParamWELL, -4, -250.0}, {"WELL_5", kParamWELL, -5, -30.0}};
  const std::vector<int> ids = {cell(1, 1, 1), cell(1, 2, 3), cell(1, 2, 2)};
  const BcCellSeries q = {{-100.0, -5.0}, {-4.0, -4.0}, {12.5, -5.0}};
  ASSERT_TRUE(mfModelData()->AddBcCells(kWell, ids, {"", "", ""}, {"a", "b", "c"}, {1.0, 1.0, 1.0}, {0, 2, 5}, &q));
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
  ASSERT_TRUE(file);
  std::vector<int> linesPerPeriod(2, 0);
  // The river parameter holds the same key and is passed over; WELL_5 stands in period 2 only.
  EXPECT_EQ(EMf2kParam::WriteWelLines(mfSimulation()->parameters, file.get(), linesPerPeriod), 3);
  EXPECT_EQ(linesPerPeriod, (std::vector<int>{1, 3}));
  std::rewind(file.get());
  std::string text(256, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), file.get()));
  EXPECT_EQ(text, "WELL_4 Q -250.0 1\n1 2 3 1.0 2 \"b\"\nWELL_5 Q -30.0 2\n1 1 1 1.0 0 \"a\"\n1 2 2 1.0 5 \"c\"\n");
  const auto used = [](const EMf2kParam& p) { return p.used; };
  EXPECT_EQ(std::count_if(mfSimulation()->parameters.begin(), mfSimulation()->parameters.end(), used), 2);
}

TEST_F(WellBarrierFiles, OptionWordsDecideTheIfaceAndNameColumns) {
  const struct {
    const char* name;
    const char* item2;
    const char* lines;
    std::vector<std::string> names;
    std::vector<int> ifaces;
  } cases[] = {
      {"no option words", "3 40", "1 1 1 -1.0 4 \"a\"\n1 1 2 -2.0\n1 2 1 -3.0\n", {"w1", "w2", "w3"}, {0, 0, 0}},
      {"AUX NAME", "3 40 AUX NAME", "1 1 1 -1.0 4 a\n1 1 2 -2.0\n1 2 1 -3.0\n", {"w1", "w2", "w3"}, {0, 0, 0}},
      {"both", "3 40 AUX IFACE NAME", "1 1 1 -1.0 4 a\n1 1 2 -2.0 3 \"b b\"\n1 2 1 -3.0 1 c\"d\n",
       {"a", "b b", "c d"}, {4, 3, 1}},
      {"names end early", "3 40 aux iface name", "1 1 1 -1.0 4 a\n1 1 2 -2.0 3\n1 2 1 -3.0 1 c\n",
       {"a", "w1", "w2"}, {4, 3, 1}},
  };
  for (const auto& c : cases) {
    simulation(3, 2, 1, 1);
    ASSERT_TRUE(readWells(std::string(c.item2) + "\n3 0\n" + c.lines)) << c.name;
    EXPECT_EQ(names(), c.names) << c.name;
    EXPECT_EQ(ifaces(), c.ifaces) << c.name;
    EXPECT_EQ(mfPackages().basic->iunit[mfIunitSlots().wel1], 1) << c.name;
    dropSimulation();
  }
}

TEST_F(WellBarrierFiles, WellReadsThatFail) {
  const char* const cases[] = {
      "PARAMETER 1 1\n1 40 AUX IFACE NAME\nWELL_1 RATE -5.0 1\n1 1 1 1.0 0 a\n0 1\nWELL_1\n",
      "PARAMETER 1 1\n1 40 AUX IFACE NAME\nWELL_1 Q -5.0 1\n1 1 1 1.0 0\n0 1\nWELL_1\n",
      "1 40\n1 0\n2 1 1 -5.0\n",
      "1 40\n2 0\n1 1 1 -5.0\n",
  };
  for (const char* text : cases) {
    simulation(3, 2, 1, 1);
    EXPECT_FALSE(readWells(text)) << text;
    dropSimulation();
  }
}

TEST_F(WellBarrierFiles, BarrierParametersAndOtherBarriersReadBackWithTheirKeysAndValues) {
  simulation(3, 3, 2, 1);
  ASSERT_TRUE(mfInitializeBarrier());
  addBarrier(1, 1, 1, 1, 2, -3.0);
  addBarrier(2, 2, 2, 3, 2, 0.004);
  addBarrier(2, 1, 3, 2, 3, -3.0);
  // HFB_5 holds no barrier: MODFLOW-2000 refuses a definition without cells, so it is left out.
  mfSimulation()->parameters = {
      {"HFB_5", kParamHFB, -5, 0.02}, {"HFB_3", kParamHFB, -3, 0.01}, {"HK_1", kParamHK, -1, 1.0}};
  ASSERT_TRUE(WriteHfbFile(*mfSimulation(), base()));
  EXPECT_EQ(read("model.hfb"), "# Generated by KVX HFB file\n1 2 1\nHFB_3 HFB 0.01 2\n1 1 1 1 2 1.000000\n"
                               "2 1 3 2 3 1.000000\n2 2 2 3 2 0.004\n1\nHFB_3\n");

  emptyAgain(3, 3, 2, 1);
  ASSERT_TRUE(ReadHfbFile(table("HFB6", "model.hfb"), *mfSimulation()));
  EXPECT_EQ(barriers(), (std::vector<std::string>{"1 1 1 1 2 -3.0", "2 1 3 2 3 -3.0", "2 2 2 3 2 0.004"}));
  EXPECT_EQ(mfBarrierData()->numBarriers, 3);
  EXPECT_EQ(mfPackages().basic->iunit[mfIunitSlots().hfb1], 18);
  ASSERT_EQ(mfSimulation()->parameters.size(), 1u);
  EXPECT_EQ(mfSimulation()->parameters.front().key, -3);
}

// MODFLOW-2000 gives a parameter's barrier Parval x Factor. The store keeps no factor, so only a
// barrier of factor 1 can stand for the parameter by its key; any other keeps its own value.
TEST_F(WellBarrierFiles, ABarrierOfAnotherFactorKeepsTheValueItsParameterGivesIt) {
  simulation(3, 3, 1, 1);
  write("f.hfb", "1 3 0\nHFB_1 HFB 0.2 3\n1 1 1 1 2 1.0\n1 2 1 2 2 0.5\n1 3 1 3 2 2\n1\nHFB_1\n");
  ASSERT_TRUE(ReadHfbFile(table("HFB6", "f.hfb"), *mfSimulation()));
  ASSERT_EQ(mfSimulation()->parameters.size(), 1u);
  const std::string key = mfFormatReal(mfSimulation()->parameters.front().key);
  EXPECT_EQ(barriers(), (std::vector<std::string>{"1 1 1 1 2 " + key, "1 2 1 2 2 0.1", "1 3 1 3 2 0.4"}));
}

TEST_F(WellBarrierFiles, ParametersWithoutBarriersAndEmptyBarrierFiles) {
  simulation(3, 3, 1, 1);
  // Without barrier data there is no file to write, and that is no failure.
  ASSERT_TRUE(WriteHfbFile(*mfSimulation(), base()));
  EXPECT_FALSE(std::filesystem::exists(path("model.hfb")));
  ASSERT_TRUE(mfInitializeBarrier());
  addBarrier(1, 1, 1, 1, 2, 0.5);
  mfSimulation()->parameters = {{"HFB_3", kParamHFB, -3, 0.01}};
  ASSERT_TRUE(WriteHfbFile(*mfSimulation(), base()));
  EXPECT_EQ(read("model.hfb"), "# Generated by KVX HFB file\n0 0 1\n1 1 1 1 2 0.5\n0\n");

  emptyAgain(3, 3, 1, 1);
  write("empty.hfb", "0 0 0\n0\n");
  ASSERT_TRUE(ReadHfbFile(table("HFB6", "empty.hfb"), *mfSimulation()));
  EXPECT_TRUE(barriers().empty());
  EXPECT_EQ(mfPackages().basic->iunit[mfIunitSlots().hfb1], 18);
}

// Name files list the barrier package as HFB6 or HFB, in any letter case; HFB6 is read first.
TEST_F(WellBarrierFiles, TheBarrierFileIsFoundUnderEitherFileType) {
  const struct {
    std::vector<std::pair<const char*, const char*>> entries;  // file type, file name
    const char* expected;
  } cases[] = {
      {{{"HFB6", "a.hfb"}}, "1 1 1 1 2 0.5"},
      {{{"HFB", "a.hfb"}}, "1 1 1 1 2 0.5"},
      {{{"hfb", "a.hfb"}}, "1 1 1 1 2 0.5"},
      {{{"HFB", "b.hfb"}, {"HFB6", "a.hfb"}}, "1 1 1 1 2 0.5"},
  };
  for (const auto& c : cases) {
    simulation(3, 3, 1, 1);
    write("a.hfb", "0 0 1\n1 1 1 1 2 0.5\n0\n");
    write("b.hfb", "0 0 1\n1 2 2 2 3 0.25\n0\n");
    mfnamefile names = table(c.entries[0].first, c.entries[0].second);
    for (std::size_t n = 1; n < c.entries.size(); ++n)
      names.entries.push_back(table(c.entries[n].first, c.entries[n].second).entries[0]);
    ASSERT_TRUE(ReadHfbFile(names, *mfSimulation())) << c.entries[0].first;
    EXPECT_EQ(barriers(), std::vector<std::string>{c.expected}) << c.entries[0].first;
    dropSimulation();
  }
}

TEST_F(WellBarrierFiles, BarrierLinesOutsideTheGridFailTheRead) {
  const char* const cases[] = {
      "0 0 1\n1 1 4 2 4 0.5\n",
      "0 0 1\n3 1 1 1 2 0.5\n",
      "0 0 1\n0 1 1 1 2 0.5\n",
      "1 1 0\nHFB_1 HFB 0.1 1\n1 1 1 1 9 1.0\n0\n",
      "1 1 0\nHFB_1 GHB 0.1 1\n1 1 1 1 2 1.0\n0\n",
      "0 0 2\n1 1 1 1 2 0.5\n",
  };
  for (const char* text : cases) {
    simulation(3, 3, 2, 1);
    write("bad.hfb", text);
    EXPECT_FALSE(ReadHfbFile(table("HFB6", "bad.hfb"), *mfSimulation())) << text;
    dropSimulation();
  }
}

}  // namespace
