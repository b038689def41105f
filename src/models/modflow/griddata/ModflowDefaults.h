#pragma once
// The option values a new MODFLOW package record starts with, and the slots of the packages in the
// basic record's IUNIT table. They are program-wide, kept in the settings store one section per
// package, and exist whether or not a simulation does; changing them affects only records made
// afterwards.
#include "models/modflow/griddata/ModelData.h"

// Positions (from 0) of the packages' entries in the IUNIT table.
struct mfiunitslots {
  int bas1 = 0, bcf3 = 1, wel1 = 2, drn1 = 3, riv1 = 4, evt1 = 5, ghb1 = 7, rch1 = 8, out1 = 12, slvr = 13,
      hfb1 = 16, str1 = 18, chd1 = 20, bcf2 = 23, bcf1 = 24, mnw1 = 25, lak3 = 26;
};

// The IUNIT table has this many entries.
inline constexpr int kIunitSize = 27;

// Cell-by-cell flow option and file unit of a list package.
struct mflistdefaults {
  int cellByCellOption = 0, fileUnit = 40;
};

struct mfarealdefaults {
  int option = 0;
  bool saveToFile = true;
  int fileUnit = 40;
};

struct mfdefaults {
  // Basic package.
  int timeUnits = 2;
  float noFlowHead = -999.0f;
  bool separateBuffRhs = false, saveStartingHeads = false;
  // Block-centred flow package.
  int transientSteadyState = 1;  // kept in the store only
  int dataArraysOrMaterials = 0, bcfCellByCellOption = 0, bcfFileUnit = 40;
  float dryCellHead = -888.0f;
  bool verticalLeakanceCorrection = false, allowWetting = false;
  double wettingFactor = 1.0;
  int wettingInterval = 1, wettingEquation = 0;
  int integerPrintCode = -1, floatPrintCode = -1;
  bool startingHeadsForLeakance = false;
  mflistdefaults river, drain, generalHead, well;
  // Stream package; the two out-of-reach values have no default of their own.
  int computeStage = 1;
  double stageConstant = 1.486;
  mflistdefaults stream;
  int outOfReachFlowOption = 0, outOfReachFileUnit = 0;
  mfarealdefaults recharge{3, true, 40}, evapotranspiration{1, true, 40};
  // SIP.
  int sipMaxIterations = 50, sipNumParameters = 5;
  double sipAcceleration = 1.0, sipHeadChange = 0.001;
  int sipPrintInterval = 0, sipSeedSwitch = 1;
  double sipSeed = 0.0;
  // PCG2.
  int pcgOuterIterations = 25, pcgInnerIterations = 50, pcgPreconditioning = 1;
  double pcgRelaxation = 1.0, pcgSameDecomposition = 1.0;
  int pcgEigenvalueOption = 0;
  double pcgHeadChange = 0.01, pcgResidual = 0.01;
  // Extreme heads and residuals printed: the run window plots the iterations from the listing.
  int pcgPrintInterval = 0, pcgPrintControls = 0;
  // SSOR.
  int ssorMaxIterations = 50;
  double ssorAcceleration = 1.0, ssorHeadChange = 0.001;
  int ssorPrintInterval = 0;
  // Output control.
  int headUnit = 30, headFormat = 0, drawdownUnit = 35, drawdownFormat = 0;
};

// The current defaults and slots.
mfdefaults& mfDefaults();
mfiunitslots& mfIunitSlots();

// A new stress period's values and the period count that "Initialize..." of the stress periods
// dialog last chose (section "Stress Periods Init.").
struct mfstressperioddefaults {
  mfstressperiodrec record;
  int count = 10;
};
mfstressperioddefaults& mfStressPeriodDefaults();
// Mode 2 resets the defaults; 0 resets them and reads the section; 1 writes it.
void mfExchangeStressPeriodDefaults(int mode);

// Mode 0: the built-in values, then every key the store holds and can parse; 1: writes every value;
// 2: the built-in values only, the store untouched. The IUNIT slots are exchanged first.
void mfLoadModflowSettings(int mode);
// The package sections alone, from "MODFLOW basic package" to the output control; modes as above.
void mfExchangePackageDefaults(int mode);
void mfLoadIunitSettings(int mode);
