// The BCF6 importer: options, layer types in both formats, which arrays each layer reads and hands
// over, the files the program's own writer makes, and files that do not read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/mf2kfiles/BcfFile.h"
#include "models/modflow/mf2kfiles/ImportedArrays.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "Mf2kImportFixture.h"

namespace {

constexpr char kFlagged[] = "1.0 1 1.0 SS\n", kAllSteady[] = "1.0 2 1.0 SS\n", kTransient[] = "1.0 2 1.0 TR\n";

std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int n = 0; n < times; ++n) all += text;
  return all;
}

class Bcf6Import : public Mf2kImportFixture {
 protected:
  // A grid of 2 x 2 cells on the layers whose flow package is the BCF6 file m.bc6; the period line
  // makes the simulation flagged steady, steady in every period, or transient.
  void useBcf6(int layers, const std::string& bcf, bool free = true, const std::string& period = kFlagged) {
    files["m.mfn"] = "DIS 11 m.dis\nBAS6 14 m.ba6\nBCF6 15 m.bc6\nPCG 16 m.pcg\nOC 17 m.oc\n";
    std::string beds, bottoms;
    for (int k = 1; k <= layers; ++k) {
      beds += "0 ";
      bottoms += "CONSTANT -" + std::to_string(k) + ".0\n";
    }
    files["m.dis"] = std::to_string(layers) + " 2 2 1 4 2\n" + beds + "\nCONSTANT 1.0\nCONSTANT 1.0\n" +
                     "CONSTANT 0.0\n" + bottoms + period;
    files["m.ba6"] = std::string("#m\n") + (free ? "FREE\n" : "\n") + repeated("CONSTANT 1\n", layers) + "-999.0\n" +
                     repeated("CONSTANT -0.5\n", layers);
    files["m.bc6"] = bcf;
    // Without FREE the solver file, as MODFLOW-2000 reads it, is in fixed columns too.
    if (!free)
      files["m.pcg"] = "        20        30         1\n     0.001     0.001       1.0         2         1         0"
                       "       1.0\n";
  }

  static const mfbcflayerrec& layer(size_t k) { return mfBcfRecord()->layers.at(k); }
  // The cell (1, 1) of layer k in the array of the kind.
  static double cell(int kind, size_t k) {
    std::vector<mfRealLayer> arrays;
    std::vector<double> multipliers;
    mfGetImportedArrays(kind, arrays, multipliers);
    return arrays.at(k)[0][0];
  }
  // The multiplier of layer k that the package writers take with the cells' values.
  static double writtenMultiplier(int kind, size_t k) {
    std::vector<mfRealLayer> arrays;
    std::vector<double> multipliers;
    mfGetImportedArrays(kind, arrays, multipliers);
    return multipliers.at(k);
  }
};

// Flagged steady, wetting off: each layer reads Tran or HY, all but the bottom one Vcont.
std::string steadyArrays(int layers) { return repeated("CONSTANT 1.0\nCONSTANT 1.0\n", layers - 1) + "CONSTANT 1.0\n"; }

}  // namespace

TEST_F(Bcf6Import, LayerTypesAndAveragingInBothFormats) {
  const std::string fortyOne = repeated(" 1", 40) + " 3\n";  // the 41st field is not read
  const struct {
    bool free;
    std::string types;
    std::vector<int> ltypes;  // the expected Ltype of every layer
  } cases[] = {
      {true, "1 1 0\n", {1, 1, 0}},
      {true, "1\n1\n0\n", {1, 1, 0}},
      {true, "  13   0\n 2\n", {13, 0, 2}},
      {false, " 1 1 0\n", {1, 1, 0}},
      {false, " 113 0\n", {1, 13, 0}},
      {false, fortyOne + " 0 0 0 013\n", [] {
         std::vector<int> ltypes(40, 1);
         ltypes.insert(ltypes.end(), {0, 0, 0, 0, 13});
         return ltypes;
       }()},
  };
  for (const auto& c : cases) {
    reset();
    const int layers = static_cast<int>(c.ltypes.size());
    // Ltype 13 is convertible: its HY is read in place of Tran, so every layer reads as many arrays.
    useBcf6(layers, "0 -888.0 0 1.0 1 0\n" + c.types + "CONSTANT 1.0\n" + steadyArrays(layers), c.free);
    ASSERT_EQ(importSet(), "") << c.types;
    ASSERT_EQ(mfBcfRecord()->layers.size(), c.ltypes.size());
    for (size_t k = 0; k < c.ltypes.size(); ++k) {
      EXPECT_EQ(layer(k).layerType, c.ltypes[k] % 10) << c.types << " layer " << k + 1;
      EXPECT_EQ(layer(k).averaging, c.ltypes[k] / 10) << c.types << " layer " << k + 1;
    }
  }
}

