/*
 * Describes each 1D mesh list by its name, display attribute and drawing body, and passes it to
 * the shared list builder. The body calls back into the installed drawing object, which is asked
 * once per pass whether a mesh exists. Without a mesh the lists are still processed, with bodies
 * that draw nothing.
 */
#include "geom/mesh/display/Mesh1DDisplayLists.h"

#include <utility>

#include "core/drawing/DrawCallbacks.h"
#include "display/DisplayListBuild.h"
#include "geom/mesh/display/MeshDisplayOptions.h"

namespace {

E1DMeshDrawing* installed = nullptr;

}  // namespace

void mdSet1DMeshDrawing(E1DMeshDrawing* drawing) { installed = drawing; }

void dpDisplay1DMeshLists(unsigned char force) {
  EMesh1DDispOpts& o = mdGet1DMeshDispOpts();
  E1DMeshDrawing* mesh = installed && installed->Exists() ? installed : nullptr;
  if (mesh) mesh->RefreshStaleElevations();
  // In the order of E1DMeshPart.
  const std::pair<const char*, EDispAtt*> lists[] = {
      {"1dMesh_Nodes", &o.node},
      {"1dMesh_Elements", &o.meshElement},
      {"1dMesh_StorageJuncs", &o.storageJunction},
      {"1dMesh_StorageJuncNums", &o.storageJunctionNumber},
      {"1dMesh_RiverJuncNums", &o.riverJunctionNumber},
      {"1dMesh_Structures", &o.structure},
      {"1dMesh_StructureNums", &o.structureNumber},
      {"1dMesh_ScalarVals", &o.scalarValue},
      {"1dMesh_NodeNums", &o.nodeNumber},
      {"1dMesh_ElementNums", &o.elementNumber},
      {"1dMesh_ReachNums", &o.reachNumber},
      {"1dMesh_VecArrows", &o.vectors},
      {"1dMesh_Contours", &o.contours},
  };
  // The running index is cast to the part, so the table and the enum must change together: entry
  // 11 is 1dMesh_VecArrows and must stay VectorArrows.
  int index = 0;
  for (const auto& [name, attribute] : lists) {
    EDispAtt& att = *attribute;
    const auto part = static_cast<E1DMeshPart>(index++);
    dpListBuild b;
    b.name = name;
    b.needsRebuild = att.IsDirty() != 0;
    b.optionOn = att.IsOn() != 0;
    b.objectShown = mesh && mesh->Visible();
    b.font = dpTextFont(att);
    b.body = [&o, &att, mesh, part] {
      if (!mesh) return false;
      // Contours are drawn with the mesh element attribute, not their own. The arrows get no
      // attribute here, because their drawing passes its colour itself.
      if (part == E1DMeshPart::Contours)
        dpSetDispAtt(o.meshElement);
      else if (part != E1DMeshPart::VectorArrows)
        dpSetDispAtt(att);
      mesh->Draw(part);
      return false;
    };
    b.markBuilt = [&att] { att.SetDirty(0); };
    if (part == E1DMeshPart::VectorArrows) b.onShown = [] { dpSetVectorLegendFlag(1); };
    dpBuildList(b, force);
  }
}
