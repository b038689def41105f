/*
 * Draws the parts of the project's 1D mesh and installs itself behind the 1D display lists. A list
 * calls Draw with a part, which is passed on to the routine for that part; those routines fetch
 * the mesh again, so they also work when called directly. Numbers and values go through one path:
 * a builder turns the mesh into labels of text, place and pixel offset, and drawLabels scales the
 * offsets and draws them. Contours and value labels share the active node dataset, and both draw
 * nothing when it does not cover all points.
 */
#include "geom/mesh/display/Mesh1DDrawing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "core/drawing/DrawCallbacks.h"
#include "data/DataSet.h"
#include "display/ArrowListBuild.h"
#include "display/ColorFill.h"
#include "display/NumberFormat.h"
#include "display/contour/ContourOptionSlots.h"
#include "geom/mesh/display/MeshArrows.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshDrawing.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Text.h"

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// The height is dropped: labels placed with it lie at z 0.
Point3d planMidpoint(const Point3d& a, const Point3d& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, 0}; }

// Calls visit with the segment index and its two end points. The point indices are not checked, so
// each segment must name existing points.
template <class Visit>
void forSegments(const E1DMesh& mesh, Visit visit) {
  for (std::size_t i = 0; i < mesh.segments.size(); ++i)
    visit(i, mesh.points[at(mesh.segments[i].first)], mesh.points[at(mesh.segments[i].second)]);
}

// The active node dataset's values of its current step; empty without one.
std::vector<float> activeNodeValues(E1DMesh& mesh) {
  // The result is either empty or holds at least one value per point, so callers may index it with
  // any valid point index after testing only for empty.
  std::vector<float> values;
  std::vector<unsigned char> active;
  functionrec* dataset = mesh.nodeDataSets.GetActive(false);
  if (!dataset || !dataset->GetScalarValues(dataset->GetCurrentTimestep(), values, active)) values.clear();
  // A dataset with 9 values on a mesh of 10 points is dropped whole, not shown in part.
  if (values.size() < mesh.points.size()) values.clear();
  return values;
}

// Labels of points at one place stack downwards, 8 pixels apart, starting 3 pixels up.
std::vector<Mesh1DLabel> nodeNumberLabels(const E1DMesh& mesh) {
  // Keyed by the exact coordinates: points that differ in the last digit count as different places
  // and do not stack.
  std::map<std::tuple<double, double, double>, int> stacked;
  std::vector<Mesh1DLabel> labels;
  for (std::size_t i = 0; i < mesh.points.size(); ++i) {
    const Point3d& p = mesh.points[i];
    // Takes the number of labels already at this place, then counts this one: the offsets run 3,
    // -5, -13.
    const int below = stacked[{p.x, p.y, p.z}]++;
    labels.push_back({std::to_string(i + 1), p, 3, 3 - 8 * below});
  }
  return labels;
}

std::vector<Mesh1DLabel> elementNumberLabels(const E1DMesh& mesh) {
  std::vector<Mesh1DLabel> labels;
  forSegments(mesh, [&labels](std::size_t i, const Point3d& a, const Point3d& b) {
    labels.push_back({std::to_string(i + 1), {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}, 3, 3});
  });
  return labels;
}

// Reaches are numbered in segment order, each starting after the last segment of the one before;
// the label sits between the middle two points of the reach's own points (counting stored points
// reach after reach would drift at every fork, where reaches share a point).
std::vector<Mesh1DLabel> reachNumberLabels(const E1DMesh& mesh) {
  std::vector<Mesh1DLabel> labels;
  std::vector<int> points, segments;
  // Start is the first segment of the next reach, while reach is the number shown, from 1.
  for (int start = 0, reach = 1; start < static_cast<int>(mesh.segments.size()); ++reach) {
    // The code below needs at least two points and one segment from this call, since it reads
    // points[middle - 1] and segments.back().
    mesh.GetReach(start, 1, points, segments);
    // Five points give middle 2, so the label lies between the second and third; four points give
    // 2 as well, the true middle pair.
    const std::size_t middle = points.size() / 2;
    labels.push_back({std::to_string(reach),
                      planMidpoint(mesh.points[at(points[middle - 1])], mesh.points[at(points[middle])]), -8, 3});
    // A reach of segments 4 to 7 makes the next one start at 8. The max guarantees progress: even
    // if the last segment listed lies before start, start grows by one and the loop ends.
    start = std::max(start, segments.back()) + 1;
  }
  return labels;
}

