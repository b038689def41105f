#pragma once
// The transport preferences: the defaults a new transport simulation and its package records start
// with, kept in the settings store in the sections "MT3D basic package", "MT3D ssm package",
// "MT3D chemical package" and "MT3D output control". Modes: 0 defaults then read, 1 write,
// 2 defaults only (the chemical section also writes its defaults in mode 2).

struct mtbasicprefs {
  double inactiveConcentration = -999.0;
  bool advection = false, dispersion = false, sourceSinkMixing = false, chemicalReaction = false;
};

struct mtssmprefs {
  // Kept in the store only: which flow-model sources and sinks start active.
  bool activeWell = false, activeDrain = false, activeRiver = false, activeGeneralHead = false;
  bool activeRecharge = false, activeEt = false;
  int maxPointSourceSinks = 50;  // when no MODFLOW simulation gives the count
};

// Kept in the store only.
struct mtchemicalprefs {
  bool sorption = false;
  int sorptionOption = 0;
  bool radioactiveBiologic = false;
};

struct mtoutputprefs {
  int concentrationFormat = 0, particlesFormat = 0, retardationFormat = 0, dispersionFormat = 0;  // 0..2
  int printOption = 2;                                                                            // 0..2
  int printInterval = 1;
  bool saveConcentration = true, saveMassBalance = true, printHeadsAndFlow = true;
  int integerPrintCode = -1, floatPrintCode = -1;  // "Integer IPRN", "Float IPRN"
  int streamSourceSink = 0;
};

mtbasicprefs& mtBasicPreferences();
mtssmprefs& mtSsmPreferences();
mtoutputprefs& mtOutputPreferences();
mtchemicalprefs& mtChemicalPreferences();

void mtBasicDefaults(int mode);
void mtSourceSinkDefaults(int mode);
void mtChemicalDefaults(int mode);
// Reading puts a format outside 0..2 to 0, a print option outside 0..2 to 2, a negative interval to 1.
void mtOutputControlDefaults(int mode);
// All four, in that order.
void mtExchangeTransportPreferences(int mode);
