#pragma once
// One description of a GIS point layer served through both kinds of source the conversions read: a
// shapefile and a map layer whose reads can be made to fail.
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gis/sources/GisMapLayer.h"
#include "gis/sources/GisShapefile.h"

struct FakeFeature {
  bool hasPoint = true;  // false: a null shape, a map feature whose coordinates cannot be read
  double x = 0.0, y = 0.0, z = 0.0;
  bool zAware = false;             // read by the map layer only
  std::vector<std::string> texts;  // one per field
};

struct FakeLayerData {
  std::string name;
  std::vector<std::string> fields;
  std::vector<FakeFeature> features;
};

class FakeShape : public GisShape {
 public:
  FakeShape(const FakeFeature& feature, const FakeShape* next) : feature_(feature), next_(next) {}
  const GisShape* GetNextShape() const override { return next_; }
  std::vector<Point2d> GetShapePoints() const override {
    if (!feature_.hasPoint) return {};
    return {{feature_.x, feature_.y}, {feature_.x + 1.0, feature_.y + 1.0}};
  }
  std::vector<std::string> GetShapeAttributes() const override { return feature_.texts; }

 private:
  const FakeFeature& feature_;
  const FakeShape* next_;
};

class FakeShapefile : public GisShapefile {
 public:
  explicit FakeShapefile(FakeLayerData data) : data_(std::move(data)) {
    const FakeShape* next = nullptr;
    for (auto f = data_.features.rbegin(); f != data_.features.rend(); ++f) {
      shapes_.insert(shapes_.begin(), std::make_unique<FakeShape>(*f, next));
      next = shapes_.front().get();
    }
  }
  std::string GetFileName() const override { return data_.name; }
  std::vector<std::string> GetFieldNames() const override { return data_.fields; }
  const GisShape* GetFirstShape() const override { return shapes_.empty() ? nullptr : shapes_.front().get(); }
  std::vector<std::vector<std::string>> GetAllShapeAttributes() const override {
    std::vector<std::vector<std::string>> rows;
    for (const FakeFeature& f : data_.features) rows.push_back(f.texts);
    return rows;
  }
  // The point conversions do not write back.
  void EditShapePoints(const std::function<void(std::vector<Point3d>&)>&) override {}
  void SetExtents(const Point3d&, const Point3d&) override {}

 private:
  FakeLayerData data_;
  std::vector<std::unique_ptr<FakeShape>> shapes_;
};

// How many reads of each kind the map layer answers before it fails.
struct MapReadLimits {
  bool hasFeatures = true;
  bool tableReadable = true;
  int searches = INT_MAX;      // searches that give a cursor
  int featureReads = INT_MAX;  // next-feature calls over all cursors, the end included
  int zReads = INT_MAX;
};

class FakeMapFeature : public GisMapFeature {
 public:
  FakeMapFeature(const FakeFeature& feature, MapReadLimits& limits) : feature_(feature), limits_(limits) {}
  bool GetFieldText(int field, std::string& text) const override {
    if (field < 0 || static_cast<std::size_t>(field) >= feature_.texts.size()) return false;
    text = feature_.texts[static_cast<std::size_t>(field)];
    return true;
  }
  // Only a whole number converts, as a text value of the map does.
  bool GetFieldDouble(int field, double& value) const override {
    std::string text;
    if (!GetFieldText(field, text) || text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return *end == '\0';
  }
  bool GetPoint(double& x, double& y) const override {
    x = feature_.x, y = feature_.y;
    return feature_.hasPoint;
  }
  bool GetPointZ(bool& zAware, double& z) const override {
    if (limits_.zReads-- <= 0) return false;
    zAware = feature_.zAware, z = feature_.z;
    return true;
  }

 private:
  const FakeFeature& feature_;
  MapReadLimits& limits_;
};

class FakeMapLayer : public GisMapLayer {
 public:
  explicit FakeMapLayer(FakeLayerData data, MapReadLimits limits = {}) : data_(std::move(data)), limits_(limits) {}
  bool HasFeatures() const override { return limits_.hasFeatures; }
  bool GetFieldNames(std::vector<std::string>& names) const override {
    names = data_.fields;
    return limits_.tableReadable;
  }
  std::unique_ptr<GisFeatureCursor> Search() override {
    if (limits_.searches-- <= 0) return nullptr;
    return std::make_unique<Cursor>(*this);
  }
  std::string GetLayerName() const override { return data_.name; }

 private:
  class Cursor : public GisFeatureCursor {
   public:
    explicit Cursor(FakeMapLayer& layer) : layer_(layer) {}
    bool NextFeature(std::unique_ptr<GisMapFeature>& feature) override {
      if (layer_.limits_.featureReads-- <= 0) return false;
      const std::vector<FakeFeature>& all = layer_.data_.features;
      feature = next_ < all.size() ? std::make_unique<FakeMapFeature>(all[next_++], layer_.limits_) : nullptr;
      return true;
    }

   private:
    FakeMapLayer& layer_;
    std::size_t next_ = 0;
  };

  FakeLayerData data_;
  MapReadLimits limits_;
};
