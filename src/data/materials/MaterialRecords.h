#pragma once
// The property records a material holds for each simulator family that takes its values from
// materials: MODFLOW (the transport writers read it too), FEMWATER, SEEP2D and WASH123D. The
// member initialisers are the built-in defaults; units are the project's current length (L),
// time (T) and mass (M). Copying a record copies every field.
#include <memory>

struct modflowmatrec {
  // Bytes 1..11 as flags[0..10]; bytes 3..11 go with one property each (longitudinal dispersivity,
  // specific storage, transmissivity, horizontal conductivity, bottom elevation, vertical
  // conductivity, top elevation, specific yield, wet/dry flag); bytes 1 and 2 are only kept.
  unsigned char flags[11] = {};
  double mt3dTopElevation = 0.0;  // L
  double thickness = 0.0;         // L
  double porosity = 0.3;
  double longDispersivity = 0.0;  // L
  double specificStorage = 0.0;   // 1/L
  double transmissivity = 0.0;    // L^2/T
  double horizK = 0.0;            // L/T
  double bottomElevation = 0.0;   // L
  double vertK = 0.0;             // L/T
  double topElevation = 0.0;      // L
  double specificYield = 0.0;
  double wetDryFlag = 0.0;
  double horizAnisotropy = 1.0;
  double vertAnisotropy = 3.0;  // Kh/Kv
};

struct femwatermatrec {
  // Conductivities in L/T, or permeabilities while the conductivity/permeability flag is 1.
  double kxx = 0.03, kyy = 0.03, kzz = 0.01, kxy = 0.0, kxz = 0.0, kyz = 0.0;
  double bulkDensity = 0.0;  // M/L^3
  double tortuosity = 1.0;
  double compressibility = 0.0;   // L T^2/M
  double longDispersivity = 0.0;  // L
  double latDispersivity = 0.0;   // L
  double molecularDiffusion = 0.0;  // L^2/T
  double decayConstant = 0.0;
  double distributionCoeff = 0.0;
  double freundlichOrLangmuir = 0.0;  // Freundlich N or Langmuir maximum
  double rateDissolved = 0.0;
  double rateAdsorbed = 0.0;
  double effPorosityRatio = 1.0;
  // The saturated moisture content: the last y of the moisture curve, set when the condition data
  // file is written.
  double porosity = 0.0;
  // Ids of the XY series of moisture content, relative conductivity and water capacity against
  // pressure head.
  int moistureCurve = 0, relCondCurve = 0, waterCapCurve = 0;
};

struct seep2dmatrec {
  double k1 = 1.0, k2 = 1.0;  // L/T
  double angle = 0.0;
  double vgAlpha = 0.0;  // 1/L
  double vgN = 0.0;
  double ho = -1.0;  // L
  double kro = 0.0001;
};

struct washmatrec {
  double kxx = 0.03, kyy = 0.03, kzz = 0.01, kxy = 0.0, kxz = 0.0, kyz = 0.0;  // L/T
  double compressibility = 0.0;                                                // L T^2/M
  double pondingDepth = 0.0;                                                   // L
  double minPressureHead = 0.0;                                                // L
  int moistureCurve = -1, relCondCurve = -1, waterCapCurve = -1;               // XY series ids, -1 none
  double bulkDensity = 0.0;                                                    // M/L^3
  double tortuosity = 1.0;
  double longDispersivity = 0.0;  // L
  double transLongDispRatio = 0.0;
  double effPorosity = 0.0;
  double manning2D = 0.0;
  double xxEddyViscosity2D = 0.0;  // L^2/T
  double yyEddyViscosity2D = 0.0;  // L^2/T
  double xyEddyViscosity2D = 0.0;  // L^2/T
  double manning1D = 0.0;
  double xxEddyViscosity1D = 0.0;  // L^2/T
};

// Every field to its built-in default.
void mlInitModflowMatRec(modflowmatrec& record);
void mlInitFemwaterMatRec(femwatermatrec& record);
void mlInitWASHMatRec(washmatrec& record);
seep2dmatrec& mlInitSeep2DMatRec(seep2dmatrec& record);
// Every field of the source into the destination.
void mlCopyModflowMatRec(const modflowmatrec& source, modflowmatrec& destination);
void mlCopyFemwaterMatRec(const femwatermatrec& source, femwatermatrec& destination);
void mlCopyWASHMatRec(const washmatrec& source, washmatrec& destination);
const seep2dmatrec& mlCopySeep2DMatRec(const seep2dmatrec& source, seep2dmatrec& destination);

// Each allocates a record into the slot, a copy of the template material's record when the
// template exists, else the built-in defaults. On allocation failure the routine's name goes to
// utOutOfMemory and the slot is left null.
void mlNewModflowMatRec(std::unique_ptr<modflowmatrec>& slot);
void mlNewFemwaterMatRec(std::unique_ptr<femwatermatrec>& slot);
void mlNewSeep2DMatRec(std::unique_ptr<seep2dmatrec>& slot);
void mlNewWASHMatRec(std::unique_ptr<washmatrec>& slot);
