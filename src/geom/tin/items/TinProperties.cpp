/*
 * Builds the property rows of a TIN, shows them and takes the edited ones back. Rows are matched
 * by position, so the order built in tnGetTinPropertyRows and the Row constants used by
 * tnApplyTinPropertyRows must agree. The material travels as an index into the material list,
 * which is fetched anew on applying and must still have the same order then.
 */
#include "geom/tin/items/TinProperties.h"

#include <algorithm>
#include <climits>
#include <string>

#include "base/units/Units.h"
#include "core/project/ProjectState.h"
#include "edit/selection/TinSelections.h"
#include "geom/tin/Tin.h"
#include "geom/tin/cards/TinMaterials.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kLengthUnits = 20000, kAreaUnits = 20650;
enum Row { ROW_NAME = 0, ROW_MATERIAL = 1, ROW_HORIZON = 2 };

std::string unitsLabel(int id) {
  std::string text;
  gnGetUnitsLabel(id, text);
  return text;
}

// Each coordinate's extremes start from the first vertex; all 0 without vertices.
void vertexExtents(const vertexlistrec& vertices, Point3d& low, Point3d& high) {
  low = high = vertices.head ? Point3d{vertices.head->x, vertices.head->y, vertices.head->z} : Point3d{};
  for (const vertexrec* v = vertices.head; v; v = v->next) {
    low = {std::min(low.x, v->x), std::min(low.y, v->y), std::min(low.z, v->z)};
    high = {std::max(high.x, v->x), std::max(high.y, v->y), std::max(high.z, v->z)};
  }
}

// The sum is halved once at the end: doubled areas of 6 and 4 give 5. The terms are signed, so
// triangles of opposite orientation cancel instead of adding up.
double planArea(const trianglelistrec& triangles) {
  double twice = 0.0;
  for (const tintrianglerec* t = triangles.head; t; t = t->next) twice += trSignedArea2(*t);
  return twice / 2.0;
}

}  // namespace

std::vector<PropertyItem> tnGetTinPropertyRows(const tinrec& tin) {
  std::vector<std::string> names;
  // Stays -1 when the TIN's material is not listed. With listed ids 1, 5 and 7 and material 5 it
  // becomes 1, the place in the list and not the id.
  int chosen = -1;
  for (const TinMaterial& material : tnListMaterials()) {
    if (material.id == tin.materialId) chosen = static_cast<int>(names.size());
    names.push_back(material.name);
  }
  Point3d low, high;
  vertexExtents(tin.vertices, low, high);
  const std::string length = unitsLabel(kLengthUnits);
  return {
      PropertyItem::Text("TIN name:", tin.name, "", false, true),
      PropertyItem::List("TIN material:", names, chosen, "", false),
      PropertyItem::Integer("Horizon ID:", tin.horizonId, "", false, INT_MIN, INT_MAX),
      PropertyItem::Integer("Number vertices:", tin.vertices.count, "", true),
      PropertyItem::Integer("Number triangles:", tin.triangles.count, "", true),
      PropertyItem::Real("Max x:", high.x, length, true),
      PropertyItem::Real("Min x:", low.x, length, true),
      PropertyItem::Real("Max y:", high.y, length, true),
      PropertyItem::Real("Min y:", low.y, length, true),
      PropertyItem::Real("Max z:", high.z, length, true),
      PropertyItem::Real("Min z:", low.z, length, true),
      PropertyItem::Real("TIN area:", planArea(tin.triangles), unitsLabel(kAreaUnits), true),
      PropertyItem::Real("Centroid,x:", tin.centroid.x, length, true),
      PropertyItem::Real("Centroid,y:", tin.centroid.y, length, true),
      PropertyItem::Real("Centroid,z:", tin.centroid.z, length, true),
  };
}

// Needs at least the first three rows; the read-only ones after them are ignored.
void tnApplyTinPropertyRows(tinrec& tin, const std::vector<PropertyItem>& rows) {
  if (rows[ROW_NAME].text != tin.name) tnSetTinName(&tin, rows[ROW_NAME].text.c_str());
  const std::vector<TinMaterial> materials = tnListMaterials();
  const int chosen = rows[ROW_MATERIAL].intValue;
  // An unlisted material had no index to show, so the row's value is not taken as a choice and the
  // TIN keeps its id.
  const bool currentListed = std::any_of(materials.begin(), materials.end(),
                                         [&tin](const TinMaterial& m) { return m.id == tin.materialId; });
  if (currentListed && chosen >= 0 && chosen < static_cast<int>(materials.size()) &&
      materials[chosen].id != tin.materialId) {
    tin.materialId = materials[chosen].id;
    // Added to the flags already pending. A hidden TIN asks for no redraw here but still carries
    // the rebuild request.
    tin.rebuildFlags |= TIN_REBUILD_TRIANGLES | TIN_REBUILD_FACES;
    if (tin.flags & TIN_VISIBLE) drRequestRedraw(0);
  }
  tin.horizonId = rows[ROW_HORIZON].intValue;
  setProjectModifiedFlags(0x1, 1);
}

// On Cancel the edited rows are dropped: the TIN stays as it was and the project is not marked
// modified.
bool tnEditTinProperties(tinrec* tin) {
  if (!tin) return false;
  std::vector<PropertyItem> rows = tnGetTinPropertyRows(*tin);
  if (!seShowProperties(rows, "Properties")) return false;
  tnApplyTinPropertyRows(*tin, rows);
  return true;
}

bool tnEditNewTin(tinrec** tin) {
  tinrec* shown = *tin;
  if (!shown) {
    if (seSelectedTins().empty()) return false;
    shown = seSelectedTins().front();
  }
  if (tnEditTinProperties(shown)) return false;
  tnDeleteTin(shown);
  *tin = nullptr;
  return true;
}
