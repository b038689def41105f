#pragma once
// The package files of a small steady MODFLOW-2000 model on 10 rows, 10 columns and 2 layers: fixed
// heads of 10 in the first column and 5 in the last, BCF6 from the flow record, GMG, heads saved on
// unit 30. The DIS and BAS6 files are written here until their writers land; the name file is the
// program's.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "models/modflow/mf2kfiles/ArrayWriter.h"
#include "models/modflow/mf2kfiles/BcfFile.h"
#include "models/modflow/mf2kfiles/SolverFiles.h"
#include "models/modflow/simulation/Simulation.h"

constexpr int kSmallModelRows = 10, kSmallModelColumns = 10, kSmallModelLayers = 2;

// What the output control saves beyond the heads: the cell-by-cell flows (unit 40), plain or in
// the compact budget format with auxiliary values.
enum class SmallModelFlows { None, Plain, CompactAux };

// Writes name.dis, .ba6, .bc6, .oc and .gmg into the folder; false when one cannot be written.
inline bool writeSmallModflowPackages(const std::filesystem::path& folder, const std::string& name,
                                      SmallModelFlows flows = SmallModelFlows::None) {
  const std::string base = (folder / name).string();
  mfIntLayer ibound(kSmallModelRows, std::vector<int>(kSmallModelColumns, 1));
  mfRealLayer start(kSmallModelRows, std::vector<double>(kSmallModelColumns, 7.5));
  for (int r = 0; r < kSmallModelRows; ++r) {
    ibound[r][0] = ibound[r][kSmallModelColumns - 1] = -1;
    start[r][0] = 10.0;
    start[r][kSmallModelColumns - 1] = 5.0;
  }
  const mfarraytarget target{base};
  std::ofstream(base + ".dis") << "2 10 10 1 4 2\n0 0\nCONSTANT 10.0\nCONSTANT 10.0\nCONSTANT 0.0\nCONSTANT -10.0\n"
                                  "CONSTANT -20.0\n1.0 1 1.0 SS\n";
  std::ofstream(base + ".oc") << (flows == SmallModelFlows::CompactAux ? "COMPACT BUDGET AUX\n" : "")
                              << "HEAD SAVE UNIT 30\nPERIOD 1 STEP 1\n    SAVE HEAD\n    PRINT BUDGET\n"
                              << (flows == SmallModelFlows::None ? "" : "    SAVE BUDGET\n");
  mfbcfrec bcf;
  if (!mfInitializeBCFLayer(bcf.layers, kSmallModelLayers)) return false;
  bcf.layers[0].arrays[kBcfHydraulicConductivity].value = 1.0;
  bcf.layers[0].arrays[kBcfVerticalLeakance].value = 0.1;
  bcf.layers[1].arrays[kBcfTransmissivity].value = 10.0;
  mfbcfexport flow;
  flow.rows = kSmallModelRows;
  flow.columns = kSmallModelColumns;
  flow.target = target;
  flow.saveCellByCell = flows != SmallModelFlows::None;
  if (!mfExportBCF(base, bcf, flow) || !WriteGMGFile(mfgmgsettings{}, base + ".gmg")) return false;
  std::FILE* bas = std::fopen((base + ".ba6").c_str(), "w");
  if (!bas) return false;
  std::fprintf(bas, "# basic package\nFREE\n");
  for (int k = 1; k <= kSmallModelLayers; ++k)
    mfWrite2DIntArray(bas, ibound, 1, false, "bas" + std::to_string(k), true, 0, target);
  std::fprintf(bas, "-999.0\n");
  for (int k = 1; k <= kSmallModelLayers; ++k)
    mfWrite2DRealArray(bas, start, 1.0, true, "strt" + std::to_string(k), true, 0, target);
  return std::fclose(bas) == 0;
}
