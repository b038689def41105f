#pragma once
// The array kinds: the integer that names each MODFLOW and transport array (10 IBOUND, 11 starting
// heads, 12 to 23 the flow-package arrays, 24 lake numbers, 25 material ids, 30 to 48 transport
// arrays, 50 to 52 zone arrays, -6, -8, -10 and -11 the ET and recharge arrays), with its names, its
// units and the activity that goes with it.
#include <string>

enum ArrayKind {
  kArrayIbound = 10, kArrayStartingHeads = 11, kArrayPrimaryStorage = 12, kArrayTransmissivity = 13,
  kArrayHydraulicConductivity = 14, kArrayBottom = 15, kArrayLeakance = 16, kArraySecondaryStorage = 17,
  kArrayTop = 18, kArrayWetDry = 19, kArrayHorizontalK = 20, kArrayVerticalK = 21, kArraySpecificStorage = 22,
  kArraySpecificYield = 23, kArrayLakeId = 24, kArrayMaterialIds = 25, kArrayHorizontalAnisotropy = 26,
  kArrayVerticalAnisotropy = 27, kArrayIcbund = 30, kArrayStartingConcentration = 31, kArrayHtop = 32,
  kArrayThickness = 33, kArrayTransportPorosity = 34, kArrayLongDispersivity = 35, kArrayReactionParameter = 36,
  kArrayBulkDensity = 37, kArrayFirstSorption = 38,
  kArraySecondSorption = 39, kArrayDissolvedRate = 40, kArraySorbedRate = 41, kArrayInitialSorbed = 42,
  kArrayMaxUtilizationRate = 43, kArrayPopulationStartConc = 44,
  kArrayImmobilePorosity = 45, kArrayNonlinearFirstSorption = 46, kArrayNonlinearSecondSorption = 47,
  kArrayReducerStartConc = 48,
  kArrayZoneType = 50, kArrayAquiferPorosity = 51,
  kArrayZoneBudgetIds = 52, kArrayExtinctionDepth = -6, kArrayEtSurface = -8, kArrayRechargeRate = -10,
  kArrayEtRate = -11,
};

// The activity array of a kind: none, the cells' IBOUND, or their ICBUND.
enum class ArrayActivity { None, Ibound, Icbund };

// False for a number that names no kind.
bool mfIsArrayKind(int kind);
// The kinds whose arrays hold integers in the cells (IBOUND, ICBUND, zone types).
bool mfIsIntegerArrayKind(int kind);
// The kind's name ("Ibound Array" long, "Ibound" short); empty for a number that names no kind.
void mfGetArrayName(int kind, std::string& name, bool shortName);
std::string mfGetArrayName(int kind, bool shortName);
// "none", then the label of the kind's unit code when it has one.
void mfGetArrayUnitsLabel(int kind, std::string& text);
ArrayActivity mfGetArrayActivity(int kind);
// The areal boundary-condition array of the recharge and ET kinds (0 ET surface, 1 extinction
// depth, 2 ET rate, 4 recharge); -1 for other kinds.
int mfArealArrayOfKind(int kind);
// The array kind of a display source's MODFLOW code (0 to 18); 0 for a code that names none.
int mfArrayKindOfDisplayCode(int code);
// The parameter type of an array kind: 0 HK (14, 20), 1 HANI (26), 2 VK (21), 3 VANI (27), 4 SS (22),
// 5 SY (23), 8 RCH (-10), 11 ET (-11); -1 for kinds no parameter covers; other codes leave type as it is.
void mfArrayCodeToParamType(int code, int& type);
