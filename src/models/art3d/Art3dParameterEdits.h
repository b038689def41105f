#pragma once
// The rules of the parameters table: a typed number checked against the parameter's range, the
// checks before OK, and the import of estimated values from ART3D's parameter file (".par").
#include <string>
#include <vector>

struct EArt3dParam;
struct EArt3dSpecies;

// Table columns: the vary/solve switch, value, minimum, maximum, distribution, standard deviation.
enum Art3dParamColumn { ART_COL_VARY = 1, ART_COL_VALUE, ART_COL_MIN, ART_COL_MAX, ART_COL_DIST, ART_COL_STDDEV };

// A number typed into a column of the parameter's row under the simulation type. False when the
// edit is not taken (the cell gets its old value back): a missing or negative number silently, a
// bound on the wrong side of the value of a checked row with the warning in warning. A value of a
// checked row (estimation or stochastic) pushes a bound it passes 5 % beyond itself.
bool artEditParameterNumber(EArt3dParam& p, int column, const std::string& text, int simType, std::string& warning);
// Whether the checked row's value lies outside its range.
bool artParameterOutOfRange(const EArt3dParam& p);
// Whether two species have the same decay value.
bool artSameDecayValues(const std::vector<EArt3dSpecies>& species);

// Reads ART3D's estimated values: the first line must hold "PARAMETERS", then one line per target
// with its value as the line's first number. Only numbers read are assigned. Problems go to
// warning (empty when none); false when the file is missing.
bool artImportParameters(const std::string& path, const std::vector<double*>& targets, std::string& warning);