TEST_F(Bcf6Import, CellByCellOutputAndTheOptionsOfBothFormats) {
  const struct {
    bool free;
    const char* options;
    int mode, unit;
    float dry;
    double factor;
    int interval;
  } cases[] = {
      {true, "-53 -777.0 0 0.5 2 1", 1, 53, -777.0f, 0.5, 2},
      {true, "0 -1.0 0", 2, 40, -1.0f, 1.0, 1},  // what is missing keeps its value
      {true, "53 x 0 0.5", 0, 53, -888.0f, 1.0, 1},  // and so does all after a value that does not read
      {false, "       -53    -777.0         0       0.5         2         1", 1, 53, -777.0f, 0.5, 2},
      {false, "         0                   0                   7", 2, 40, -888.0f, 1.0, 7},
      {false, "# written by hand\n        -7", 1, 7, -888.0f, 1.0, 1},  // a comment line is passed over
  };
  for (const auto& c : cases) {
    reset();
    useBcf6(3, std::string(c.options) + "\n 1 1 0\nCONSTANT 1.0\n" + steadyArrays(3), c.free);
    ASSERT_EQ(importSet(), "") << c.options;
    const mfbcfrec& bcf = *mfBcfRecord();
    EXPECT_EQ(bcf.cellByCellOption, c.mode) << c.options;
    EXPECT_EQ(bcf.fileUnit, c.unit) << c.options;
    EXPECT_EQ(bcf.dryCellHead, c.dry) << c.options;
    EXPECT_FALSE(bcf.wettingAllowed) << c.options;
    EXPECT_EQ(bcf.wettingFactor, c.factor) << c.options;
    EXPECT_EQ(bcf.wettingInterval, c.interval) << c.options;
  }
}

// Transient, wetting on, layers of type 0, 3 and 1: every array its own value, so that one read too
// many or too few shows.
TEST_F(Bcf6Import, EachLayerReadsItsArraysAndHandsOverZerosForTheRest) {
  useBcf6(3,
          "40 -888.0 1 1.0 1 0\n0 13 1\nINTERNAL 1.0 (FREE) 0\n1.0 2.0 0.5\n"
          "CONSTANT 0.11\nCONSTANT 0.12\nCONSTANT 0.13\n"
          "CONSTANT 0.21\nCONSTANT 0.22\nCONSTANT 0.23\nCONSTANT 0.24\nCONSTANT 0.25\n"
          "CONSTANT 0.31\nINTERNAL 2.0 (FREE) 0\n3.0 4.0\n5.0 6.0\nCONSTANT 0.33\n",
          true, kTransient);
  ASSERT_EQ(importSet(), "");
  const struct {
    int array, kind;
    double values[3];  // layer 1, 2, 3 at cell (1, 1), as read
    double multipliers[3];
  } arrays[] = {
      {kBcfPrimaryStorage, kArrayPrimaryStorage, {0.11, 0.21, 0.31}, {1, 1, 1}},
      {kBcfTransmissivity, kArrayTransmissivity, {0.12, 0, 0}, {1, 0, 0}},
      {kBcfHydraulicConductivity, kArrayHydraulicConductivity, {0, 0.22, 3.0}, {0, 1, 2}},
      {kBcfVerticalLeakance, kArrayLeakance, {0.13, 0.23, 0}, {1, 1, 0}},
      {kBcfSecondaryStorage, kArraySecondaryStorage, {0, 0.24, 0}, {0, 1, 0}},
      {kBcfWetDry, kArrayWetDry, {0, 0.25, 0.33}, {0, 1, 1}},
  };
  for (const auto& a : arrays)
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_DOUBLE_EQ(cell(a.kind, k), a.values[k]) << a.kind << " layer " << k + 1;
      EXPECT_EQ(layer(k).arrays[a.array].value, a.multipliers[k]) << a.kind << " layer " << k + 1;
      EXPECT_EQ(writtenMultiplier(a.kind, k), a.multipliers[k]) << a.kind << " layer " << k + 1;
    }
  EXPECT_EQ(layer(1).anisotropy, 2.0);
  EXPECT_EQ(layer(2).anisotropy, 0.5);
  EXPECT_TRUE(mfBcfRecord()->wettingAllowed);
  EXPECT_EQ(mfBcfRecord()->cellByCellOption, 0);
  EXPECT_FALSE(mfSimulation()->UsesLPF());
  EXPECT_FALSE(mfSimulation()->UsesHUF());
  EXPECT_EQ(mfPackages().basic->iunit[mfIunitSlots().bcf3], 1);
}