std::vector<Mesh1DLabel> scalarValueLabels(E1DMesh& mesh) {
  std::vector<Mesh1DLabel> labels;
  const std::vector<float> values = activeNodeValues(mesh);
  const EDispAttFontKVX& format = mdGet1DMeshDispOpts().scalarValue;
  // The value list may be longer than the point list, and the surplus is ignored. The number
  // format is the one set in the scalar value option.
  for (std::size_t i = 0; i < values.size() && i < mesh.points.size(); ++i)
    labels.push_back({dpFormatNumberText(values[i], format), mesh.points[i], 3, -5});
  return labels;
}

std::vector<Mesh1DLabel> structureNumberLabels(const E1DMeshWASH& mesh) {
  std::vector<Mesh1DLabel> labels;
  for (std::size_t i = 0; i < mesh.structures.size(); ++i) {
    const E1DMeshStruct& s = mesh.structures[i];
    labels.push_back({std::to_string(i + 1), planMidpoint(s.headwater.at, s.tailwater.at), 3, 3});
  }
  return labels;
}

// At the plan mean of the outline without its closing point.
std::vector<Mesh1DLabel> storageJunctionNumberLabels(const E1DMeshWASH& mesh) {
  std::vector<Mesh1DLabel> labels;
  for (std::size_t i = 0; i < mesh.storageJunctions.size(); ++i) {
    const std::vector<Point3d>& outline = mesh.storageJunctions[i];
    // An outline of five points whose last repeats the first is averaged over four, so the shared
    // corner does not weigh double. A single point is kept as it is, and for an empty outline the
    // loop below never divides by n.
    const std::size_t n = outline.size() > 1 ? outline.size() - 1 : outline.size();
    Point3d mean;
    for (std::size_t k = 0; k < n; ++k) mean.x += outline[k].x / n, mean.y += outline[k].y / n;
    labels.push_back({std::to_string(i + 1), mean, -4, 3});
  }
  return labels;
}

// River junctions are numbered after the junctions with storage.
std::vector<Mesh1DLabel> riverJunctionNumberLabels(const E1DMeshWASH& mesh) {
  std::vector<Mesh1DLabel> labels;
  // With three junctions that have storage, the first river junction is labelled 4.
  for (std::size_t j = 0; j < mesh.riverJunctions.size(); ++j)
    labels.push_back({std::to_string(j + 1 + mesh.storageJunctions.size()), mesh.riverJunctions[j], 4, 3});
  return labels;
}

// Needs no mesh check of its own: without a mesh, or for a part without labels, the label list is
// empty.
void drawLabels(E1DMeshPart part) {
  const FontHandle font = md1DMeshLabelFont(part);
  drSetFont(font);
  // Offsets are scaled to the output and rounded half away from zero: 3 pixels at a scale of 2.5
  // become 8, and -5 become -13.
  for (const Mesh1DLabel& label : md1DMeshLabels(part))
    dpDrawText3D(label.text, label.at, font, static_cast<int>(std::round(label.dx * drGetOutputScaleX())),
                 static_cast<int>(std::round(label.dy * drGetOutputScaleY())));
}

void drawSegments(const E1DMesh& mesh) {
  forSegments(mesh, [](std::size_t, const Point3d& a, const Point3d& b) { dpDrawLine(a, b); });
}

