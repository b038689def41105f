#pragma once
// The transport simulation's package records that the checks and the reaction-file writer read:
// the model type, the species list, the source/sink mixing flags, the two reaction packages and the
// SEAM3D biodegradation, NAPL dissolution and reductive-dechlorination packages. Each record is
// null while its package does not exist; per-layer values are indexed [layer][species] from 0.
#include <memory>
#include <vector>

#include "models/modflow/griddata/ArrayRecords.h"

enum : int { kMt3dms = 0, kRt3d = 1, kSeam3d = 2 };
int& mtModelType();

struct mtspeciesrec {
  int mobile = 1;
  double atol = 0.0, rtol = 0.0;
};
std::vector<mtspeciesrec>& mtSpeciesList();

struct mtssmrec {
  unsigned char well = 0, drain = 0, river = 0, generalHead = 0, recharge = 0, evapotranspiration = 0;
};

using mtlayerspecies = std::vector<std::vector<double>>;  // [layer][species]
using mtlayerarrays = std::vector<std::vector<arrayrec>>;  // [species][layer]

// The MT3DMS/SEAM3D chemical reaction package. cellByCell 0: one value per layer (and species);
// otherwise the values sit in the cells' transport records.
struct mtrctrec {
  int isothm = 0, ireact = 0, cellByCell = 0;
  unsigned char initialSorbed = 0;
  std::vector<double> bulkDensity, immobilePorosity;
  mtlayerspecies initialSorbedConc, firstSorption, secondSorption, dissolvedRate, sorbedRate;
  // The arrays the writer fills: one per layer, and one per species and layer.
  std::vector<arrayrec> bulkDensityArrays, immobilePorosityArrays;
  mtlayerarrays initialSorbedArrays, firstSorptionArrays, secondSorptionArrays, dissolvedRateArrays,
      sorbedRateArrays;
};

struct rt3drctrec {
  int sorptionType = 0, cellByCell = 0;
  std::vector<double> bulkDensity;
  mtlayerspecies firstSorption, secondSorption;
};

struct seambiorec {
  int outputI = 1, outputJ = 1, outputK = 1;  // the screen output cell
  std::vector<double> minimumConcentrations, inhibition, yield, productGeneration, methaneGeneration,
      daughterGeneration, electronAcceptorUse, nutrientUse, hydrocarbonHalfSaturation,
      electronAcceptorHalfSaturation, nutrientHalfSaturation, deathRates;
  double microcolonyMinimum = 0.0;
  int deathRateOption = 0;
  // 1: the maximum specific substrate-utilization rates sit in the cells' transport records.
  int ratesPerCell = 0;
  std::vector<double> maxUtilizationRates;
};

struct seamnaplrec {
  int numComponents = 0, numOtherComponents = 0;
  std::vector<double> massFraction, solubility, molecularWeight;  // per component
  double inertMolecularWeight = 0.0;
};

struct seamrdrec {
  double microbeMinimum = 0.0;
  double compoundMinimum[4] = {};
  double deathRates[2] = {};
  double maxDechlorinationRates[4] = {};
  double yield[4] = {};
  double methaneGeneration[2] = {};
  double stoichiometry[9] = {};
  std::vector<double> oxidationHalfSaturation, oxidationMaxRates;  // one length
  std::vector<double> useCoefficients, inhibitionTerms;
};

std::unique_ptr<mtssmrec>& mtSourceSinkRecord();
std::unique_ptr<mtrctrec>& mtReactionRecord();
std::unique_ptr<rt3drctrec>& mtRt3dReactionRecord();
std::unique_ptr<seambiorec>& mtBiodegradationRecord();
std::unique_ptr<seamnaplrec>& mtNaplRecord();
std::unique_ptr<seamrdrec>& mtReductiveDechlorinationRecord();
