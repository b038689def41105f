#pragma once
// The MODFLOW-2000 layer-property flow file (LPF). With parameters of a property kind, each layer
// those parameters leave uncovered is given to a default parameter (the kind's name and "_999")
// whose clusters name per-layer multiplier and zone arrays: MODFLOW-2000 wants an array defined by
// parameters to be defined by parameters on every layer.
#include <string>
#include <vector>

class EMfSimulation;
struct mfparameterarrays;

// Writes baseName + ".lpf". Layer arrays of parameter kinds go into the open ZONE and MULT files
// of zoneMult (may be null without parameters). runIndex picks the values of a stochastic
// realisation (not yet used by the parameter definitions). False, without a message, when the file
// cannot be created; false after the warning of a parameter definition that could not be written.
bool mfExportLPF(const EMfSimulation& simulation, const std::string& baseName, int runIndex, mfparameterarrays* zoneMult);
// The array kinds mfExportLPF takes from the cells with the current flow package record.
std::vector<int> mfLpfArrayKinds();