// Holds no state: each call asks the store for the current mesh, so replacing the project's mesh
// needs no new installation.
class Mesh1DDrawing : public E1DMeshDrawing {
 public:
  bool Exists() const override { return ptGet1DMesh() != nullptr; }
  bool Visible() const override { return ptGet1DMesh() && ptGet1DMesh()->visible; }
  // The 1D mesh keeps its own elevations: nothing goes stale.
  void RefreshStaleElevations() override {}
  // Called with a mesh present. The display lists make sure of this through Exists, and the arrow
  // case relies on it by using the mesh pointer untested.
  bool Draw(E1DMeshPart part) override {
    switch (part) {
      case E1DMeshPart::Nodes:
        mdDraw1DMeshNodes();
        break;
      case E1DMeshPart::Elements:
        mdDraw1DMeshElements();
        break;
      case E1DMeshPart::StorageJunctions:
        mdDraw1DMeshStorageJunctions();
        break;
      case E1DMeshPart::StorageJunctionNumbers:
        mdDraw1DMeshStorageJunctionNumbers();
        break;
      case E1DMeshPart::RiverJunctionNumbers:
        mdDraw1DMeshRiverJunctionNumbers();
        break;
      case E1DMeshPart::Structures:
        mdDraw1DMeshStructures();
        break;
      case E1DMeshPart::StructureNumbers:
        mdDraw1DMeshStructureNumbers();
        break;
      case E1DMeshPart::ScalarValues:
        mdDraw1DMeshScalarValues();
        break;
      case E1DMeshPart::NodeNumbers:
        mdDraw1DMeshNodeNumbers();
        break;
      case E1DMeshPart::ElementNumbers:
        mdDraw1DMeshElementNumbers();
        break;
      case E1DMeshPart::ReachNumbers:
        mdDraw1DMeshReachNumbers();
        break;
      case E1DMeshPart::Contours:
        mdDraw1DMeshContours();
        break;
      case E1DMeshPart::VectorArrows: {
        E1DMesh& mesh = *ptGet1DMesh();
        arBuildAndDrawArrows(mesh.vectorDataSets, mesh.arrows, mdGet1DMeshDispOpts().vectors.GetColor(),
                             arCreate1DMeshArrows);
        // The builder can leave the arrow list empty, for instance without an active vector
        // dataset, so this tells whether there is an arrow list at all.
        return mesh.arrows != nullptr;
      }
    }
    return true;
  }
};

}  // namespace

std::vector<Mesh1DLabel> md1DMeshLabels(E1DMeshPart part) {
  E1DMesh* mesh = ptGet1DMesh();
  if (!mesh) return {};
  // Null when the project's 1D mesh is not the river model's; the structure and junction parts
  // then have no labels.
  const E1DMeshWASH* wash = ptGetWash1DMesh();
  switch (part) {
    case E1DMeshPart::NodeNumbers:
      return nodeNumberLabels(*mesh);
    case E1DMeshPart::ElementNumbers:
      return elementNumberLabels(*mesh);
    case E1DMeshPart::ReachNumbers:
      return reachNumberLabels(*mesh);
    case E1DMeshPart::ScalarValues:
      return scalarValueLabels(*mesh);
    case E1DMeshPart::StructureNumbers:
      return wash ? structureNumberLabels(*wash) : std::vector<Mesh1DLabel>{};
    case E1DMeshPart::StorageJunctionNumbers:
      return wash ? storageJunctionNumberLabels(*wash) : std::vector<Mesh1DLabel>{};
    case E1DMeshPart::RiverJunctionNumbers:
      return wash ? riverJunctionNumberLabels(*wash) : std::vector<Mesh1DLabel>{};
    default:
      return {};
  }
}

FontHandle md1DMeshLabelFont(E1DMeshPart part) {
  const EMesh1DDispOpts& o = mdGet1DMeshDispOpts();
  switch (part) {
    case E1DMeshPart::NodeNumbers: return o.nodeNumber.font;
    case E1DMeshPart::ElementNumbers: return o.elementNumber.font;
    case E1DMeshPart::ReachNumbers: return o.reachNumber.font;
    case E1DMeshPart::ScalarValues: return o.scalarValue.font;
    case E1DMeshPart::StructureNumbers: return o.structureNumber.font;
    case E1DMeshPart::StorageJunctionNumbers: return o.storageJunctionNumber.font;
    case E1DMeshPart::RiverJunctionNumbers: return o.riverJunctionNumber.font;
    default: return 0;
  }
}

void mdDraw1DMeshContours() {
  E1DMesh* mesh = ptGet1DMesh();
  if (!mesh) return;
  // The colours follow the 1D mesh's own contour options and data range.
  cnSelectContourOptions(k1DMeshContourSlot);
  // Leaving on empty values comes before the fill is begun, so no fill is left open.
  const std::vector<float> values = activeNodeValues(*mesh);
  if (values.empty()) return;
  // On the screen each segment is coloured along its length through the fill's colour texture; a
  // drawing recorded for CAD takes the segments as lines through the drawing table.
  cnBeginColorFill();
  // Asked after cnBeginColorFill, which does the preparing. When the texture is not ready, the
  // screen also takes the route through the drawing table.
  const bool textured = cnIsColorFillPrepared() && !dpIsDrawingToCad();
  for (const E1DMesh::Segment& s : mesh->segments) {
    const Point3d& a = mesh->points[at(s.first)];
    const Point3d& b = mesh->points[at(s.second)];
    // Two corners of four numbers each: x, y, z and the value at that end.
    const double corners[8] = {a.x, a.y, a.z, values[at(s.first)], b.x, b.y, b.z, values[at(s.second)]};
    if (textured)
      cnAddFillPolygon(2, corners, nullptr, 0);
    else
      dpDrawPolygon(2, corners, nullptr, 0, nullptr, 0, 0);
  }
  // Closes the fill on both routes, as it was begun for both. False says that the drawing was not
  // stopped early.
  cnEndColorFill(false);
}

