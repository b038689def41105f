#pragma once
// The simulators whose solutions the project keeps in solution folders: model types, their names,
// the suffix of a folder's name and the type tag under which project files list the solution file.
#include <string>

enum SolutionModelType {
  SOLUTION_OTHER = 0, SOLUTION_MODFLOW = 1, SOLUTION_MT3DMS = 3, SOLUTION_RT3D = 4, SOLUTION_SEAM3D = 5,
  SOLUTION_UTCHEM = 6, SOLUTION_SEEP2D = 7, SOLUTION_FEMWATER = 8, SOLUTION_ART3D = 9, SOLUTION_FACT = 10,
  SOLUTION_WASH123D = 11,
};

// "MODFLOW", ...; "OTHER" for a type without an entry.
std::string fnGetModelName(int modelType);
// "(MODFLOW)", ...; empty for a type without an entry.
std::string fnGetModelNameSuffix(int modelType);
// "MODFSOL", ...; empty for a type without an entry.
std::string fnGetModelTypeTag(int modelType);
// The type of an exact model name; 0 for any other text, "OTHER" included.
int fnGetModelTypeFromName(const std::string& name);
// The model launcher's model code as a model type: 1 gives 2, unknown codes 12.
int fnGetSolutionModelFromModelCode(int modelCode);
// The solution file's name without folder and extension, a blank, the suffix, and "(STO)" for a
// stochastic run: "site (MODFLOW)", "site (MODFLOW)(STO)".
std::string fnGetSolutionFolderName(const std::string& filePath, int modelType, bool stochastic);
