#pragma once
// The EVT parameter lines of a stress period, from the tables of EMfSimulation::BuildEtParams
// (defined with this file).
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class EMfSimulation;

// The key of the EVT file's catch-all parameter "ET_999".
inline constexpr int kEtCatchAllKey = -999;

// The keys of the ET parameters the EVT file defines, with kEtCatchAllKey for "ET_999": those
// whose key an active cell's rate holds; none in a transient simulation, which takes no ET parameters.
std::set<int> mfEtParameterKeysDefined(const EMfSimulation& s);

// Empties lines and count; then, in ascending key order, each key whose periods include the period
// (from 1) adds one to count and "%s %d\n": its name, with IETSPF 20 for "ET_999", else 0.
void mfCollectEvtPeriodParameterLines(const std::map<int, std::set<int>>& clusters,
                                      const std::map<int, std::pair<std::string, double>>& names,
                                      std::vector<std::string>& lines, int& count, int period);