// Layers of type 3 and 0 with wetting off: no WETDRY is read or handed over.
TEST_F(Bcf6Import, StorageIsReadWhenTransientAndHandedOverUnlessFlaggedSteady) {
  const struct {
    const char* period;
    const char* arrays;
    double sf1, sf2;  // the multipliers of layer 1's Sf1 and Sf2 records after the import
  } cases[] = {
      {kFlagged, "CONSTANT 0.2\nCONSTANT 0.3\nCONSTANT 0.4\n", 1.0, 1.0},  // not handed over: as they were
      {kAllSteady, "CONSTANT 0.2\nCONSTANT 0.3\nCONSTANT 0.4\n", 0.0, 0.0},
      {kTransient,
       "CONSTANT 0.1\nCONSTANT 0.2\nCONSTANT 0.3\nINTERNAL 0.5 (FREE) 0\n1 1\n1 1\nCONSTANT 0.7\nCONSTANT 0.4\n",
       1.0, 0.5},
  };
  for (const auto& c : cases) {
    reset();
    useBcf6(2, std::string("0 -888.0 0 1.0 1 0\n3 0\nCONSTANT 1.0\n") + c.arrays, true, c.period);
    ASSERT_EQ(importSet(), "") << c.period;
    EXPECT_EQ(layer(0).arrays[kBcfPrimaryStorage].value, c.sf1) << c.period;
    EXPECT_EQ(layer(0).arrays[kBcfSecondaryStorage].value, c.sf2) << c.period;
    EXPECT_EQ(layer(1).arrays[kBcfSecondaryStorage].value, c.period == kFlagged ? 1.0 : 0.0) << "a confined layer";
    EXPECT_EQ(layer(0).arrays[kBcfHydraulicConductivity].value, 1.0) << c.period;
    EXPECT_DOUBLE_EQ(cell(kArrayHydraulicConductivity, 0), 0.2) << c.period;
    EXPECT_DOUBLE_EQ(cell(kArrayTransmissivity, 1), 0.4) << c.period;
    EXPECT_EQ(layer(0).arrays[kBcfWetDry].value, 1.0) << "wetting off hands over no WETDRY";
  }
}

// What the program's own writer makes reads back to the same record and arrays.
TEST_F(Bcf6Import, TheWritersFileReadsBack) {
  mfbcfrec written;
  ASSERT_TRUE(mfInitializeBCFLayer(written.layers, 3));
  written.dryCellHead = -777.0f;
  written.wettingAllowed = true;
  written.wettingFactor = 0.25;
  written.wettingInterval = 3;
  written.wettingEquation = 1;
  const int types[3][2] = {{1, 0}, {3, 2}, {0, 1}};  // layer type, averaging
  for (size_t k = 0; k < 3; ++k) {
    mfbcflayerrec& l = written.layers[k];
    l.layerType = types[k][0];
    l.averaging = types[k][1];
    l.anisotropy = 1.0 + static_cast<double>(k);
    for (int a = 0; a < kBcfNumLayerArrays; ++a) {
      arrayrec& rec = l.arrays[a];
      rec.kind = kArrayUndefined;
      rec.value = 2.0;  // the multiplier of the values, column by column
      rec.values.assign(2, std::vector<double>(2, 0.0));
      for (size_t j = 0; j < 2; ++j)
        for (size_t i = 0; i < 2; ++i) rec.values[j][i] = static_cast<double>(100 * k + 10 * a + 2 * i + j);
    }
  }
  mfbcfexport out;
  out.rows = out.columns = 2;
  out.transient = out.saveCellByCell = true;
  out.ibound.assign(3, mfIntLayer(2, std::vector<int>(2, 1)));
  mfbcfrec copy = written;
  ASSERT_TRUE(mfExportBCF(path("w"), copy, out));
  useBcf6(3, "", true, kTransient);
  files.erase("m.bc6");
  files["m.mfn"] = "DIS 11 m.dis\nBAS6 14 m.ba6\nBCF6 15 w.bc6\nPCG 16 m.pcg\nOC 17 m.oc\n";
  ASSERT_EQ(importSet(), "");
  const mfbcfrec& read = *mfBcfRecord();
  EXPECT_EQ(read.cellByCellOption, 0);
  EXPECT_EQ(read.fileUnit, 40);
  EXPECT_EQ(read.dryCellHead, -777.0f);
  EXPECT_TRUE(read.wettingAllowed);
  EXPECT_EQ(read.wettingFactor, 0.25);
  EXPECT_EQ(read.wettingInterval, 3);
  EXPECT_EQ(read.wettingEquation, 1);
  const struct {
    int array, kind;
  } kinds[] = {{kBcfPrimaryStorage, kArrayPrimaryStorage}, {kBcfTransmissivity, kArrayTransmissivity},
               {kBcfHydraulicConductivity, kArrayHydraulicConductivity}, {kBcfVerticalLeakance, kArrayLeakance},
               {kBcfSecondaryStorage, kArraySecondaryStorage}, {kBcfWetDry, kArrayWetDry}};
  for (size_t k = 0; k < 3; ++k) {
    const mfbcflayerrec& w = written.layers[k];
    EXPECT_EQ(layer(k).layerType, w.layerType) << k;
    EXPECT_EQ(layer(k).averaging, w.averaging) << k;
    EXPECT_EQ(layer(k).anisotropy, w.anisotropy) << k;
    const bool conductivity = w.layerType % 2 == 1, convertible = w.layerType >= 2;
    for (const auto& [array, kind] : kinds) {
      const bool kept = array == kBcfPrimaryStorage || (array == kBcfSecondaryStorage && convertible) ||
                        (array == kBcfVerticalLeakance && k < 2) ||
                        (array == kBcfHydraulicConductivity && conductivity) ||
                        (array == kBcfTransmissivity && !conductivity) || (array == kBcfWetDry && conductivity);
      std::vector<mfRealLayer> values;
      std::vector<double> multipliers;
      mfGetImportedArrays(kind, values, multipliers);
      EXPECT_EQ(layer(k).arrays[array].value, kept ? 2.0 : 0.0) << kind << " layer " << k + 1;
      for (size_t i = 0; i < 2; ++i)
        for (size_t j = 0; j < 2; ++j)
          EXPECT_EQ(values[k][i][j], kept ? w.arrays[array].values[j][i] : 0.0)
              << kind << " layer " << k + 1 << " cell " << i + 1 << ", " << j + 1;
    }
  }
}

