#pragma once
// The optimal parameter values that an estimation run wrote: PEST's parameter value file (".par")
// or the parameter file of MODFLOW-2000's estimation process ("_pa"). Values named after a
// parameter become its start value; values named "sc%dv%d" (scatter index, point from 1) become the
// values of that pilot-point set. The whole file is read before anything changes.
#include <map>
#include <string>
#include <vector>

#include "models/modflow/simulation/Mf2kParam.h"

struct scatterrec;

// The 2D scatter set that the parameter's pilot points name, or null: unlike the writers' lookup, no
// active set stands in for a missing one, so that values are never stored in another set.
scatterrec* mfFindNamedPilotPointSet(const EMf2kParam& parameter);

// Pilot-point values by scatter index, one per point of the parameter's set, sized by the caller.
using mfpilotpointtables = std::map<int, std::vector<float>>;

// Reads the file; its extension (any case) decides the format, another extension reads nothing.
// On success the named parameters (any case, names holding "999" left out) take the values and
// the tables the points within their size. A ".par" line without a name and a number changes
// nothing and gives false with the line's number in error; so does a file that cannot be opened.
bool mfReadOptimalValues(const std::string& path, mfparameterlist& parameters, mfpilotpointtables& tables,
                         std::string& error);

// For every parameter with pilot points whose set exists and whose scatter index has a table: a
// new data set of the set named "<parameter> (<fileTitle>)" with the table's values, replacing any
// data set of that name, becomes the data set of the parameter's pilot points.
void mfStorePilotPointValues(mfparameterlist& parameters, const mfpilotpointtables& tables,
                             const std::string& fileTitle);

// Installs the count of a pilot-point set's points (mfSetPilotPointCounter): the points of the 2D
// scatter set of that name, 0 when there is none.
void mfInstallPilotPointCounter();
