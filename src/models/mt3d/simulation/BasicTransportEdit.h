#pragma once
// The working copies the Basic Transport dialog edits, taken from the simulation when it opens, and
// their storing at OK: the state, the species, every package record brought in line with the new
// switches, the per-cell resets and the starting concentrations.
#include <optional>
#include <string>
#include <vector>

#include "map/conmod/ConceptModelRecords.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportTimeLists.h"

struct mtbasictransportcopy {
  int flavour = kMt3dms;
  int reactionModel = 0;
  bool useMaterials = false, htopEqualsTop = true, variableParameters = false;
  bool packages[mtpkg::count] = {};
  std::vector<EMtSpecies> species;
  std::optional<EMtSeam3DDefineSpecies> seam3dSpecies;
  std::vector<EMtReactionParameter> parameters;
  // The output control; `outputControlIsNew` while no record existed and the copy was not edited.
  mtoutputrec outputControl;
  bool outputControlIsNew = false;
  mttimegeneration outputTimes;
  std::string title, subtitle;
  double cinact = -999.0;
  // Per species the cells' starting concentrations ([k][j][i]) and one multiplier per layer.
  std::vector<mfrealarray3d> startConc;
  std::vector<std::vector<double>> startConcMultipliers;
};

// The copies of the simulation (which must exist with its basic record), the starting
// concentrations loaded from the cells.
mtbasictransportcopy mtCopyBasicTransport();
// One zero array and one multiplier 1.0 per layer for each species of the copy; none without species.
void mtiBuildStartConcArrays(mtbasictransportcopy& copy);
// The cells' starting concentrations and the layers' multipliers into the built arrays.
void mtiLoadStartConcArrays(mtbasictransportcopy& copy);
// The list the species dialogs gave back; the working arrays start again from zeros only when a name
// changed (a mobile flag alone keeps them).
void mtTakeEditedSpecies(mtbasictransportcopy& copy, const std::vector<EMtSpecies>& species);
// A flavour button: the species emptied, the switches adv to rdp off (tob kept) and then gcg on in
// MT3DMS, rct and bio on in SEAM3D.
void mtSetBasicTransportFlavour(mtbasictransportcopy& copy, int flavour);
// Stores every copy into the simulation: the package records created, deleted or resized for the
// new switches, the cells' lists reset when the species, the parameters or a package changed, the
// starting concentrations written and the headings cut to 80 characters.
void mtStoreBasicTransport(const mtbasictransportcopy& copy);
