#pragma once
// 3D data -> 2D data: a scalar dataset of the 3D grid becomes a scalar dataset of the 2D grid, one
// value per ij column (GridColumnStatistics.h), for one time step or all of them.

class functionrec;

// The choices of the "3D Data Set -> 2D Data Set" dialog.
struct GridDataSetConversion {
  functionrec* dataset = nullptr;
  bool allSteps = true;
  int timeStep = -1;  // -1: the dataset's current step
  int layer = 1;
  int method = 2;
};
// Runs the dialog; false when it was cancelled. The GUI installs it.
using GridDataSetConversionDialog = bool (*)(GridDataSetConversion& choices);
void fdiSetConvertGridDatasetDialog(GridDataSetConversionDialog dialog);

// The command: the grids must match in plan and type (else an error and nothing else), then the
// dialog and the conversion. True when the dialog was accepted (the project is then modified).
bool fdiConvert3DGridDatasetTo2D();
// Asks the new dataset's name and builds it in the 2D grid's list. A conversion that stops part-way
// removes its new dataset and file. False when nothing was made.
bool fdiBuild2DGridDataSetFrom3DGridDataSet(functionrec* dataset, bool allSteps, int timeStep, int layer, int method);
