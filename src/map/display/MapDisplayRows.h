#pragma once
// The working copies of the map's six display records that the "Map" page edits, and the rows of
// its table: per row a header and the point, arc and polygon attribute it shows (null: no cell).
#include <string>
#include <vector>

#include "map/display/MapDisplaySettings.h"

struct MapDisplayRecords {
  MapDisplayOptions options;
  MapModaemBcDisplay modaem;
  MapFemwaterBcDisplay femwater;
  MapSeep2dBcDisplay seep2d;
  MapModflowBcDisplay modflow;
  MapWashBcDisplay wash;

  // From and into the global records.
  void Load();
  void Store() const;
};

struct MapDisplayRow {
  const char* header;
  EDispAtt* point;
  EDispAtt* arc;
  EDispAtt* polygon;
};

// "ID", "Labels" and "Objects": the general members, rows 1 to 3 of the table.
std::vector<MapDisplayRow> feMapGeneralDisplayRows(MapDisplayRecords& records);
// The boundary-condition rows of a model name, compared exactly ("MODFLOW", ...); for "WASH123D"
// the coverage type chooses the table ("3D", "1D", any other the 2D one). None for other names.
std::vector<MapDisplayRow> feMapModelDisplayRows(MapDisplayRecords& records, const std::string& model,
                                                 const std::string& washCoverageType);
