/*
 * Defines the shared name lists, default file names and starting colours as plain data. The const
 * tables stay fixed, while the file-name strings are writable and shared by the whole program.
 * Including the header matters: its extern declarations give these const objects external linkage,
 * which they would otherwise lack.
 */
#include "base/names/NameTables.h"

const std::array<const char*, 8> gModelTypeNames{"NONE",     "MODFLOW", "FEMWATER", "MODAEM",
                                                 "WASH123D", "SEEP2D",  "ART3D",    "Horizons"};
const std::array<const char*, 3> gFlowPackageNames{"LPF", "HUF", "BCF"};
const std::array<const char*, 3> gTransportModelNames{"MT3DMS", "RT3D", "SEAM3D"};

const std::array<const char*, 4> gLengthUnitNames{"ft", "in", "m", "cm"};
const std::array<const char*, 5> gTimeUnitNames{"yr", "d", "h", "min", "s"};
const std::array<const char*, 4> gMassUnitNames{"mg", "g", "kg", "slug"};
const std::array<const char*, 3> gForceUnitNames{"lb", "N", "kN"};
const std::array<const char*, 5> gConcentrationUnitNames{"g/l", "mg/l", "ppm", "ppb", "ppt"};
// Entry by entry the reciprocal of gConcentrationUnitNames, so one index serves both: 1 is mg/l
// there and l/mg here.
const std::array<const char*, 5> gInverseConcentrationUnitNames{"l/g", "l/mg", "1/ppm", "1/ppb", "1/ppt"};

const std::array<const char*, 2> gMf2kDistributionNames{"Normal", "Uniform"};
const std::array<const char*, 3> gMf2kRunModeNames{"Forward", "SEN/PES", "Stochastic"};
// A list shorter than 13 would still compile and end in null pointers, so the size and the entries
// must change together.
const std::array<const char*, 13> gMf2kParameterTypeNames{"HK",  "HANI", "VK", "VANI", "SS", "SY", "HFB",
                                                          "RIV", "RCH",  "WELL", "DRN", "ET", "GHB"};

// Indexed by FemwaterFile. Roles may share a name: FW_INITIAL_CONC and FW_CONC_SOLUTION both start
// as femwater.con, FW_INITIAL_FLOW_HEAD and FW_HEAD_SOLUTION as femwater.phd. An empty entry has
// no default.
std::array<std::string, FW_FILE_COUNT> gFemwaterFileNames{
    "",             "",             "",             "femwater.3dm", "femwater.3bc",
    "femwater.out", "",             "femwater.con", "femwater.phd", "femwater.phd",
    "femwater.mcn", "femwater.vel", "femwater.con", "femwater.flx", "femwater.can"};

std::array<std::string, S2_FILE_COUNT> gSeep2dFileNames{"",           "seep2d.sps", "seep2d.geo",
                                                        "seep2d.ssl", "seep2d.out", "seep2d.s2d"};

std::string gMfHffFileName = "filename.hff";

const char* const gExecutableNotDefined = "NOT DEFINED";
const char* const gSettingNotFoundMarker = "\x01__SETTING_NOT_FOUND__\x01";
const char* const gSelectionsListName = "selections";

const std::array<NamedRgb, 20> gStandardColors{{
    {255, 255, 255}, {0, 0, 0},     {255, 255, 102}, {255, 204, 0},   {255, 102, 0},
    {153, 102, 0},   {255, 0, 0},   {153, 51, 51},   {255, 153, 255}, {255, 0, 204},
    {153, 0, 255},   {0, 204, 255}, {0, 0, 255},     {102, 153, 153}, {51, 51, 153},
    {0, 255, 51},    {51, 153, 51}, {192, 192, 192}, {128, 128, 128}, {102, 102, 102},
}};
const NamedRgb gInitialAuxColor{150, 0, 150};
const NamedRgb gInitialTriadColor{0, 0, 0};
const double gInitialPolygonOffset = 2.0;
