#pragma once
// How the FEMWATER boundary conditions are drawn on the 3D mesh: one global record of display
// attributes, its defaults and its settings-store section "BC Display Options". The canal members
// are edited and copied with the rest, but nothing draws them and the store does not keep them.
#include "core/drawing/DispAtt.h"

struct fwdispoptsrec {
  EDispAttSymbol wells, wellConc, rainSeep, rainSeepConc, head, headConc, flux, fluxConc, gradFlux, gradFluxConc;
  EDispAttFontKVX bcValues, reachIds, reachNodeIds;
  EDispAtt symbolLegend, flowDirections;
  EDispAttLine canalEdges, pumpingLinks, wellSuperNode;
  EDispAttSymbol canalVertices, canalNodes, weirs, interiorGates, structureFreeJoints, upstreamGates, deadEnds,
      downstreamGates, siphons, pumpingStations;
  double wellRadius = 5.0;

  // Every member at its default.
  fwdispoptsrec();
  // Sets the dirty flag of every attribute.
  void SetDirty(unsigned char dirty);
};

fwdispoptsrec& fwDispAtts();

// Marks every attribute of the global record changed, so that each list is built again.
void fwSetDisplayAttsDirty(unsigned char dirty);

// Mode 0 loads (defaults, then the stored values), 1 stores, 2 resets to the defaults only; modes 0
// and 1 also exchange the shared particle display options.
void fwExchangeDisplayOptions(int mode);
