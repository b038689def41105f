/*
 * Paints and unpaints chosen triangles directly, guided by the TIN display options and by contour
 * option slot 0. Drawing goes from contours up to vertices, while erasing repeats the same shapes
 * with the same attributes but in the background colour. The low-level calls depend on the current
 * drawing attributes, so each step sets its own before it draws. Erasing contour lines changes
 * slot 0 for a moment and puts it back.
 */
#include "geom/tin/TinTriangleRedraw.h"

#include "core/drawing/DrawCallbacks.h"
#include "display/contour/ContourLines.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayLists.h"
#include "geom/tin/TinDisplayOptions.h"
#include "geom/tin/TinDrawing.h"
#include "wingui/draw/Attributes.h"

namespace {

constexpr int kTinContourSlot = 0;

drColor backgroundColor() {
  drColor color{};
  drGetBackgroundColor(&color);
  return color;
}

bool colorFilled() { return cnGetContourOptions(kTinContourSlot).method == kContourColorFill; }

// Uses whatever attribute and colour are current, which lets the drawing and the erasing function
// share it.
void drawVertices(const tintrianglerec& triangle) {
  for (const vertexrec* v : triangle.corner) dpDrawPoint(v->x, v->y, v->z, 0);
}

// The contour lines of the triangles with the current line settings of slot 0.
void traceContourLines(const tintrianglelist& triangles) {
  // Selecting here, at each trace, is what lets dpEraseTinContours change the slot first and have
  // its background colour used.
  cnSelectContourOptions(kTinContourSlot);
  ContourListPtr lines;
  if (!cnNewContourListRecord(lines)) return;
  // The lines of all the triangles are gathered in one record and drawn together at the end.
  for (const tintrianglerec* t : triangles) cnContourTinTriangle(lines.get(), *t, false);
  cnDrawContourLines(lines.get(), nullptr);
}

// A colour fill under "Color Fill", else the contour lines.
void contourTriangles(const tintrianglelist& triangles) {
  if (colorFilled())
    tnFillTinTriangles(triangles, false);
  else
    traceContourLines(triangles);
}

}  // namespace

void dpDrawTinTriangle(const tinrec& tin, const tintrianglerec& triangle) { dpDrawTinTriangles(tin, {&triangle}); }

void dpDrawTinTriangles(const tinrec& tin, const tintrianglelist& triangles) {
  const tinDisplayOptions& o = tnGetDisplayOptions();
  // Contours come first, so that a colour fill does not cover the edges, boundary and vertices
  // drawn after it.
  if (o.contours.IsOn()) contourTriangles(triangles);
  for (const tintrianglerec* t : triangles) {
    if (o.triangles.IsOn()) {
      // Set again for every triangle, because the boundary and vertex steps of the previous one
      // leave their own attributes behind.
      tnSetTinEdgeAttributes(tin);
      dpiDrawTriangleEdges(*t, nullptr);
    }
    if (o.boundary.IsOn()) {
      dpSetDispAtt(o.boundary);
      dpiDrawTriangleBoundaryEdges(*t);
    }
    if (o.vertices.IsOn()) dpDrawTriangleVertices(*t);
  }
}

void dpEraseTinTriangles(const tinrec&, const tintrianglelist& triangles) {
  const tinDisplayOptions& o = tnGetDisplayOptions();
  const drColor background = backgroundColor();
  for (const tintrianglerec* t : triangles) {
    if (o.triangles.IsOn()) {
      dpSetDispAtt(o.triangles);
      // The colour is overridden after the edge attribute is applied; the other way round the
      // attribute would bring its own colour back.
      dpSetColor(background);
      dpiDrawTriangleEdges(*t, nullptr);
    }
    if (o.boundary.IsOn()) {
      dpSetDispAtt(o.boundary);
      dpSetColor(background);
      dpiDrawTriangleBoundaryEdges(*t);
    }
    if (o.vertices.IsOn()) dpEraseTriangleVertices(*t);
  }
  if (o.contours.IsOn()) dpEraseTinContours(triangles);
}

void dpEraseTinContours(const tintrianglelist& triangles) {
  // A colour fill is painted over as areas, so none of the slot changes below are needed for it.
  if (colorFilled()) return dpEraseTrianglesFill(triangles);
  EContourOptions& slot = cnGetContourOptions(kTinContourSlot);
  const int colorMethod = slot.GetLineColorMethod();
  const bool userColors = slot.specifyColors;
  // The attributes are held as a copy, because the slot itself is about to be overwritten. The
  // erasing copy differs from it in colour alone, so it covers the same strokes.
  const EDispAttLine attributes = slot.GetLineAttributes();
  EDispAttLine erasing = attributes;
  erasing.SetColor(backgroundColor());
  // The user's colour of each specified value would win over the line colour: the old lines would be
  // drawn again in their own colours instead of being erased.
  slot.specifyColors = false;
  slot.SetLineColorMethod(kContourLineSpecifiedColor);
  slot.SetLineAttributes(erasing);
  traceContourLines(triangles);
  slot.SetLineAttributes(attributes);
  slot.SetLineColorMethod(colorMethod);
  slot.specifyColors = userColors;
  // The trace selected the slot while it held the erasing settings. Selecting it once more after
  // the restore makes the user's settings the current ones again.
  cnSelectContourOptions(kTinContourSlot);
}

void dpDrawMarkedVertices(const vertexlistrec& vertices) {
  dpSetDispAtt(tnGetDisplayOptions().vertices);
  for (const vertexrec* v = vertices.head; v; v = v->next)
    if (v->flags & VERTEX_SYMBOL) dpDrawPoint(v->x, v->y, v->z, 0);
}

// Does not ask whether vertices are shown; dpDrawTinTriangles checks that before it calls.
void dpDrawTriangleVertices(const tintrianglerec& triangle) {
  dpSetDispAtt(tnGetDisplayOptions().vertices);
  drawVertices(triangle);
}

void dpEraseTriangleVertices(const tintrianglerec& triangle) {
  dpSetDispAtt(tnGetDisplayOptions().vertices);
  dpSetColor(backgroundColor());
  drawVertices(triangle);
}

void dpEraseTriangleFill(const tintrianglerec& triangle) {
  dpSetColor(backgroundColor());
  dpiDrawScreenTriangle(triangle);
  dpSetDispAtt(tnGetDisplayOptions().triangles);
}

void dpEraseTrianglesFill(const tintrianglelist& triangles) {
  const tinDisplayOptions& o = tnGetDisplayOptions();
  const drColor background = backgroundColor();
  // Only style and width are taken from the edge attribute, as the colour is the background's.
  // Drawing the edges as well as the area covers the part of a wide line that lies outside the
  // triangle.
  dpSetLineStyle(o.triangles.style, o.triangles.width);
  for (const tintrianglerec* t : triangles) {
    dpSetColor(background);
    dpiDrawScreenTriangle(*t);
    dpiDrawTriangleEdges(*t, nullptr);
  }
}

void dpEraseTrianglesAndVertices(const tintrianglelist& triangles) {
  // All areas are painted before any vertex is drawn, otherwise the fill of one triangle could
  // cover a vertex it shares with an earlier one.
  dpEraseTrianglesFill(triangles);
  for (const tintrianglerec* t : triangles) dpDrawTriangleVertices(*t);
}
