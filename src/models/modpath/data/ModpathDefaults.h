#pragma once
// The defaults from which new MODPATH records are filled, kept between sessions in the settings
// store and refreshed from the current records whenever the defaults are saved.

struct mpDefaultValues {
  // "Modpath File Numbers"
  int mainUnit = 10, locationsUnit = 71, timeUnit = 72, cbfUnit = 70, endpointUnit = 75, pathlineUnit = 76,
      timeSeriesUnit = 77, listUnit = 97;
  // "Modpath General Options"
  int maxSize = 0;
  int backward = 0;
  unsigned char stopAtTime = 0;
  unsigned char computeBudgets = 1;
  double budgetTolerance = 0.001;
  // "Modpath Output Options"
  int mode = 1;
  unsigned char atTimes = 0;
  int timeOption = 0;
  double timeInterval = 1.0;
  int maxTimePoints = 10;
  // "Modpath Particle Options"
  int weakSink = 0;
  double weakSinkFraction = 0.0;
  unsigned char stopInZone = 0;
  int zone = 1;
  int endpointsInZoneOnly = 1;
  // "Modpath ITOP Default"
  int rechargeItop = 1;
  int etItop = 1;
  // Not stored.
  unsigned char oldLocationsFile = 0;
};

mpDefaultValues& mpDefaults();

// Mode 0 resets and reads the stored defaults (values out of range fall back to the built-in ones),
// 1 stores the current records as defaults and writes them, 2 only resets them.
void mpExchangeDefaults(int mode);
// The current records (where they exist) and the ITOP flags of the recharge and ET packages.
void mpiStoreCurrentAsDefaults();
int mpGetRechargeItopDefault();
int mpGetEtItopDefault();
