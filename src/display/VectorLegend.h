#pragma once
// What the vector-arrow legend shows: the magnitude range that colours the arrows and the name of
// the vector data set drawn. Each object kind that draws vectors installs a source telling what it
// shows; until one does, no vectors are shown and the legend is skipped.
#include <functional>
#include <string>

struct arShownVectors {
  std::string name;  // the vector data set drawn
  std::string time;  // the current step's time; empty for a data set of one step
  double minimum = 0.0, maximum = 0.0;  // magnitudes
};
// Fills the record and returns true while the kind shows vectors.
using arShownVectorSource = std::function<bool(arShownVectors&)>;
void arAddShownVectorSource(arShownVectorSource source);
void arResetShownVectorSources();

class functionrec;
// The record of a kind whose arrows show the data set: its name, the current step's time when it has
// more than one step, and that step's magnitudes. False, leaving the record, without a data set or
// with the arrows off.
bool arFillShownVectors(functionrec* dataset, bool arrowsOn, arShownVectors& shown);

// The legend's range (the vector options' specified range when set, else the magnitudes shown) and
// title (the data set shown by every kind, "VECTOR" when two differ, "%s : %s" with the step's time).
// False, with the title "__NONE__" when nothing shows vectors, or when the range is empty.
bool arGetVectorLegendInfo(double& minimum, double& maximum, std::string& title);
