#pragma once
// One value per 3D grid cell from a data source, for the cell shading, the layer contours and the
// value labels: the active dataset's values at its current step, or a model array's.
#include <vector>

struct datasourcerec;

struct displayvalues {
  std::vector<float> values;          // by cell id - 1
  std::vector<unsigned char> flags;   // 1 where the cell has a value
  float minimum = 0.0f, maximum = 0.0f;  // over the cells with a value
  bool owned = false;
};

extern displayvalues gdDisplayValues;

// Rebuilds the values from the source (null: the display source; nothing without one). A model
// source whose model does not exist falls back to the dataset (the record is reset). True when at
// least one value was found.
bool gdiInitialize3DDataArrays(datasourcerec* source);
void gdiFree3DDataArrays();
// The MODFLOW array value of one cell (model-array ids 0 to 18 but 9) into value; nothing stored
// when the source (null: the display source) or the array gives none.
void gdiGetCellModelArrayValue(int cellId, datasourcerec* source, double& value);
// The largest and smallest value of the layer-contour source's transport (MODPATH) array over the
// active cells that have one; true when no cell has a value.
bool gdGetMt3dArrayRange(double& largest, double& smallest);
bool gdGetModpathArrayRange(double& largest, double& smallest);
