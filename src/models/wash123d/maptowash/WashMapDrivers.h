#pragma once
// The 1D, 2D and 3D passes of Map -> WASH123D. Each clears and re-sizes its section of the
// boundary-condition store, runs its kind mappers in a fixed order over the coverages it is given
// (coverage tree items; items without a coverage are skipped) and reports progress. Each returns
// true when it ran to its end; false, without a message, when the active coverage, its mesh or the
// simulation is missing, and false when a kind index was out of range (entries appended before then
// stay). Subdomain activation is as before the pass on every return.
#include <vector>

#include "models/wash123d/WashBcStore.h"

class ETreeItem;

// Coverages of type "1D", "Rainfall" and "ET". Without a "1D" coverage only the rainfall part runs.
bool fmMapWash1DBoundaryConditions(const std::vector<ETreeItem*>& coverages, EWsBcKinds<EWs1DBcEntry>& bc1D);
// Coverages of type "2D", "Rainfall" and "ET"; one pass per subdomain of the 2D mesh.
bool fmMapWash2DBoundaryConditions(const std::vector<ETreeItem*>& coverages, EWsBcKinds<EWs2DBcEntry>& bc2D);
// Coverages of type "3D"; one pass per subdomain of the 3D mesh. Warns of wells whose screens met no
// mesh node.
bool fmMapWash3DBoundaryConditions(const std::vector<ETreeItem*>& coverages, EWsBcKinds<EWs3DFlowBcEntry>& bc3DFlow,
                                   EWsBcKinds<EWs3DTransportBcEntry>& bc3DTransport);
