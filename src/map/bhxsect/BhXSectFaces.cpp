/*
 * Turns a panel's polygons into coloured triangles by borrowing the program's 2D mesh and the
 * active coverage for a moment. bxBuildFaces stretches the panel, lets scope objects save the
 * shared state, runs the generator and hands each element to addElement, which files it under its
 * material's zone. Everything borrowed goes back before the zone centres are computed and the
 * zones are marked valid.
 */
#include "map/bhxsect/BhXSectFaces.h"

#include <algorithm>
#include <vector>

#include "core/geometry/TriList.h"
#include "data/materials/MaterialZones.h"
#include "geom/borehole/Borehole.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectPanel.h"
#include "map/commands/MeshSetAside.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/meshgen/MapToMesh.h"
#include "map/meshgen/MeshingPolygons.h"

namespace {

// The faces are built while the scene is drawn: the generator shows no dialog, progress or redraw.
class QuietGeneration {
 public:
  QuietGeneration() : was_(myiGetQuietFlag()) { myiSetQuietFlag(true); }
  // Puts back the earlier value instead of false, so a caller that was already quiet stays quiet.
  ~QuietGeneration() { myiSetQuietFlag(was_); }
  QuietGeneration(const QuietGeneration&) = delete;
  QuietGeneration& operator=(const QuietGeneration&) = delete;

 private:
  bool was_;
};

// The panel is the active coverage, with its polygons marked for meshing, while the generator runs;
// the active coverage and the marks come back afterwards.
class PanelMeshing {
 public:
  // The active coverage is saved in the initializer, before the next line replaces it. The marks
  // hold polygon pointers, so the panel's polygons must outlive this object.
  explicit PanelMeshing(coveragerec* panel) : active_(feGetActiveCoverage()) {
    feSetActiveCoverage(panel, false);
    for (fpolyrec* p = panel->polygons.head; p; p = p->next) {
      marks_.emplace_back(p, p->selected);
      // A polygon without an outside boundary is left unmarked, which keeps it out of the meshing.
      p->selected = p->outside ? 1 : 0;
    }
  }
  ~PanelMeshing() {
    for (auto& [polygon, mark] : marks_) polygon->selected = mark;
    feSetActiveCoverage(active_, false);
  }
  PanelMeshing(const PanelMeshing&) = delete;
  PanelMeshing& operator=(const PanelMeshing&) = delete;

 private:
  coveragerec* active_;
  std::vector<std::pair<fpolyrec*, unsigned char>> marks_;
};

// The element's corners as triangles of its material's zone, fanned from the first corner.
void addElement(bhxsectrec& record, const elementrec& element) {
  materialzone* zone = mlNewMaterialzone(record.zones, record.zoneCount, element.material);
  if (!zone->trilist) zone->trilist = soInitTriList();
  trilistrec* list = zone->trilist;
  if (!list) return;
  // A quadratic element has its midside nodes at the odd positions.
  const int step = element.order == 2 ? 2 : 1;
  // An 8-node quadrilateral gives 8 / 2 = 4 corners from nodes 0, 2, 4 and 6, a 6-node triangle 3.
  // The cap of 4 leaves out further nodes.
  const int corners = std::min(element.numNodes / step, 4);
  // Triangle corners are indexes into the zone's shared point list, so they start at its present
  // size: a quadrilateral added at 12 gives 12-13-14 and 12-14-15.
  const int base = static_cast<int>(list->points.size());
  for (int k = 0; k < corners; ++k) {
    const noderec* n = element.nodes[k * step];
    // bxPanelToWorld divides x by hScale but takes y as elevation, so only vScale is undone here.
    // It needs the hScale the mesh was made with, hence the elements are read before the panel is
    // put back.
    list->points.push_back(bxPanelToWorld(record, n->x, n->y / record.vScale));
  }
  for (int k = 1; k + 1 < corners; ++k) {
    trianglerec triangle;
    triangle.corner[0] = base, triangle.corner[1] = base + k, triangle.corner[2] = base + k + 1;
    list->triangles.push_back(triangle);
  }
  list->numPoints = static_cast<int>(list->points.size());
  list->numTriangles = static_cast<int>(list->triangles.size());
}

// The centre is the mean of the stored corners; a corner shared by several elements counts once
// for each. Empty zones are skipped, which also avoids dividing by zero.
void setZoneCentres(bhxsectrec& record) {
  for (materialzone* z = record.zones.get(); z; z = z->next.get()) {
    if (!z->trilist || z->trilist->points.empty()) continue;
    Point3d sum;
    for (const Point3d& p : z->trilist->points) sum.x += p.x, sum.y += p.y, sum.z += p.z;
    const double n = static_cast<double>(z->trilist->points.size());
    z->centreX = sum.x / n, z->centreY = sum.y / n, z->centreZ = sum.z / n;
  }
}

}  // namespace

void bxBuildFaces(bhxsectrec& record) {
  if (record.zones) {
    if (record.facesValid) return;
    // Outdated zones are freed before the checks below, so a panel that has lost its polygons or a
    // borehole keeps no old faces.
    mlFreeMaterialzoneList(record.zones, record.zoneCount);
  }
  if (!record.panel || record.panel->polygons.count <= 1 || !record.leftHole || !record.rightHole) return;
  // The height runs from the higher top to the lower bottom: tops 105 and 98 with bottoms 60 and
  // 70 give 45. The minimum of 1 keeps the horizontal scale positive.
  double extent = std::max(record.leftHole->top.z, record.rightHole->top.z) -
                  std::min(record.leftHole->bottom.z, record.rightHole->bottom.z);
  if (extent < 1.0) extent = 1.0;
  const double oldScale = record.hScale;
  bxSetHorizontalScale(record, extent);
  {
    meshrec& mesh = me2DMesh();
    // The three guards end with this block in reverse order: marks and active coverage, quiet
    // flag, then the user's mesh. The elements have to be copied inside it, while the generated
    // mesh is still in place.
    const EMeshSetAside userMesh(mesh, true);
    const QuietGeneration quiet;
    const PanelMeshing marks(record.panel);
    if (meiMapPolygonsToMesh(false, true, true, true, mesh))
      for (const elementrec* e = mesh.elements.head; e; e = e->next) addElement(record, *e);
  }
  bxSetHorizontalScale(record, oldScale);
  setZoneCentres(record);
  record.facesValid = 1;
}
