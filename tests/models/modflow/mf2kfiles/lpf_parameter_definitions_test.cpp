// LPF parameter definitions: clusters from active keyed cells and the catch-all flags they leave.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/mf2kfiles/LpfParameterDefinitions.h"
#include "models/modflow/mf2kfiles/ParameterArrays.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowFixture.h"

namespace {

// Drives the LPF parameter writer on a small grid and checks the text it writes, its return value
// and the flags it leaves. SetUp builds a fresh simulation and fills the key arrays; a test then
// plants negative keys and hands write() parameters carrying them. write() passes pointers to
// those same arrays, so keys must be set before the call, and what one call left in the arrays is
// still there for the next.
class LpfDefinitionsTest : public ModflowFixture {
 protected:
  static constexpr int kRows = 2, kColumns = 2;
  // A 2 x 2 x 3 model; every key array starts at 1.0.
  void SetUp() override {
    ModflowFixture::SetUp();
    newSimulation(2, 2, 3);
    int rows = 0, columns = 0;
    geGet3DGridDimensions(&rows, &columns, &layers);
    ASSERT_EQ(rows, kRows);
    ASSERT_EQ(columns, kColumns);
    // The filler 1.0 equals no key used by a parameter here, since those are all negative, so a
    // cell belongs to a parameter only after a test plants its key.
    for (auto& a : arrays) a.assign(layers, mfRealLayer(kRows, std::vector<double>(kColumns, 1.0)));
  }
  struct Written {
    std::string text;
    int count = 0;
    mflpfcatchallflags flags;
  };
  Written write(const mfparameterlist& list) {
    Written w;
    // The flags start zeroed with one entry per layer, so a 1 seen afterwards was set by the
    // writer.
    w.flags.assign(static_cast<size_t>(layers), {});
    // The third and fourth pointers share arrays[2], so a key planted there would be seen through
    // both vertical entries.
    const mflpfkeyarrays keys{&arrays[0], &arrays[1], &arrays[2], &arrays[2], &arrays[3], &arrays[4]};
    std::FILE* f = std::tmpfile();
    w.count = mfWriteLpfParameterDefinitions(list, f, w.flags, keys, kRows, kColumns, layers, zoneMult);
    std::rewind(f);
    char buffer[4096];
    w.text.assign(buffer, std::fread(buffer, 1, sizeof buffer, f));
    std::fclose(f);
    return w;
  }
  static std::vector<int> flagsOf(const Written& w, int flag) {
    std::vector<int> out;
    for (const auto& layer : w.flags) out.push_back(layer[flag]);
    return out;
  }
  int layers = 0;
  mfparameterarrays* zoneMult = nullptr;
  std::vector<mfRealLayer> arrays[5];  // HK, HANI, vertical, SS, SY
};

TEST_F(LpfDefinitionsTest, AnHkKeyOnTheFirstCellOfLayerTwoFlagsTheCatchAllInEveryLayer) {
  // Indices run array, layer, row, column from zero, so this is the HK key of layer 2, row 1,
  // column 1.
  arrays[0][1][0][0] = -10.0;
  const Written w = write({EMf2kParam("HK_10", kParamHK, -10, 4.0)});
  EXPECT_EQ(w.text, "HK_10 HK 4.0 1\n2 KHLAY2 KHLAY2 -10\n");
  EXPECT_EQ(w.count, 1);
  EXPECT_EQ(flagsOf(w, kLpfFlagHK), (std::vector<int>{1, 1, 1}));

  // The same layout as HANI scans the whole layer: the other cells of layer 2 flag it too.
  arrays[1][1][0][0] = -10.0;
  const Written hani = write({EMf2kParam("HANI_10", kParamHANI, -10, 4.0)});
  EXPECT_EQ(hani.text, "HANI_10 HANI 4.0 1\n2 HANILAY2 HANILAY2 -10\n");
  EXPECT_EQ(flagsOf(hani, kLpfFlagHANI), (std::vector<int>{1, 1, 1}));
  // With all four cells of layer 2 keyed, no cell there is left for the catch-all and its flag
  // drops to 0, while layers 1 and 3 still hold 1.0 and stay at 1.
  arrays[1][1].assign(kRows, std::vector<double>(kColumns, -10.0));
  EXPECT_EQ(flagsOf(write({EMf2kParam("HANI_10", kParamHANI, -10, 4.0)}), kLpfFlagHANI), (std::vector<int>{1, 0, 1}));
}

TEST_F(LpfDefinitionsTest, AKeyFoundNowhereClearsEveryFlagOfItsType) {
  arrays[3][0][0][0] = -3.0;
  // SS_4 matches no cell: it adds no record, so the count stays 1, yet it zeroes the SS flags of
  // all three layers, layer 1 included, where SS_3 was written.
  const Written w = write({EMf2kParam("SS_3", kParamSS, -3, 1.0), EMf2kParam("SS_4", kParamSS, -4, 1.0)});
  EXPECT_EQ(w.text, "SS_3 SS 1.0 1\n1 SSLAY1 SSLAY1 -3\n");
  EXPECT_EQ(w.count, 1);
  EXPECT_EQ(flagsOf(w, kLpfFlagSS), (std::vector<int>{0, 0, 0}));
}

TEST_F(LpfDefinitionsTest, KeysOnlyInInactiveCellsOrConfinedSyLayersWriteNothing) {
  arrays[0][0][1][1] = -6.0;
  // The cell lookup counts from 1, so (2, 2, 1) is the cell keyed above as [0][1][1]; with ibound
  // 0 the only HK_6 key no longer counts.
  mfCellRecord(geGet3DCell(2, 2, 1))->ibound = 0;
  // With laytyp 0 in every layer the SY keys are passed over, although they fill the whole array.
  for (auto& layer : mfBcfRecord()->layers) layer.laytyp = 0;
  for (auto& layer : arrays[4]) layer.assign(kRows, std::vector<double>(kColumns, -8.0));
  const Written w = write({EMf2kParam("HK_6", kParamHK, -6, 1.0), EMf2kParam("SY_8", kParamSY, -8, 0.1)});
  EXPECT_EQ(w.text, "");
  EXPECT_EQ(w.count, 0);
  EXPECT_EQ(flagsOf(w, kLpfFlagSY), (std::vector<int>{0, 0, 0}));
}

TEST_F(LpfDefinitionsTest, PilotPointsWithoutAScatterSetEndTheWritingWithTheMessage) {
  arrays[0][0][0][0] = -2.0;
  arrays[0][0][0][1] = -1.0;
  EMf2kParam pilot("HK_1", kParamHK, -1, 1.0);
  pilot.usesPilotPoints = true;
  // The pilot-point parameter goes first, so the empty text also shows that HK_2, which has a
  // valid key of its own, is not written after the failure.
  const Written w = write({pilot, EMf2kParam("HK_2", kParamHK, -2, 1.0)});
  EXPECT_EQ(w.count, -1);
  EXPECT_EQ(w.text, "");  // nor the later record
  EXPECT_TRUE(asked("Error in pilot point options. Aborting."));
}

}  // namespace
