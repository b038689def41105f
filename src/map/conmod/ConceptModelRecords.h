#pragma once
// The parts of the transport set-ups that a conceptual model keeps: the species, reaction
// parameters, SEAM3D set-up, WASH123D chemicals and ART3D species. Only the fields a model stores
// are here; the simulator interfaces add theirs.
#include <string>
#include <vector>

#include "map/conmod/records/ReactionParameterRecord.h"

// One chemical species of a transport set-up: its name, whether it moves with the water, and the
// reaction solver's absolute and relative tolerances. "speciesleak" stays only on a record nobody named.
struct EMtSpecies {
  std::string name = "speciesleak";
  unsigned char mobile = 1;
  double atol = 1e-10, rtol = 1e-9;
  friend bool operator==(const EMtSpecies&, const EMtSpecies&) = default;
};
using mtspeciesrec = EMtSpecies;

// A conceptual model stores the name and the mobile flag only, so only they make its species differ.
bool fcSameSpecies(const std::vector<EMtSpecies>& a, const std::vector<EMtSpecies>& b);
// Of its reaction parameters it stores the name and the flag, not their values and layer records.
bool fcSameParameters(const std::vector<EMtReactionParameter>& a, const std::vector<EMtReactionParameter>& b);

// The SEAM3D species definition: how many species of each group there are and which microbial
// processes run. Made in its "on" form: one hydrocarbon substrate, aerobic degradation on.
struct EMtSeam3DDefineSpecies {
  int numTracers = 0;
  int numSubstrates = 1;
  int numNutrients = 0;
  int numDaughters = 0;
  int numRecalcitrant = 0;
  unsigned char includePCE = 0, cometabolizeTCE = 0, cometabolizeDCE = 0, cometabolizeVC = 0;
  unsigned char aerobicDegradation = 1, no3Reduction = 0, mnIVReduction = 0, feIIIReduction = 0, so4Reduction = 0,
                methanogenesis = 0, methanotrophs = 0;
  unsigned char trackNOX = 0, trackMnII = 0, trackFeII = 0, trackH2S = 0;
  friend bool operator==(const EMtSeam3DDefineSpecies&, const EMtSeam3DDefineSpecies&) = default;
};
using seam3dspeciesrec = EMtSeam3DDefineSpecies;
using EMtSeam3DSpeciesDef = EMtSeam3DDefineSpecies;

struct wschemicalrec {
  std::string name = "new species";
  std::string kind = "Not Specified";
  double decayConstant = 0.0;
  double diffusionConstant = 0.0;
  friend bool operator==(const wschemicalrec&, const wschemicalrec&) = default;
};

struct art3dspeciesrec {
  std::string name = "New Species";
  friend bool operator==(const art3dspeciesrec&, const art3dspeciesrec&) = default;
};
