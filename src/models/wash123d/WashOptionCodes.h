#pragma once
// The option-name tables: from an option's display text, as the simulation keeps it, to the code the
// WASH123D files carry. Codes are integers except the time weights, which are reals.
#include <map>
#include <string>
#include <vector>

using EWsOptionTable = std::map<std::string, double>;

extern EWsOptionTable wsSolver3DCodes;        // 3D flow, 3D transport and 2D flow solvers
extern EWsOptionTable wsSolverCodes;          // 1D flow solver
extern EWsOptionTable wsQuadraturePairCodes;  // 3D flow, 3D transport, 2D flow
extern EWsOptionTable wsQuadratureCodes;      // 1D flow
extern EWsOptionTable wsFlow3DSolutionCodes;
extern EWsOptionTable wsFlow2DModelCodes;
extern EWsOptionTable wsFlow1DModelCodes;
extern EWsOptionTable wsTimeWeightCodes;
extern EWsOptionTable wsWaveDirectionCodes;

// Empties the nine tables and fills them.
void wsInitOptionCodes();
// The text's code; 0 for a text that is not a key of the table.
double wsOptionValue(const EWsOptionTable& table, const std::string& text);
int wsOptionCode(const EWsOptionTable& table, const std::string& text);
// The texts in ascending order of their codes, as the option lists show them.
std::vector<std::string> wsOptionTextsByCode(const EWsOptionTable& table);

// From a code back to a text, for the readers. The first text in ascending order whose code equals the
// value; the table's first text when none has it.
std::string wsiOptionNameForCode(const EWsOptionTable& table, double code);
// Every text whose code equals the value is assigned in ascending order, so the last one stays; the
// text is left as it was when none has it.
void wsiAssignOptionByCode(const EWsOptionTable& table, double code, std::string& text);
