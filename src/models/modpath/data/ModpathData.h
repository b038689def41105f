#pragma once
// The MODPATH data beside a MODFLOW simulation: five program-wide records (file data, general
// options, layer data, output options, particle options) that exist only together, the flags other
// modules test, the table of files opened during imports, and the hooks through which the
// probability analysis changes the tracking settings.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "models/modpath/ModpathGridData.h"

inline constexpr const char* kModpathTitle = "@MODPATH Version 4.00 (V4, Release 2, 4-2001)";

struct mpFileData {
  std::string title = kModpathTitle;
  // The eight unit numbers, in this order: the name-file writer and the unit check rely on it.
  int mainUnit = 10, locationsUnit = 71, timeUnit = 72, cbfUnit = 70, endpointUnit = 75, pathlineUnit = 76,
      timeSeriesUnit = 77, listUnit = 97;
};

struct mpGeneralOptions {
  int maxSize = 0;
  int backward = 0;
  int beginPeriod = 1, beginStep = 1;
  int endPeriod = 1, endStep = 1;
  int refPeriod = 1, refStep = 1;
  double refFraction = 0.0;
  double refTime = 0.0;
  unsigned char stopAtTime = 0;
  double maxTrackingTime = 0.0;
  unsigned char computeBudgets = 1;
  double budgetTolerance = 0.001;
};

struct mpOutputOptions {
  int mode = 1;  // 0 endpoints, 1 pathlines, 2 time series
  unsigned char atTimes = 0;
  int timeOption = 0;  // 0 constant interval, 1 the time data file's points
  double timeInterval = 1.0;
  int maxTimePoints = 10;
  std::vector<double> timePoints;
  int numTimePoints = 0;
};

struct mpParticleOptions {
  int weakSink = 0;  // 0 pass through, 1 stop, 2 stop above weakSinkFraction
  double weakSinkFraction = 0.0;
  unsigned char stopInZone = 0;
  int zone = 1;
  int endpointsInZoneOnly = 1;
  unsigned char oldLocationsFile = 0;
  double timeFactor = 1.0;
  int filesLocation = 0;  // 0 the temporary folder, 1 specifiedFileName
  std::string specifiedFileName;
};

// A file of the import's unit-number table.
struct mpExternalFile {
  std::string path;
  std::FILE* file = nullptr;
  int unit = 0;
};

// The records; null while they do not exist.
mpFileData* mpGetFileData();
mpGeneralOptions* mpGetGeneralOptions();
mpOutputOptions* mpGetOutputOptions();
mpParticleOptions* mpGetParticleOptions();

// Creates the five records from the defaults and sets the MODPATH-data and particle-tracking-owner
// flags. 0 (nothing created) when a record could not be made for lack of memory.
int mpNewSimulation();
// Frees the records when they exist; in every case closes the import's files, clears the MODFLOW
// particle sets and the capture zones. Returns true.
bool mpDeleteSimulation();

// Each replaces its record; 1 on success, 0 after an out-of-memory report (general options: also 0,
// without a report, when there is no stress-period table).
int mpiInitializeFileData();
int mpiInitializeGeneralOptions();
int mpiInitializeLayerData();
int mpiInitializeOutputOptions();
int mpiInitializeParticleOptions();
void mpiDeleteFileData();
void mpiDeleteGeneralOptions();
void mpiDeleteLayerData();
void mpiDeleteOutputOptions();
void mpiDeleteParticleOptions();

// The MODPATH-data flag: the five records exist.
bool mpModpathDataExists();
// Set when MODPATH records are made; the FEMWATER interface clears it when it makes its own.
bool mpOwnsParticleTracking();
void mpSetOwnsParticleTracking(bool owns);
// Set by the response-file import, read by the main-data-file import.
bool& mpGridItemsInMainFile();
std::vector<mpExternalFile>& mpExternalFiles();
void mpiCloseExternalFiles();

// The probability analysis: the active MODFLOW set tracks for the duration.
void mpSetTrackingDuration(double duration);
// Code 0 pass through, 1 stop, 2 stop above the fraction; other codes change nothing.
void mpSetWeakSinkOption(int code, double fraction);
