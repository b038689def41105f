#pragma once
// The curves of the boundary-condition files of one save. A condition with a series names it; a
// constant gets a generated curve, shared by the conditions of one file with exactly that value. The
// generated ids run on over the files of the save from the series count plus 10000.
#include <cstdio>
#include <map>
#include <set>

struct EWsBcCurves {
  // counter: the save's curveCounter, shared by the files of the save.
  explicit EWsBcCurves(int& counter) : curveCounter(counter) {}
  // The curve number a card carries: the series id, or for -1 the generated id of the value.
  int Settle(int curveId, double value);

  int& curveCounter;
  std::set<int> seriesIds;
  std::map<double, int> constantCurves;  // exact values
};

// The first curveCounter of a save.
int wsFirstCurveCounter();
// The series in ascending id order, then the constants in ascending value order as "curve_<id>", with
// one point at 0.0 or, when totalTime > 0, a second at totalTime. False for no file.
bool wsiWriteBcCurves(std::FILE* file, const EWsBcCurves& curves, double totalTime);
