#pragma once
// Program-wide tables of names and initial values. Other subsystems fill lists from them and select
// by index, so the order of every table's entries is part of the data. The file-name tables hold
// the simulators' default file names.
#include <array>
#include <cstdint>
#include <string>

extern const std::array<const char*, 8> gModelTypeNames;
extern const std::array<const char*, 3> gFlowPackageNames;
extern const std::array<const char*, 3> gTransportModelNames;

extern const std::array<const char*, 4> gLengthUnitNames;
extern const std::array<const char*, 5> gTimeUnitNames;
extern const std::array<const char*, 4> gMassUnitNames;
extern const std::array<const char*, 3> gForceUnitNames;
extern const std::array<const char*, 5> gConcentrationUnitNames;
extern const std::array<const char*, 5> gInverseConcentrationUnitNames;

extern const std::array<const char*, 2> gMf2kDistributionNames;
extern const std::array<const char*, 3> gMf2kRunModeNames;
extern const std::array<const char*, 13> gMf2kParameterTypeNames;

// FEMWATER files, by role; the card each is named on is in the comment.
enum FemwaterFile {
  FW_SIM_FOLDER,
  FW_SUPER_FILE,
  FW_GEOMETRY_FOLDER,
  FW_GEOMETRY,           // GEOM
  FW_BOUNDARY,           // BCFT
  FW_PRINTED_OUTPUT,     // PRTF
  FW_INITIAL_HEAD,       // ICHD
  FW_INITIAL_CONC,       // ICCN
  FW_INITIAL_FLOW_HEAD,  // FLPH
  FW_HEAD_SOLUTION,      // PSOL
  FW_MOISTURE_SOLUTION,  // MSOL
  FW_VELOCITY_SOLUTION,  // VSOL
  FW_CONC_SOLUTION,      // CSOL
  FW_BOUNDARY_FLUX,      // BFXF
  FW_FURTHER_OUTPUT,
  FW_FILE_COUNT
};
extern std::array<std::string, FW_FILE_COUNT> gFemwaterFileNames;

enum Seep2dFile { S2_SIM_FOLDER, S2_SUPER_FILE, S2_GEOMETRY, S2_SSL, S2_OUTPUT, S2_S2D, S2_FILE_COUNT };
extern std::array<std::string, S2_FILE_COUNT> gSeep2dFileNames;

extern std::string gMfHffFileName;

extern const char* const gExecutableNotDefined;
// Passed as the default to the settings reader so that a missing entry differs from an empty one.
extern const char* const gSettingNotFoundMarker;
extern const char* const gSelectionsListName;

struct NamedRgb {
  std::uint8_t red, green, blue;
};
extern const std::array<NamedRgb, 20> gStandardColors;
extern const NamedRgb gInitialAuxColor;
extern const NamedRgb gInitialTriadColor;
extern const double gInitialPolygonOffset;
