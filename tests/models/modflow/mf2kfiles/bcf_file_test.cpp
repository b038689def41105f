// The BCF6 file: the Ltype line breaks, the layer codes, which arrays each layer writes, the
// anisotropy item and the wet/dry values of inactive cells.
#include <gtest/gtest.h>

#include <sstream>

#include "Mf2kFileFixture.h"
#include "models/modflow/mf2kfiles/BcfFile.h"

namespace {

class Mf2kBcfFile : public Mf2kFileFixture {
 protected:
  static mfbcfrec record(int layers, int type = 0) {
    mfbcfrec rec;
    mfInitializeBCFLayer(rec.layers, layers);
    for (auto& layer : rec.layers) layer.layerType = type;
    return rec;
  }
  // The record is passed by non-const reference because the export may change it: wet/dry values
  // of inactive cells are zeroed in the record itself.
  std::string exportText(mfbcfrec& rec, const mfbcfexport& sim) {
    EXPECT_TRUE(mfExportBCF(path("model"), rec, sim));
    return read("model.bc6");
  }
  // Trailing blanks stay in the lines, so expected array rows must end with one; a newline at the
  // end of the text adds no empty entry.
  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  mfbcfexport sim = [] {
    mfbcfexport s;
    s.rows = 2;
    s.columns = 3;
    return s;
  }();
};

TEST_F(Mf2kBcfFile, LayerTypesBreakAfterEveryFortyValues) {
  for (const auto& [layers, typeLines] : {std::pair{40, 1}, {41, 2}, {3, 1}}) {
    mfbcfrec rec = record(layers);
    const std::vector<std::string> text = lines(exportText(rec, sim));
    // The 41-layer case reads up to index 3, so a shorter file must stop the test here.
    ASSERT_GT(text.size(), 3u);
    // With averaging 0 a code is a blank and one digit, so 40 layers fill 80 characters and layer
    // 41 moves to a line of its own.
    EXPECT_EQ(text[1].size(), static_cast<std::size_t>(2 * std::min(layers, 40))) << layers;
    if (typeLines == 2) {
      EXPECT_EQ(text[2], " 0");
    }
    EXPECT_EQ(text[1 + typeLines], "CONSTANT 1.0") << layers;
  }
}

TEST_F(Mf2kBcfFile, HeaderAndLayerCodes) {
  mfbcfrec rec = record(2);
  rec.layers[0].layerType = 3;
  rec.layers[0].averaging = 1;
  sim.saveCellByCell = true;
  const std::vector<std::string> text = lines(exportText(rec, sim));
  EXPECT_EQ(text[0], "40 -888.0 0 1.0 1 0");
  // A code is averaging x 10 + type after a blank: 1 and 3 give " 13", 0 and 0 give " 0".
  EXPECT_EQ(text[1], " 13 0");
}

// Per case: layer types, transient, wetting; the array record constants that must appear in order.
TEST_F(Mf2kBcfFile, ArraysWrittenPerLayer) {
  struct Case {
    std::vector<int> types;
    bool transient, wetting;
    std::vector<std::string> arrays;
  };
  // The expected order within a layer is 12 (transient only), 13 for types 0 and 2 or 14 for types
  // 1 and 3, 16 except in the bottom layer, 17 (transient, types 2 and 3), then 19 (wetting, types
  // 1 and 3).
  const Case cases[] = {
      {{0}, false, false, {"CONSTANT 13.0"}},
      {{1, 0}, false, false, {"CONSTANT 14.0", "CONSTANT 16.0", "CONSTANT 13.0"}},
      {{3, 2}, false, true, {"CONSTANT 14.0", "CONSTANT 16.0", "CONSTANT 19.0", "CONSTANT 13.0"}},
      {{3, 2}, true, false,
       {"CONSTANT 12.0", "CONSTANT 14.0", "CONSTANT 16.0", "CONSTANT 17.0", "CONSTANT 12.0", "CONSTANT 13.0", "CONSTANT 17.0"}},
      {{0, 1}, true, false, {"CONSTANT 12.0", "CONSTANT 13.0", "CONSTANT 16.0", "CONSTANT 12.0", "CONSTANT 14.0"}},
  };
  for (const Case& c : cases) {
    mfbcfrec rec = record(static_cast<int>(c.types.size()));
    for (std::size_t k = 0; k < c.types.size(); ++k) {
      rec.layers[k].layerType = c.types[k];
      // Every array gets a value first, so one written by mistake shows up as an extra line.
      for (int a = 0; a < kBcfNumLayerArrays; ++a) rec.layers[k].arrays[a].value = 12 + a;
      rec.layers[k].arrays[kBcfTransmissivity].value = 13;
      rec.layers[k].arrays[kBcfHydraulicConductivity].value = 14;
      rec.layers[k].arrays[kBcfVerticalLeakance].value = 16;
      rec.layers[k].arrays[kBcfSecondaryStorage].value = 17;
      rec.layers[k].arrays[kBcfWetDry].value = 19;
    }
    rec.wettingAllowed = c.wetting;
    sim.transient = c.transient;
    const std::vector<std::string> text = lines(exportText(rec, sim));
    const std::vector<std::string> arrays(text.begin() + 3, text.end());
    EXPECT_EQ(arrays, c.arrays) << c.types.size() << c.transient << c.wetting;
  }
}

TEST_F(Mf2kBcfFile, AnisotropyConstantOrInternal) {
  mfbcfrec rec = record(12);
  EXPECT_EQ(lines(exportText(rec, sim))[2], "CONSTANT 1.0");
  // One differing layer turns the constant into a list of all twelve values, ten to a line, so the
  // twelfth layer's 2.5 is second on the next line.
  rec.layers[11].anisotropy = 2.5;
  const std::vector<std::string> text = lines(exportText(rec, sim));
  EXPECT_EQ(text[2], "INTERNAL 1.0 (free) -1");
  EXPECT_EQ(text[3], "1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 ");
  EXPECT_EQ(text[4], "1.0 2.5 ");
}

TEST_F(Mf2kBcfFile, InactiveCellsWriteWetDryZero) {
  mfbcfrec rec = record(1, 1);
  rec.wettingAllowed = true;
  rec.layers[0].arrays[kBcfWetDry].value = 0.5;
  sim.ibound = {{{1, 0, 1}, {1, 1, -1}}};
  const std::string text = exportText(rec, sim);
  EXPECT_NE(text.find("INTERNAL 1.0 (free) -1\n0.5 0.0 0.5 \n0.5 0.5 0.5 \n"), std::string::npos) << text;
  // `values` is indexed column first: [1][0] is the inactive cell in row 1, column 2. The -1 cell
  // counts as active and keeps 0.5.
  EXPECT_EQ(rec.layers[0].arrays[kBcfWetDry].values[1][0], 0.0);
}

// The arrays the model holds go to the file in place of the record's, with their multipliers; an
// inactive cell's wet/dry value is 0.0 there too.
TEST_F(Mf2kBcfFile, ArraysTheModelHoldsAreWrittenWithTheirMultipliers) {
  mfbcfrec rec = record(1, 1);
  rec.wettingAllowed = true;
  sim.ibound = {{{1, 0, 1}, {1, 1, -1}}};
  sim.arrays[kBcfHydraulicConductivity] = {{{1.0, 2.0, 3.0}, {4.0, 5.0, 6.0}}};
  // The multiplier goes into the record's header, and the values below it stay unscaled.
  sim.multipliers[kBcfHydraulicConductivity] = {2.0};
  sim.arrays[kBcfWetDry] = {{{0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}}};
  sim.multipliers[kBcfWetDry] = {1.0};
  const std::string text = exportText(rec, sim);
  EXPECT_NE(text.find("INTERNAL 2.0 (free) -1\n1.0 2.0 3.0 \n4.0 5.0 6.0 \n"), std::string::npos) << text;
  EXPECT_NE(text.find("INTERNAL 1.0 (free) -1\n0.5 0.0 0.5 \n0.5 0.5 0.5 \n"), std::string::npos) << text;
}

TEST_F(Mf2kBcfFile, UnopenableFileFails) {
  mfbcfrec rec = record(1);
  // The folder in this path isn't there, so the file can't be created and the export must return
  // false.
  EXPECT_FALSE(mfExportBCF(path("missing/model"), rec, sim));
}

}  // namespace
