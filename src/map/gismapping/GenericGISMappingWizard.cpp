/*
 * Gathers shapes from the loaded shapefiles into one flat list, m_shapes, and from then on refers
 * to them by index. Collecting notes the kind, file and index of a shape; record texts and
 * conversion sources are later looked up through that index. The shapes stay owned by their files,
 * so these must stay loaded until the wizard is done.
 */
#include "map/gismapping/GenericGISMappingWizard.h"

#include "data/tree/Questions.h"
#include "gis/shapefile/ArcShape.h"
#include "gis/shapefile/Shapefile.h"
#include "gis/shapefile/ShapefileDbase.h"
#include "gis/shapefile/ShapefileLayers.h"
#include "wingui/draw/Primitives2D.h"

namespace {

// 1 and 8 points, 3 arcs, 5 polygons; -1 for any other shape.
int kindOfShapeType(int type) {
  switch (type) {
    case 1:
    case 8: return 0;
    case 3: return 1;
    case 5: return 2;
    default: return -1;
  }
}

}  // namespace

bool EGenericGISMappingWizard::CollectSelectedShapes() {
  bool useAll = false;
  if (!giAnyShapeSelected())
    utAskYesNoBool(1, "No shapes selected.  Use all shapes in all visible shapefiles for mapping?", &useAll, nullptr);
  // The fields of each file come from the file itself, so that a file's index names its own fields.
  const std::vector<ArcShape*>& heads = giShapeListRegistry();
  for (std::size_t f = 0; f < heads.size(); ++f) {
    const EShapefile* layer = FindShapeLayer(heads[f]);
    // A head without a layer adds an empty list, which keeps f a valid index into m_fieldNames.
    m_fieldNames.push_back(layer ? layer->GetFieldNames() : std::vector<std::string>{});
    const bool shown = layer && layer->IsShown();
    for (const ArcShape* shape = heads[f]; shape; shape = shape->next) {
      // A selected shape counts even when its file is hidden; the user's yes reaches only shown
      // files.
      if (!((useAll && shown) || shape->IsSelected())) continue;
      const int kind = kindOfShapeType(shape->GetShapeType());
      if (kind < 0) continue;
      m_present[kind] = true;
      // The size before the push below is the index this shape is about to take.
      m_collected.push_back({kind, static_cast<int>(f), m_shapes.size()});
      m_shapes.push_back(shape);
    }
  }
  // Finding nothing is not a failure here: Start sees it from m_present and warns.
  return true;
}

std::vector<std::string> EGenericGISMappingWizard::RecordTexts(const Collected& entry, int) const {
  return giGetShapeRecordTexts(*m_shapes[entry.source]);
}

void EGenericGISMappingWizard::SetConversionSources(int kind, const std::vector<std::size_t>& sources) {
  std::vector<const ArcShape*>& target =
      kind == 0 ? m_conversion.pointSources : kind == 1 ? m_conversion.arcSources : m_conversion.polygonSources;
  // The order of sources is kept, because made objects are matched to records by position.
  target.clear();
  for (std::size_t source : sources) target.push_back(m_shapes[source]);
}

void EGenericGISMappingWizard::FinishDrawing() { drFlush(); }
