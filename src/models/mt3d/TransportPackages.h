#pragma once
// The package records of the transport simulation: source/sink mixing, the two reaction packages,
// the SEAM3D biodegradation, NAPL dissolution, reductive-dechlorination and cometabolism packages,
// dispersion, output control and transport observation. The simulation state owns one of each
// while its package exists (TransportSimulation.h); per-layer values are indexed [layer][species].
#include <array>
#include <string>
#include <vector>

#include "models/modflow/griddata/ArrayRecords.h"
#include "models/mt3d/Seam3dPackageRecords.h"

// The source/sink mixing package: which flow-model sources and sinks carry solute, the maximum
// number of point sources/sinks (MXSS) and whether stream cells stand in for river cells.
struct mtsourcesinkrec {
  std::string fileName;
  unsigned char isNew = 1;  // created with defaults, not yet confirmed or read
  unsigned char useWells = 0, useDrains = 0, useRivers = 0, useGeneralHeads = 0;
  unsigned char hasConstantConcentrations = 0;  // set by the writer only
  unsigned char useRecharge = 0, useEvapotranspiration = 0;
  int maxPointSourceSinks = 0;
  // MXSS of the file imported: the count from the flow model misses the sinks of packages the
  // program does not read, so the file written never gives fewer.
  int importedMaxPointSourceSinks = 0;
  int streamSourceSink = 0;
};
using mtssmrec = mtsourcesinkrec;

using mtlayerspecies = std::vector<std::vector<double>>;  // [layer][species]
using mtlayerarrays = std::vector<std::vector<arrayrec>>;  // [species][layer]

// The MT3DMS/SEAM3D chemical reaction package. cellByCell 0: one value per layer (and species);
// otherwise the values sit in the cells' transport records.
struct chemicalrec {
  std::string fileName;
  unsigned char isDefault = 1;  // the creation values, not yet read from a package file
  // sorptionType: 0 none, 1 linear, 2 Freundlich, 3 Langmuir, 4 kinetic, 5 and 6 dual-domain
  // without and with sorption; kineticReaction 1: first-order irreversible.
  int sorptionType = 0, kineticReaction = 0, cellByCell = 0;
  unsigned char specifyInitialPhase = 0;
  std::vector<double> bulkDensity, immobilePorosity;
  mtlayerspecies initialPhaseConc, sorptionConst1, sorptionConst2, rateConstDissolved, rateConstSorbed;
  // The arrays the writer fills: one per layer, and one per species and layer.
  std::vector<arrayrec> bulkDensityArrays, immobilePorosityArrays;
  mtlayerarrays initialPhaseConcArrays, sorptionConst1Arrays, sorptionConst2Arrays, rateConstDissolvedArrays,
      rateConstSorbedArrays;
};

// The RT3D chemical reaction package; the sorption constants exist for the mobile species only.
struct rt3dchemicalrec {
  std::string fileName;
  unsigned char isDefault = 1;
  int sorptionType = 0;
  int solver = 0;  // 0 general Gear, 1 Gear with explicit Jacobian, 2 Runge-Kutta, 3 purely stiff
  int cellByCell = 0;
  std::vector<double> bulkDensity;
  mtlayerspecies sorptionConst1, sorptionConst2;
  std::vector<arrayrec> bulkDensityArrays;
  mtlayerarrays sorptionConst1Arrays, sorptionConst2Arrays;
};

using mtrctrec = chemicalrec;
using rt3drctrec = rt3dchemicalrec;
using seambiorec = biodegradationrec;
using seamnaplrec = naplrec;
using seamrdrec = reductrec;

// The dispersion package: per layer the transverse-dispersivity ratios, the molecular diffusion
// coefficient and the longitudinal-dispersivity array record (values in the cells' records).
struct dispersionlayerrec {
  double trpt = 1.0, trvt = 1.0, dmcoef = 0.0;
  arrayrec longDispersivity;
};
struct dispersionrec {
  std::string fileName;
  unsigned char isDefault = 1;
  std::vector<dispersionlayerrec> layers;
  // The MultiDiffusion keyword's DMCOEF arrays, [mobile species][layer], in place of the layers'
  // single DMCOEF; empty without the keyword.
  std::vector<std::vector<arrayrec>> diffusionArrays;
};

// The output control: what the transport model prints and saves, and when.
struct mtoutputrec {
  std::string listFile, rootName, concExtension = "con", massFile;
  bool isDefault = true;
  int concentrationFormat = 0, particlesFormat = 0, retardationFormat = 0, dispersionFormat = 0;
  int printOption = 2;  // 0 at the times, 1 at the end only, 2 every printInterval transport steps
  int numPrintTimes = 0;
  std::vector<double> printTimes;
  int printInterval = 1;
  bool saveConcentration = true, saveMassBalance = true;
  bool printHeadsAndFlow = true;  // the super file's CHK card
};

// The transport observation package: its two switches, created as 1 and 0.
struct mttransportobsrec {
  unsigned char concAtObsPoints = 1, massFluxAtSourceSinks = 0;
};

// The particle settings of the particle-tracking advection schemes.
struct advparticlerec {
  double numCellsMovePerStep = 1.0;  // PERCEL
  int numTotalParticles = 75000;     // MXPART
  double thresholdGradient = 0.00001;  // DCEPS
  int thresholdPlacement = 0;        // 0 random, 1 fixed pattern
  int thresholdPlanes = 2;
  int numParticlesLowGradient = 0, numParticlesHighGradient = 16;  // NPL, NPH
  int minParticles = 2, maxParticles = 32;
  double multiplierAtSourceCells = 1.0;  // SRMULT
  int sinkCellPlacement = 0;
  int sinkCellPlanes = 2;
  int sinkCellNumParticles = 16;  // NPSINK
  double relativeGradient = 0.001;  // DCHMOC
};

// The advection package: scheme 0 TVD, 1 finite differences, 2 MOC, 3 MMOC, 4 HMOC; weighting 0
// upstream, 1 central; tracking 0 Euler, 1 Runge-Kutta, 2 both.
struct advectionrec {
  int scheme = 0, weighting = 0, tracking = 0;
  double concWeightingFactor = 0.5;
  advparticlerec particles;
};

// The generalized conjugate gradient solver; preconditioner 0 Jacobi, 1 SSOR, 2 modified
// incomplete Choleski.
struct gcgrec {
  std::string fileName;
  unsigned char isDefault = 1;
  int maxOuterIterations = 1, maxInnerIterations = 50, preconditioner = 0, fullDispersionTensor = 0;
  double relaxationFactor = 1.0, convergenceCriterion = 0.0001;
  int printInterval = 0;
};
