#pragma once
// Computed concentrations at observation points written by the transport models themselves: the
// MT3DMS transport-observation output (".pst", binary records that name their observation, tied to
// features through the comments of the ".tob" input) and the ART3D time-series file (".ats", one
// text line per point, time and species values). Both give the observation result form, one value
// per species.
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "models/observations/results/ObservationResultTable.h"

class coveragerec;
class functionrec;

// Clears the table and fills it from the ".pst" records whose name is mapped, has a species, and
// whose time's text is one of the output times; each entry holds one value per species. With a
// reference time (not -9999999) record times are turned into dates first. False, the table emptied,
// when the file does not open or ends inside the header or a record.
bool obReadPstFile(const std::string& path, const std::map<std::string, std::string>& names,
                   const std::map<std::string, int>& speciesOf, const std::set<std::string>& outputTimes,
                   int speciesCount, double refTime, EObsResultTable& table);
// The species number (from 1) of each concentration and mass-flux observation of a ".tob" file,
// read from its start.
void obReadTobSpecies(std::FILE* file, std::map<std::string, int>& species);
// The results of an MT3DMS solution dataset from the transport simulation's ".pst" and ".tob" files;
// false for any other dataset, or when the simulation has no transport observations.
bool obReadTransportObservations(functionrec* dataset, EObsResultTable& table);
const EObsResultTable& obTransportResults();
// Refills the global transport table from the dataset when it is the active one of its list; none
// empties it.
void obLoadActiveTransportResults(functionrec* dataset);
// The value of the named species for the key at the time in the global transport table; false
// (value -9999999) when the key, time or species is absent.
bool obGetTransportFlowResult(const std::string& key, double time, const std::string& species, double& value);

// Fills values[time][point] from an ART3D time-series file: the column of the dataset's name (letter
// case ignored) for each point's "Name" at exactly each time; absent entries are left. Each line
// must hold a value for every one of speciesCount species, else it adds nothing. A file that does
// not start with "Coverage:" is reported and read no further.
void obReadArt3dTimeSeries(const std::string& path, const std::string& datasetName, const coveragerec& coverage,
                           int speciesCount, const std::vector<std::string>& pointNames,
                           std::vector<std::vector<double>>& values, const std::vector<double>& times);
// The file of the dataset's solution with the extension ".ats", one value a line for each species
// of the ART3D simulation.
void obReadArt3dTimeSeriesFile(functionrec* dataset, const coveragerec* coverage,
                               const std::vector<std::string>& pointNames, std::vector<std::vector<double>>& values,
                               const std::vector<double>& times);
