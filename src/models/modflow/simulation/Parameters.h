#pragma once
// The simulation's parameters as the MODFLOW-2000 writers ask about them: whether a parameter's key
// value occurs in the array it stands in, how many values the recharge parameters contribute, and
// the removal of the parameters of selected table rows.
#include <functional>
#include <list>
#include <string>

// Parameter types that name an array: 0 horizontal conductivity, 1 horizontal anisotropy, 2 vertical
// conductivity, 4 specific storage, 5 specific yield, 8 recharge.
enum { kParamRecharge = 8 };

struct mfparameter {
  std::string name;
  int type = 0;
  double keyValue = 0.0;
  bool usesPilotPoints = false;
  std::string pilotPointSet;  // the scatter set holding the pilot points
  bool randomize = false;     // drawn anew for each realisation of a stochastic run
  int segments = 1;           // equal-probability segments of Latin Hypercube sampling
  double value = 1.0;         // PARVAL of its definition in the package files
};
using mfparameterlist = std::list<mfparameter>;

// A key value v is found in x when |x - v| <= |(v + x) x 2^-52|.
bool mfMatchesKeyValue(double x, double v);
// Whether the key value occurs in the array of the parameter type: the recharge rate of every
// stress period for recharge, else the flow-package array from the materials when the flow package
// uses material ids, from the package arrays otherwise. False for a type that names no array.
bool mfParamValueInArray(int type, double keyValue);

// The pilot-point sets belong to the scatter sets: their owner installs the count of a set's points
// (0 for a set that is missing).
void mfSetPilotPointCounter(std::function<int(const std::string& set)> counter);
// Over the simulation's parameters from the first-th (0-based): each recharge parameter whose key
// value occurs in the recharge array counts 1, or the points of its pilot-point set when it uses them.
int mfCountRechargeParamValues(int first);

// A selected range of the parameter table: row r (from 1) shows the r-th parameter; column 0 holds
// the row labels.
struct mfcellrange {
  int minRow = -1, minCol = -1, maxRow = -1, maxCol = -1;
};
// Removes the parameter of each selected row that has a selected cell from column 1 on, and only
// that one; nothing for a range with a negative bound or reversed. The number removed.
int mfDeleteSelectedParameters(mfparameterlist& parameters, const mfcellrange& selection);
