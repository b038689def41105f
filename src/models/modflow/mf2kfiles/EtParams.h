#pragma once
// The EVT parameter lines of a stress period, from the tables of EMfSimulation::BuildEtParams
// (defined with this file).
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class EMfSimulation;

// The keys of the ET parameters the EVT file defines, with -999 for its catch-all "ET_999": those
// whose key an active cell's rate holds; none in a transient simulation, which takes no ET parameters.
std::set<int> mfEtParameterKeysDefined(const EMfSimulation& s);

// Empties lines and count; then, in ascending key order, each key whose periods include the period
// (from 1) adds one to count and "%s %d\n": its name, with IETSPF 20 for "ET_999", else 0.
void mfCollectEvtPeriodParameterLines(const std::map<int, std::set<int>>& clusters,
                                      const std::map<int, std::pair<std::string, double>>& names,
                                      std::vector<std::string>& lines, int& count, int period);
