#pragma once
// The areal-property columns of MODFLOW polygons, appended after the source/sink columns.
#include <set>
#include <string>
#include <vector>

#include "map/conmod/ColumnScheme.h"

void AddModflowArealColumns(AttColumns& columns, const std::set<std::string>& areal,
                            const std::vector<std::string>& species, const std::vector<std::string>& activeParameters,
                            bool transport);
