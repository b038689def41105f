#pragma once
// The value attribute table of a raster layer of the GIS map: the default attribute table of the
// raster's first band, its columns the fields and its rows the records, each value as text.
#include <string>
#include <vector>

class aoLayer;

struct aoRasterTable {
  std::vector<std::string> fields;
  std::vector<std::vector<std::string>> rows;  // one text per field
};

// The text a value shows when it is neither a number nor text.
constexpr const char* kRasterValueUnknown = "???";

// Whether the layer is a raster layer whose first band has an attribute table.
bool aoHasRasterAttributeTable(const aoLayer& layer);
// Reads the table of the layer's first band; false when there is none.
bool aoReadRasterAttributeTable(const aoLayer& layer, aoRasterTable& table);
