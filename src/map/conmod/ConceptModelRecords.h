#pragma once
// The parts of the transport set-ups that a conceptual model keeps: the species, reaction
// parameters, SEAM3D set-up, WASH123D chemicals and ART3D species. Only the fields a model stores
// are here; the simulator interfaces add theirs.
#include <string>

struct mtspeciesrec {
  std::string name = "speciesleak";
  unsigned char mobile = 1;
  double values[2] = {1e-10, 1e-9};
  // A model stores the name and the mobile flag only, so only they make two species differ.
  friend bool operator==(const mtspeciesrec& a, const mtspeciesrec& b) {
    return a.name == b.name && a.mobile == b.mobile;
  }
};

// The transport set-up's name for a species entry.
using EMtSpecies = mtspeciesrec;

struct EMtReactionParameter {
  std::string name = "parameterleak";
  unsigned char spatiallyVariable = 0;
  friend bool operator==(const EMtReactionParameter&, const EMtReactionParameter&) = default;
};

// SEAM3D species set-up, made in its "on" form: one hydrocarbon substrate, aerobic degradation on.
struct seam3dspeciesrec {
  int nondegradableTracers = 0;
  int hydrocarbonSubstrates = 1;
  int inorganicNutrients = 0;
  int daughterProducts = 0;
  int recalcitrantCompounds = 0;
  unsigned char includePce = 0, cometabolizeTce = 0, cometabolizeDce = 0, cometabolizeVc = 0;
  unsigned char aerobicDegradation = 1, no3Reduction = 0, mnivReduction = 0, feiiiReduction = 0, so4Reduction = 0,
                methanogenesis = 0, methanotrophs = 0;
  unsigned char trackNox = 0, trackMnii = 0, trackFeii = 0, trackH2s = 0;
  friend bool operator==(const seam3dspeciesrec&, const seam3dspeciesrec&) = default;
};
using EMtSeam3DSpeciesDef = seam3dspeciesrec;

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
