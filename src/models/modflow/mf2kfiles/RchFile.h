#pragma once
// The MODFLOW-2000 recharge file (".rch"): per stress period the rates and the layer array, or,
// with recharge parameters, their definitions and names with the catch-all RCH_999 for the cells
// they leave uncovered.
#include <string>

class EMfSimulation;
struct mfparameterarrays;

// Writes baseName + ".rch"; false, without a message, when it cannot be made or the simulation has
// no recharge record. zoneMult receives the periods' RCHLAY arrays and the multiplier arrays of
// pilot-point parameters when there are parameters.
bool mfExportRCH(const EMfSimulation& simulation, const std::string& baseName, int runIndex,
                 mfparameterarrays* zoneMult);
