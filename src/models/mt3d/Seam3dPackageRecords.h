#pragma once
// The records of the SEAM3D packages: biodegradation, reductive dechlorination, cometabolism and
// NAPL dissolution. Their variable lengths follow the SEAM3D species definition; the routines that
// make and size them sit in simulation/. Per-layer array lists are indexed [layer][item].
#include <array>
#include <string>
#include <vector>

#include "models/modflow/griddata/ArrayRecords.h"

// A coefficient list with the count its page and the writer go by. A page rewrites the count to the
// rows it shows; `values` is grown with zeros first, so nothing reads past its end.
struct seamlist {
  std::vector<double> values;
  int count = 0;
};
// The list becomes n zeros with count n (n below 0 counts as 0).
void mtResetSeam3DList(seamlist& list, int n);
// The list holds at least n values, new ones 0.0; the count is set to n.
void mtFitSeam3DList(seamlist& list, int n);

struct biodegradationrec {
  std::string fileName;
  int niter = 1;                     // biodegradation steps per transport step
  int iscr = 1, jscr = 1, kscr = 1;  // the screen output cell, 1-based
  double xmmin = 0.0;                // microcolony minimum concentration
  // The substrates' minima, then one per minimum-concentration acceptor row, then the nutrients'.
  seamlist minConc;
  seamlist akini;   // acceptor inhibition, one per inhibition pair
  seamlist yield;   // full acceptor rows x substrates
  seamlist ende;    // product generation, one per product
  seamlist endh;    // methane generation, one per substrate
  seamlist endd;    // daughter generation, one per daughter
  seamlist agam;    // acceptor use, use rows x substrates
  seamlist apsi;    // nutrient use, nutrients x substrates
  seamlist hydroHalfSat;     // full acceptor rows x substrates
  seamlist acceptorHalfSat;  // one per half-saturation row
  seamlist nutrientHalfSat;  // full acceptor rows x nutrients
  int nutrientLimit = 0;     // 0 all nutrients limit growth, 1 the minimum nutrient
  int deathOption = 0;       // 0 calculated by the model, 1 no death, 2 the constants of xkd
  seamlist xkd;              // one death rate per population
  bool stochopt = false;     // the maximum rates vary in space (vspmaxArrays)
  seamlist vspmax;           // full acceptor rows x substrates
  std::vector<std::vector<arrayrec>> vspmaxArrays;     // per layer, one per vspmax value
  std::vector<std::vector<arrayrec>> startConcArrays;  // per layer, one per starting-concentration row
  // The methanotrophs: half-saturation of methane and of the acceptor, yield, methane minimum, one
  // nutrient half-saturation per nutrient and one maximum-rate array per layer.
  double akhalfm = 0.0, akhalfe = 0.0, yieldm = 0.0, ahminm = 0.0;
  std::vector<double> akhalfn;
  std::vector<arrayrec> methanotrophRateArrays;
};

// The chlorinated ethenes PCE, TCE, DCE, VC make the chain; the reducers are the PCE/TCE and the
// DCE/VC populations.
struct reductrec {
  double minMicrobeConc = 0.0;
  double minChlorinatedConc[6] = {};  // PCE, TCE, DCE, VC, ethene, chloride
  std::vector<std::array<arrayrec, 2>> startConc;  // per layer: the two reducers
  double halfSatReductive[4] = {};
  int deathRateOption[2] = {};  // 0 calculated by the model, 1 no death, 2 constant
  double deathRate[2] = {};
  double maxRateReductive[4] = {};
  double yieldCoeff[4] = {};
  double methaneGenCoeff[2] = {};  // DCE, VC
  double stoichFactor[9] = {};
  // Two entries (DCE, VC) per population present.
  int numDirectOx = 0;
  std::vector<double> halfSatDirectOx, maxRateDirectOx;
  // Two entries (DCE, VC) per acceptor present.
  int numUseCoeff = 0;
  std::vector<double> useCoeff;
  int numInhibition = 0;
  std::vector<double> inhibition;
};

// The cometabolism package: sixteen values, by groups of three per recalcitrant compound and four
// scalars.
using cometrec = std::array<double, 16>;
namespace cometvalue {
enum : int {
  armin = 0, akhalfr = 3, vspmaxr = 6, trcap = 9,
  growthHaldaneConst = 12, growthHalfSatConst = 13, aerobeDeathRate = 14, fractionActive = 15,
};
}

// The NAPL components: tracers, hydrocarbons, chlorinated solvents and recalcitrants, in this order;
// the three lists run parallel, one entry per component.
struct naplrec {
  std::string fileName;
  int numTracersInNapl = 0, numHydrocarbonsInNapl = 0, numChlorinatedInNapl = 0, numRecalcitrantsInNapl = 0;
  std::vector<double> initialMassFraction, solubility, molecularWeight;
  double inertMolecularWeight = 0.0;
};
