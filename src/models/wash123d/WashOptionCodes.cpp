/*
 * Holds the tables that link option texts to file codes, with lookups in both directions. The
 * tables start empty, so wsInitOptionCodes must run before any lookup; until then each text gives
 * 0 and no code finds a text. The maps iterate in alphabetical order of their texts, which settles
 * ties in the reverse lookups.
 */
#include "models/wash123d/WashOptionCodes.h"

#include <algorithm>
#include <utility>

EWsOptionTable wsSolver3DCodes;
EWsOptionTable wsSolverCodes;
EWsOptionTable wsQuadraturePairCodes;
EWsOptionTable wsQuadratureCodes;
EWsOptionTable wsFlow3DSolutionCodes;
EWsOptionTable wsFlow2DModelCodes;
EWsOptionTable wsFlow1DModelCodes;
EWsOptionTable wsTimeWeightCodes;
EWsOptionTable wsWaveDirectionCodes;

void wsInitOptionCodes() {
  // The keys must equal, letter for letter, the texts the option records store, including their
  // defaults; a changed key makes stored texts fall back to code 0.
  wsSolver3DCodes = {{"Point-wise iterative matrix solver", 1},
                     {"Incomplete Cholesky PCG-1", 2},
                     {"Bi-conjugate gradient", 3},
                     {"Incomplete Cholesky PCG-2", 4}};
  wsSolverCodes = {{"Direct Band", 0},
                   {"Point-wise iterative matrix solver", 1},
                   {"Incomplete Cholesky PCG", 2},
                   {"Bi-conjugate gradient", 3},
                   {"Incomplete Cholesky PCG ERDC", 4}};
  // The tens digit is the first rule and the units digit the second, numbered as in
  // wsQuadratureCodes: "Nodal/Gaussian" is 1 and 2, so 12.
  wsQuadraturePairCodes = {
      {"Nodal/Nodal", 11}, {"Nodal/Gaussian", 12}, {"Gaussian/Nodal", 21}, {"Gaussian/Gaussian", 22}};
  wsQuadratureCodes = {{"Nodal", 1}, {"Gaussian", 2}};
  wsFlow3DSolutionCodes = {{"Use pre-defined flow solution", -10},
                           {"Galerkin FE", 1},
                           {"Decoupled 1D vadose, 3D saturated approach", 2}};
  wsFlow2DModelCodes = {{"Kinematic wave model", 1},
                        {"Diffusion wave model (particle tracking)", 2},
                        {"Dynamic wave model (MOC)", 3},
                        {"Diffusion wave model (FEM)", 4},
                        {"Use pre-defined flow solution", -10}};
  wsFlow1DModelCodes = {{"Not solved - Use init. condition", -10},
                        {"Kinematic wave model", 1},
                        {"Diffusion wave model (particle tracking)", 2},
                        {"MOC for dynamic wave model", 3},
                        {"Diffusion wave model (FEM)", 4}};
  // The only fractional code is 0.5, which a float holds exactly, so comparing it with a double
  // 0.5 still works.
  wsTimeWeightCodes = {{"Crank-Nicolson", 0.5f}, {"Backward difference", 1.0f}};
  wsWaveDirectionCodes = {
      {"Use velocity direction", -1}, {"Solve diagonalization equations", 0}, {"User-specified", 1}};
}

double wsOptionValue(const EWsOptionTable& table, const std::string& text) {
  const auto found = table.find(text);
  return found == table.end() ? 0.0 : found->second;
}

int wsOptionCode(const EWsOptionTable& table, const std::string& text) {
  // The cast drops the fraction: "Crank-Nicolson" would become 0, so time weights need
  // wsOptionValue.
  return static_cast<int>(wsOptionValue(table, text));
}

std::vector<std::string> wsOptionTextsByCode(const EWsOptionTable& table) {
  std::vector<std::pair<double, std::string>> byCode;
  for (const auto& [text, code] : table) byCode.emplace_back(code, text);
  // The stable sort keeps texts of equal code in alphabetical order. For the 1D flow models the
  // -10 entry comes first, then 1 to 4.
  std::stable_sort(byCode.begin(), byCode.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> texts;
  for (auto& entry : byCode) texts.push_back(std::move(entry.second));
  return texts;
}

std::string wsiOptionNameForCode(const EWsOptionTable& table, double code) {
  for (const auto& [text, value] : table)
    if (value == code) return text;
  return table.empty() ? std::string() : table.begin()->first;
}

void wsiAssignOptionByCode(const EWsOptionTable& table, double code, std::string& text) {
  // No early exit, so a later match overwrites an earlier one.
  for (const auto& [name, value] : table)
    if (value == code) text = name;
}
