#pragma once
// The polygon columns that carry a flow package's hydraulic properties into the 3D cells: the
// package that reads each, the cell field it fills and the layers it applies to.
#include <string>
#include <vector>

#include "models/modflow/simulation/ModflowCellStore.h"

struct mfFlowPropertyColumn {
  const char* package;  // "LPF" or "BCF"
  const char* column;
  mfcellfield field;
  bool (*takesLayer)(int k);  // null: every layer
};

const std::vector<mfFlowPropertyColumn>& mfFlowPropertyColumns();

// The value a new polygon's column starts from: that of the grid's first active cell the column
// applies to, or, with no such cell, the constant a new simulation's layer arrays start from.
// False for a column that is not a flow property.
bool mfFlowPropertyStartValue(const std::string& column, double& value);
