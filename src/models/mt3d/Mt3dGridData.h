#pragma once
// The transport simulation's per-layer data as the 3D grid's layer edits carry them: the layer
// record of the basic-transport package, and the routines that keep every per-layer list of the
// simulation in step when the grid gains or loses layers.
#include <vector>

#include "models/modflow/griddata/ArrayRecords.h"
#include "models/mt3d/TransportSpeciesLists.h"

// A layer of the basic-transport package: its LAYCON and its array records. The records carry only
// kind, multiplier and print code; the values live in the cells' transport records. The list of
// them moves records as values, so a copy owns copies of any value matrix.
struct mtlayerrec {
  int laycon = 0;  // 1 unconfined or convertible, 0 confined
  arrayrec icbund;
  std::vector<arrayrec> sconc;  // one per species
  arrayrec dz, htop, prsity;

  mtlayerrec() = default;
  mtlayerrec(const mtlayerrec& source);
  mtlayerrec& operator=(const mtlayerrec& source);
};

// After a layer was inserted into the grid (n the new layer's number from 1): the basic record,
// the dispersion record, the reaction records and the biodegradation record get an entry for it.
// The new basic layer gets the default arrays and LAYCON 1 only on top (a shifted layer of type 1
// becomes 0); the dispersion entry its defaults; the reaction and biodegradation layers copy the
// layer that was in its place. Nothing happens without a basic record.
void mtInsertGridLayer(int n);
// The source/sink mixing record exists: the areal concentration arrays follow the grid's rows and
// columns.
bool mtHasSourceSinkRecord();
// After merging layers a..b (0-based): the entries of layers a..b - 1 go from the per-layer lists,
// so that the merged layer keeps layer b's entry.
void mtRemoveGridLayers(int a, int b);
