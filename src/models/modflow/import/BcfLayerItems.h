#pragma once
// What the block-centred flow files of MODFLOW-88/96 and MODFLOW-2000 have in common: the meaning of
// IBCFCB and which of the layer record's arrays a layer reads, in the order of the file.
#include <vector>

#include "models/modflow/griddata/FlowPackageRecord.h"

// IBCFCB > 0 saves the flows on that unit (mode 0), < 0 prints them (mode 1, unit |IBCFCB|), 0 writes
// none (mode 2, unit 40).
void mfiSetBcfCellByCell(mfbcfrec& record, int ibcfcb);

// The array kind each of the layer record's arrays is read under.
int mfiBcfArrayKind(int array);

// The layer arrays (positions in mfbcflayerrec::arrays) a layer of the type reads: storage for the
// two storage coefficients, leakance for the layer above another, wetting for WETDRY, elevations for
// the bottom and top of the older files.
std::vector<int> mfiBcfLayerArrays(int layerType, bool storage, bool leakance, bool wetting, bool elevations);
