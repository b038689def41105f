#include "geom/tin/TinEditDrawing.h"

#include "display/DrawCallbacks.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayOptions.h"
#include "geom/tin/TinDrawing.h"
#include "wingui/draw/Primitives2D.h"

void tnDrawEditedTriangles(vertexlistrec& vertices, std::initializer_list<tintrianglerec*> triangles) {
  const tinDisplayOptions& o = tnGetDisplayOptions();
  if (!o.triangles.IsOn()) return;
  tinrec* owner = tnGetActiveTin();
  for (tinrec* tin : tnGetTins())
    if (&tin->vertices == &vertices) owner = tin;
  if (!owner) return;
  dpSetColor(o.triangles.GetColor());
  dpSetLineStyle(o.triangles.style, o.triangles.width);
  for (tintrianglerec* t : triangles)
    if (t) dpiDrawTriangleEdges(*t, nullptr);
  drFlush();
}
