#pragma once
// The parts that the program's tool-bar pictures are made of, drawn with a painter in a box of
// 24 x 24 units: the objects of each module (a TIN as triangles, a borehole as a banded column, a
// grid as cells...), the highlight that shows which part a tool picks, and the badges that tell a
// selecting tool (an arrow) from a creating one (a plus).
#include <QColor>
#include <QPointF>
#include <initializer_list>
#include <vector>

class QPainter;

namespace pictogram {

using Points = std::vector<QPointF>;
using Faces = std::vector<std::vector<int>>;

// A flat net of nodes and faces: a TIN, a 2D mesh, a grid.
struct Net {
  Points nodes;
  Faces faces;
  QColor fill;
};

const Net& tinNet();
const Net& meshNet();
const Net& gridNet();  // 4 x 4 cells, row by row from the top; nodes 5 x 5 likewise
const Points& scatterPoints();

// The net's faces filled and outlined; with nodes their nodes as small squares.
void drawNet(QPainter& p, const Net& net, bool nodes = true);
// Parts in the highlight colour: faces, nodes, a path through nodes, a free polyline.
void markFaces(QPainter& p, const Net& net, std::initializer_list<int> faces);
void markNode(QPainter& p, QPointF node);
void markPath(QPainter& p, const Points& path);
void drawNodes(QPainter& p, const Points& nodes);
void drawPolygon(QPainter& p, const Points& corners, const QColor& fill);

void drawScatter(QPainter& p, bool inBox);
// Two boreholes with their bands; a fence between them when asked.
void drawBoreholes(QPainter& p, bool fence);
// One banded column at x.
void drawBorehole(QPainter& p, double x);
// A block of three layers seen from above the front right corner.
void drawSolid(QPainter& p);
// A vertical cut through the picture: a banded panel.
void drawSection(QPainter& p, bool marked);
// A box of 3 x 3 x 3 cells seen from above the front right corner.
void drawGridBox(QPainter& p);
// A mesh of wedge-shaped elements in the same view.
void drawMeshBox(QPainter& p);
// Map objects: a polygon bounded by two arcs with nodes and vertices, and a free point.
void drawMap(QPainter& p);
const Points& mapArcA();
const Points& mapArcB();
// Wavy contour lines with a label in a gap.
void drawContourLabels(QPainter& p, const QColor& background);
// A quadrilateral with both diagonals, one of them swapped in.
void drawSwap(QPainter& p, const QColor& fill);
// Two overlapping sheets, the marked one in front.
void drawSheets(QPainter& p, bool frontMarked, bool arrowUp);

// Badges in the lower right corner.
void selectBadge(QPainter& p);
void createBadge(QPainter& p);

QColor markColour();
QColor lineColour();

}  // namespace pictogram
