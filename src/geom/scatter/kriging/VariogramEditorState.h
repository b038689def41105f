#pragma once
// What the variogram editor works on, apart from its controls: its own copy of a kriging data record,
// the scatter set variograms are computed from, the selections and the slider scales. The editor
// window drives it and redraws from it; tests drive it directly.
#include <functional>

#include "geom/scatter/kriging/KrigingData.h"

struct scatterrec;

struct krVariogramEditor {
  bool is2D = true;
  scatterrec* set = nullptr;      // may be absent: then no variogram can be made
  bool restrictModels = false;    // only Spherical and Exponential
  EKrigingData data;              // the editor's copy
  int selectedVariogram = -1;     // -1 none
  int selectedStructure = -1;
  double nuggetScale = 80.0, contributionScale = 100.0, rangeScale = 66.7;
  // Runs the Experimental Variogram dialog on a new variogram with the name index; false on Cancel.
  std::function<bool(EExpVariogram&, bool is2D, int index)> runVariogramDialog;
};

// The scales from the experimental variograms, or the defaults without any.
void krSliderScales(const EKrigingData& data, double& rangeScale, double& contributionScale, double& nuggetScale);
// The scales raised for the selected structure (the "show structure" rule), before the controls show it.
void krScalesForStructure(krVariogramEditor& editor);
// A new experimental variogram computed from the editor's set; false after a warning or a cancelled
// dialog (nothing added).
bool krNewExpVariogram(krVariogramEditor& editor, bool showDialog);
// Appends a structure with its defaults scaled to the variograms, and selects it.
void krNewStructure(krVariogramEditor& editor);
// Makes the first semivariogram when none exists and the first structure when none exists.
void krStandardVariogram(krVariogramEditor& editor);
// A new model type for the selected structure; Power gets range 1 and half the contribution scale.
void krSetStructureModel(krVariogramEditor& editor, int modelType);
