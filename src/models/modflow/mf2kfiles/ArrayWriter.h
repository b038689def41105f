#pragma once
// The array control records the MODFLOW-2000 package writers put before a grid layer: CONSTANT for
// a uniform layer, OPEN/CLOSE with a binary side file when binary arrays are on, INTERNAL otherwise.
#include <cstdio>
#include <string>

#include "models/modflow/mf2kfiles/ArrayLayers.h"

// The simulation's side of an array write: where binary side files go.
struct mfarraytarget {
  std::string filePrefix;  // path and base name of the simulation's files, without extension
};

// OPEN/CLOSE names it unquoted: the simulator takes quotes as part of the name.
// The side file name: the prefix's file name, "_", the suffix and ".mbn" (model + dis1: model_dis1.mbn).
std::string mfBinaryArrayName(const std::string& filePrefix, const std::string& suffix);

// Writes one real layer; nothing when file is null. The side file goes beside the prefix; when it
// cannot be made the warning names it and the layer is written INTERNAL instead, as it is (the side
// file removed) when a write to the side file fails.
void mfWrite2DRealArray(std::FILE* file, const mfRealLayer& layer, double multiplier, bool binary,
                        const std::string& suffix, bool writeControl, int printCode,
                        const mfarraytarget& target);
// As mfWrite2DRealArray with integers; an integer side file has no header.
void mfWrite2DIntArray(std::FILE* file, const mfIntLayer& layer, int multiplier, bool binary,
                       const std::string& suffix, bool writeControl, int printCode,
                       const mfarraytarget& target);
