#pragma once
// Key values for parameters that imported MODFLOW-2000 files name: a known name keeps its key, a new
// one gets a free negative key derived from the number in its name.
#include <string>

#include "models/modflow/simulation/Parameters.h"

// The key of the listed parameter of that name; otherwise the first integer of the name (underscores
// read as blanks) gives -n for n > 0, the name without one -10, lowered by 10 while taken. -999 is
// the catch-all parameters' zone and is never given: the step from -989 goes to -1000.
int GetKeyForParamName(const mfparameterlist& parameters, const std::string& name);

// The key of a parameter that a package file defines: the listed parameter of that name (any case)
// keeps its own; a new one gets GetKeyForParamName's key and is appended with the type and value.
int mfKeyOfFileParameter(mfparameterlist& parameters, const std::string& name, int type, double value);
