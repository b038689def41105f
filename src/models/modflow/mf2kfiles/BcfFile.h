#pragma once
// The MODFLOW-2000 BCF6 package file, written from the flow-package record.
#include <array>
#include <string>
#include <vector>

#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/mf2kfiles/ArrayWriter.h"

// What the BCF6 file takes from the simulation beyond the flow-package record.
struct mfbcfexport {
  int rows = 0, columns = 0;         // the grid's MODFLOW rows and columns
  bool transient = false;            // some stress period is not steady state
  bool saveCellByCell = false;       // the output control saves cell-by-cell flows (IBCFCB 40)
  bool binaryArrays = false;
  int printCode = -1;
  mfarraytarget target;
  // Per layer, rows x columns of IBOUND; empty without a simulation.
  std::vector<mfIntLayer> ibound;
  // Per layer array of the record, each layer's values ([row][column]) and multiplier as the model
  // holds them; an array left empty is written from the record's own values or constant.
  std::array<std::vector<mfRealLayer>, kBcfNumLayerArrays> arrays;
  std::array<std::vector<double>, kBcfNumLayerArrays> multipliers;
};

// Writes baseName + ".bc6": the wet/dry values of inactive cells first set to 0.0 in the record,
// then items 1 to 3 and each layer's arrays named "bcf<n>". False, without a message, when the file
// cannot be opened.
bool mfExportBCF(const std::string& baseName, mfbcfrec& record, const mfbcfexport& simulation);
