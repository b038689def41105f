#pragma once
// A point layer of the GIS module as a 2D scatter set: one point per feature, labels from the first
// field named like a name or label, one dataset per field that reads as a number in the first
// feature. The GIS layers (shapefiles and map layers) hand their features over in this form, so that
// every value is read from the feature of its own point.
#include <string>
#include <vector>

struct GisPointFeature {
  bool hasPoint = true;  // false: the coordinates could not be read; the feature is passed over
  double x = 0.0, y = 0.0, z = 0.0;
  std::vector<std::string> values;  // one text per field
};

struct GisPointLayer {
  std::string name;
  std::vector<std::string> fields;
  std::vector<GisPointFeature> features;
};

// The field taken for labels: the first whose lower-case name holds "name" or "label"; -1 for none.
int scLabelField(const std::vector<std::string>& fields);
// A field's value as a real; -999 when the text does not read as one.
double scGisFieldValue(const std::string& text);
// The new active 2D set of the layer; false (after "Shapefile has no records" when the layer has no
// features) when nothing was made.
bool scConvertPointLayerToScatter(const GisPointLayer& layer);
