#pragma once
// A layer of the GIS map: what every layer answers (name, visibility, extent, transparency, drawing,
// the data source it reads) and, for layers over a feature class, the feature facets (geometry kind,
// selectable flag, selection, identify). The kinds read through GDAL/OGR derive from it.
#include <set>
#include <string>
#include <vector>

#include "gis/map/ComResult.h"

enum class aoLayerKind { Feature, Raster, Tin, Cad };

// Geometry kinds of a feature class, as the tree item kinds are chosen by them.
enum : int {
  kGeometryNull = 0, kGeometryPoint = 1, kGeometryMultipoint = 2, kGeometryPolyline = 3, kGeometryPolygon = 4,
  kGeometryEnvelope = 5, kGeometryPath = 6, kGeometryLine = 13, kGeometryCircularArc = 14,
  kGeometryEllipticArc = 15, kGeometryBezierCurve = 16,
};

// Feature types of a feature class: simple, annotation, dimension.
enum : int { kFeatureSimple = 1, kFeatureAnnotation = 11, kFeatureDimension = 12 };

// Interactive selection methods: new, add to, remove from, select from the current selection.
enum : int { kSelectionNew = 0, kSelectionAdd = 1, kSelectionRemove = 2, kSelectionFrom = 3 };

struct aoEnvelope {
  double xmin = 0.0, ymin = 0.0, xmax = 0.0, ymax = 0.0;
};

struct aoFieldValue {
  std::string name, value;
};

// A feature found at a point: its layer, its id and its fields in table order.
struct aoIdentifiedFeature {
  std::string layer;
  long long id = 0;
  std::vector<aoFieldValue> fields;
};

class aoLayer {
 public:
  virtual ~aoLayer() = default;

  virtual aoLayerKind Kind() const = 0;
  // False when the layer has no extent (no data).
  virtual bool GetExtent(aoEnvelope& extent) const = 0;
  // Draws the layer in world coordinates through the drawing layer.
  virtual void Draw() const = 0;
  // The data source the layer reads, and the class within it (empty for a single-class source).
  virtual std::string GetSource() const = 0;
  virtual std::string GetSourceClass() const { return {}; }
  // The spatial reference of the layer's data as WKT; empty when unknown.
  virtual std::string GetSpatialReference() const { return {}; }
  virtual bool SupportsTransparency() const { return true; }

  // Feature facets: only a feature layer answers true; the others keep the defaults.
  virtual bool IsFeatureLayer() const { return false; }
  // Whether the layer has a feature class to read; a feature layer without one is refused by the map.
  virtual bool HasFeatureClass() const { return false; }
  virtual int GetGeometryKind() const { return kGeometryNull; }
  virtual int GetFeatureType() const { return kFeatureSimple; }
  // Selects the features that match the attribute filter, combined by the method with the current
  // selection; E_FAIL when the filter does not read.
  virtual HRESULT SelectFeatures(const std::string& where, int method) { return E_NOINTERFACE; }
  virtual long GetSelectionCount() const { return 0; }
  virtual void ClearSelection() {}
  // The features within the distance of the point (world units).
  virtual std::vector<aoIdentifiedFeature> Identify(double x, double y, double distance) const { return {}; }
  virtual std::vector<std::string> GetFieldNames() const { return {}; }

  const std::string& GetName() const { return m_name; }
  void SetName(const std::string& name) { m_name = name; }
  bool IsVisible() const { return m_visible; }
  void SetVisible(bool visible) { m_visible = visible; }
  bool IsSelectable() const { return m_selectable; }
  void SetSelectable(bool selectable) { m_selectable = selectable; }
  // Whether the layer draws its selected features highlighted (annotation layers do not).
  bool ShowsSelection() const { return m_showsSelection; }
  void SetShowsSelection(bool shows) { m_showsSelection = shows; }
  // Transparency in percent, 0 opaque.
  int GetTransparency() const { return m_transparency; }
  void SetTransparency(int percent) { m_transparency = percent; }

 private:
  std::string m_name;
  bool m_visible = true;
  bool m_selectable = true;
  bool m_showsSelection = false;
  int m_transparency = 0;
};

// Combines the features found with the current selection by the method.
void aoCombineSelection(std::set<long long>& selection, const std::set<long long>& found, int method);