// The failures of the file: the warning where the file stops reading, and the step's message.
TEST_F(Bcf6Import, FilesThatDoNotReadFailTheFlowStep) {
  const std::string good = "0 -888.0 0 1.0 1 0\n 1 1 0\nCONSTANT 1.0\n" + steadyArrays(3);
  const struct {
    bool free;
    std::string text;
    bool warned, reads;
  } cases[] = {
      {false, "0 -888.0 0 1.0 1 0\n  1 0\nCONSTANT 1.0\n" + steadyArrays(3), true, false},  // a blank field
      {false, "0 -888.0 0 1.0 1 0\n 1\nCONSTANT 1.0\n" + steadyArrays(3), true, false},     // a line too short
      {false, "0 -888.0 0 1.0 1 0\n 1 x 0\nCONSTANT 1.0\n" + steadyArrays(3), true, false},  // text
      {false, "", false, false},  // no first line: no warning
      {true, "", true, false},
      {true, "0 -888.0 0 1.0 1 0\n1 1\n", true, false},  // the file ends before the last type
      {true, "0 -888.0 0 1.0 1 0\n1 1 0\nTRPY\n" + steadyArrays(3), true, false},
      {true, good.substr(0, good.size() - 13), true, false},  // the last array missing
      {false, good, false, true},
  };
  for (const auto& c : cases) {
    reset();
    useBcf6(3, c.text, c.free);
    const std::string shown = importSet();
    EXPECT_EQ(shown.find("Problem reading BCF file") != std::string::npos, c.warned) << c.text << shown;
    EXPECT_EQ(shown.find("Error reading flow package file.") != std::string::npos, !c.reads) << c.text << shown;
    EXPECT_EQ(mfSimulation() != nullptr, c.reads) << c.text;
  }
  // Cut anywhere, or with huge or broken values, the file must not crash the import.
  const std::string transient = "-53 -888.0 1 1.0 1 0\n0 13 1\nINTERNAL 1.0 (FREE) 0\n1.0 2.0 0.5\n" +
                                repeated("CONSTANT 0.5\n", 8) + "INTERNAL 2.0 (FREE) 0\n3.0 4.0\n5.0 6.0\n" +
                                "CONSTANT 0.33\n";
  for (size_t cut = 0; cut < transient.size(); cut += 3) {
    reset();
    useBcf6(3, transient.substr(0, cut), true, kTransient);
    importSet();
  }
  const char* mutated[] = {"2000000000 1e999 2000000000 -1e999 -2000000000 7\n1 1 0\n",
                           "0 -888.0 0 1.0 1 0\n-9 99 -99\nCONSTANT 1.0\n",
                           "0 -888.0 0 1.0 1 0\n1 1 0\nINTERNAL 1.0 (FREE) 0\n1 x\n",
                           "0 -888.0 0 1.0 1 0\n1 1 0\nEXTERNAL 99 1.0 (FREE) 0\n",
                           "0 -888.0 0 1.0 1 0\n1 1 0\nOPEN/CLOSE missing.dat 1.0 (FREE) 0\n"};
  for (const char* text : mutated) {
    reset();
    useBcf6(3, text, true, kTransient);
    EXPECT_NE(importSet().find("Error reading flow package file."), std::string::npos) << text;
  }
}

