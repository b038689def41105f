#pragma once
// A point layer of the GIS map as the code that reads its features sees it: the fields of its
// table, searches over its features, and each feature's values, point and z. Every read may fail,
// as the map's component library allows; each call says so. The GIS module implements it; the
// layer belongs to the GIS node that holds it.
#include <memory>
#include <string>
#include <vector>

class GisMapFeature {
 public:
  virtual ~GisMapFeature() = default;
  // The value of the field as text; false when it does not convert to text.
  virtual bool GetFieldText(int field, std::string& text) const = 0;
  // The value of the field as a double; false when it does not convert to one.
  virtual bool GetFieldDouble(int field, double& value) const = 0;
  // The x and y of the feature's point; false when its coordinates cannot be read.
  virtual bool GetPoint(double& x, double& y) const = 0;
  // Whether the point geometry is z-aware, and its z when it is; false when that cannot be read.
  virtual bool GetPointZ(bool& zAware, double& z) const = 0;
};

// A pass over the layer's features in their order.
class GisFeatureCursor {
 public:
  virtual ~GisFeatureCursor() = default;
  // The next feature, null after the last; false when the cursor cannot give one.
  virtual bool NextFeature(std::unique_ptr<GisMapFeature>& feature) = 0;
};

class GisMapLayer {
 public:
  virtual ~GisMapLayer() = default;
  // Whether the layer is a feature layer; one that is not has nothing to read.
  virtual bool HasFeatures() const = 0;
  // The names of the fields of the layer's table, in table order; false when the table or its
  // fields cannot be read.
  virtual bool GetFieldNames(std::vector<std::string>& names) const = 0;
  // A new cursor over all the layer's features; null when the search gives none.
  virtual std::unique_ptr<GisFeatureCursor> Search() = 0;
  // The layer's name; empty when it cannot be had.
  virtual std::string GetLayerName() const = 0;
};