void mdDraw1DMeshElements() {
  const E1DMesh* mesh = ptGet1DMesh();
  if (!mesh) return;
  const EMesh1DDispOpts& o = mdGet1DMeshDispOpts();
  // Method 2 colours each segment by its material, so the colour is set inside the loop. A segment
  // beyond the end of the material list asks for the colour of material -1.
  if (o.elementColorMethod == 2) {
    forSegments(*mesh, [mesh](std::size_t i, const Point3d& a, const Point3d& b) {
      dpSetColor(mdGetMaterialColor(i < mesh->elementMaterials.size() ? mesh->elementMaterials[i] : -1));
      dpDrawLine(a, b);
    });
    return;
  }
  // Method 1 takes the option's colour; any remaining value takes a colour that contrasts with the
  // background.
  if (o.elementColorMethod == 1) {
    dpSetColor(o.meshElement.GetColor());
  } else {
    drColor background;
    drGetBackgroundColor(&background);
    dpSetContrastColor(background, true);
  }
  drawSegments(*mesh);
}

void mdDraw1DMeshNodes() {
  const E1DMesh* mesh = ptGet1DMesh();
  if (!mesh) return;
  dpSetDispAtt(mdGet1DMeshNodeAtt());
  for (const Point3d& p : mesh->points) dpDrawPoint(p.x, p.y, p.z, 1);
}

void mdDraw1DMeshStructures() {
  const E1DMeshWASH* mesh = ptGetWash1DMesh();
  if (!mesh) return;
  dpSetColor(mdGet1DMeshDispOpts().structure.GetColor());
  for (const E1DMeshStruct& s : mesh->structures) dpDrawLine(s.headwater.at, s.tailwater.at);
}

void mdDraw1DMeshStorageJunctions() {
  const E1DMeshWASH* mesh = ptGetWash1DMesh();
  if (!mesh) return;
  dpSetColor(mdGet1DMeshDispOpts().storageJunction.GetColor());
  // Joins neighbouring points only. The ring closes because the outline stores its closing point,
  // and an outline of one point draws nothing.
  for (const std::vector<Point3d>& outline : mesh->storageJunctions)
    for (std::size_t k = 1; k < outline.size(); ++k) dpDrawLine(outline[k - 1], outline[k]);
}

void mdDraw1DMeshStructureNumbers() { drawLabels(E1DMeshPart::StructureNumbers); }
void mdDraw1DMeshScalarValues() { drawLabels(E1DMeshPart::ScalarValues); }

void mdDraw1DMeshNodeNumbers() {
  if (!ptGet1DMesh()) return;
  // The node attribute goes first and the number's colour second, so that the numbers keep their
  // own colour whatever the node attribute sets.
  dpSetDispAtt(mdGet1DMeshNodeAtt());
  dpSetColor(mdGet1DMeshDispOpts().nodeNumber.GetColor());
  drawLabels(E1DMeshPart::NodeNumbers);
}

void mdDraw1DMeshElementNumbers() { drawLabels(E1DMeshPart::ElementNumbers); }
void mdDraw1DMeshReachNumbers() { drawLabels(E1DMeshPart::ReachNumbers); }
void mdDraw1DMeshStorageJunctionNumbers() { drawLabels(E1DMeshPart::StorageJunctionNumbers); }
void mdDraw1DMeshRiverJunctionNumbers() { drawLabels(E1DMeshPart::RiverJunctionNumbers); }

// The list module keeps only a pointer, so the object is static and outlives every list. A
// repeated call installs the same object again.
void mdInstall1DMeshDrawing() {
  static Mesh1DDrawing drawing;
  mdSet1DMeshDrawing(&drawing);
}
