/*
 * Draws tool pictures from flat shapes in a box of 24 x 24 units, with y growing downward. The
 * nets, points and arcs are built on the first call, kept until the program ends and handed out by
 * reference, so marks fall exactly on what was drawn. No function restores the pen or brush, so
 * each sets its own before drawing. Later shapes cover earlier ones: the object comes first, then
 * its marks, then a badge.
 */
#include "app/frame/ui/ToolPictograms.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace pictogram {

namespace {

QPolygonF polygon(const Points& corners) { return QPolygonF(QList<QPointF>(corners.begin(), corners.end())); }

// Node numbers are not range-checked, so each must be a valid position in nodes. They must run
// around the face; drawPolygon closes the shape.
QPolygonF faceOf(const Net& net, const std::vector<int>& face) {
  QPolygonF corners;
  for (int node : face) corners << net.nodes[static_cast<size_t>(node)];
  return corners;
}

QPen outline(double width = 1.0) { return QPen(lineColour(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

const QColor kBands[]{{196, 152, 92}, {150, 150, 150}, {120, 84, 52}, {214, 190, 120}};

}  // namespace

QColor markColour() { return QColor(228, 70, 30); }
QColor lineColour() { return QColor(45, 55, 70); }

// markFaces picks faces by their position in this list, counted from 0, so reordering them moves
// the highlights. Position 1, for example, is the triangle of nodes 1, 4 and 3.
const Net& tinNet() {
  static const Net net{{{2, 20}, {10, 22}, {21, 19}, {5, 11}, {14, 12}, {22, 8}, {8, 2}, {18, 2}},
                       {{0, 1, 3}, {1, 4, 3}, {1, 2, 4}, {2, 5, 4}, {3, 4, 6}, {4, 7, 6}, {4, 5, 7}},
                       QColor(176, 210, 140)};
  return net;
}

const Net& meshNet() {
  static const Net net{{{2, 21}, {12, 22}, {22, 20}, {3, 12}, {12, 12}, {21, 11}, {2, 3}, {12, 2}, {22, 3}},
                       {{0, 1, 4, 3}, {1, 2, 5}, {1, 5, 4}, {3, 4, 7, 6}, {4, 5, 8}, {4, 8, 7}},
                       QColor(170, 200, 232)};
  return net;
}

const Net& gridNet() {
  static const Net net = [] {
    Net grid;
    for (int row = 0; row <= 4; ++row)
      for (int column = 0; column <= 4; ++column) grid.nodes.emplace_back(2 + 5 * column, 2 + 5 * row);
    for (int row = 0; row < 4; ++row)
      for (int column = 0; column < 4; ++column) {
        // A row has four cells but five nodes, hence the stride of 5. The cell in row 1, column 2
        // is face 6 with nodes 7, 8, 13, 12, the first at (12, 7). With + 5 before + 6 the outline
        // would cross itself.
        const int corner = row * 5 + column;
        grid.faces.push_back({corner, corner + 1, corner + 6, corner + 5});
      }
    grid.fill = QColor(226, 226, 200);
    return grid;
  }();
  return net;
}

const Points& scatterPoints() {
  static const Points points{{4, 5}, {12, 3}, {19, 7}, {7, 12}, {15, 13}, {3, 19}, {11, 20}, {21, 16}};
  return points;
}

void drawPolygon(QPainter& p, const Points& corners, const QColor& fill) {
  p.setPen(outline());
  p.setBrush(fill);
  p.drawPolygon(polygon(corners));
}

void drawNodes(QPainter& p, const Points& nodes) {
  p.setPen(Qt::NoPen);
  p.setBrush(lineColour());
  for (const QPointF& node : nodes) p.drawRect(QRectF(node.x() - 1.25, node.y() - 1.25, 2.5, 2.5));
}

void drawNet(QPainter& p, const Net& net, bool nodes) {
  p.setPen(outline());
  p.setBrush(net.fill);
  for (const std::vector<int>& face : net.faces) p.drawPolygon(faceOf(net, face));
  if (nodes) drawNodes(p, net.nodes);
}

// Paints over a net that is already drawn, so it has to follow drawNet for the same net. The new
// fill also hides the parts of the node squares that lie inside the marked faces.
void markFaces(QPainter& p, const Net& net, std::initializer_list<int> faces) {
  p.setPen(outline());
  p.setBrush(markColour());
  for (int face : faces) p.drawPolygon(faceOf(net, net.faces[static_cast<size_t>(face)]));
}

void markNode(QPainter& p, QPointF node) {
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(markColour());
  p.drawRect(QRectF(node.x() - 2.5, node.y() - 2.5, 5, 5));
}

void markPath(QPainter& p, const Points& path) {
  p.setPen(QPen(markColour(), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(polygon(path));
}

void drawScatter(QPainter& p, bool inBox) {
  if (inBox) {
    p.setPen(QPen(lineColour(), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(polygon({{2, 7}, {7, 2}, {22, 2}, {22, 17}, {17, 22}, {2, 22}}));
    p.drawLine(QPointF(2, 7), QPointF(17, 7));
    p.drawLine(QPointF(17, 7), QPointF(22, 2));
    p.drawLine(QPointF(17, 7), QPointF(17, 22));
  }
  p.setPen(QPen(lineColour(), 0.8));
  p.setBrush(QColor(60, 140, 220));
  for (const QPointF& point : scatterPoints()) p.drawEllipse(point, 2, 2);
}

void drawBorehole(QPainter& p, double x) {
  const double tops[]{2, 7, 12, 17, 22};
  for (int band = 0; band < 4; ++band) {
    p.setPen(outline());
    p.setBrush(kBands[band]);
    p.drawRect(QRectF(x, tops[band], 5, tops[band + 1] - tops[band]));
  }
}

void drawBoreholes(QPainter& p, bool fence) {
  // The fence goes first: it spans x 7 to 17 while the columns cover 3 to 8 and 15 to 20, so they
  // hide its ends.
  if (fence) drawPolygon(p, {{7, 5}, {17, 3}, {17, 20}, {7, 21}}, QColor(210, 200, 170));
  drawBorehole(p, 3);
  drawBorehole(p, 15);
}

void drawSolid(QPainter& p) {
  // Top face, then the front and right faces split into three layers.
  drawPolygon(p, {{2, 8}, {8, 3}, {22, 3}, {16, 8}}, QColor(150, 200, 110));
  const double levels[]{8, 13, 17, 22};
  const QColor layers[]{{214, 190, 120}, {196, 152, 92}, {140, 100, 64}};
  for (int layer = 0; layer < 3; ++layer) {
    const double top = levels[layer], bottom = levels[layer + 1];
    drawPolygon(p, {{2, top}, {16, top}, {16, bottom}, {2, bottom}}, layers[layer]);
    // The right face recedes by 6 across and 5 up, like the top face's edge from (16, 8) to (22,
    // 3), so the faces meet without gaps.
    drawPolygon(p, {{16, top}, {22, top - 5}, {22, bottom - 5}, {16, bottom}}, layers[layer].darker(120));
  }
}

void drawSection(QPainter& p, bool marked) {
  const double levels[]{4, 10, 15, 21};
  for (int band = 0; band < 3; ++band) {
    const double top = levels[band], bottom = levels[band + 1];
    // The tilt is added to both limits, so neighbouring bands share an edge: the first ends at y
    // 12 on the left and 8 on the right, where the second begins. The factors 100, 125 and 150
    // keep the first marked band in the plain highlight colour and lighten the others.
    drawPolygon(p, {{3, top + 2}, {21, top - 2}, {21, bottom - 2}, {3, bottom + 2}},
                marked ? markColour().lighter(100 + 25 * band) : kBands[band]);
  }
}

void drawGridBox(QPainter& p) {
  drawPolygon(p, {{2, 8}, {8, 2}, {22, 2}, {16, 8}}, QColor(236, 236, 210));
  drawPolygon(p, {{2, 8}, {16, 8}, {16, 22}, {2, 22}}, QColor(226, 226, 200));
  drawPolygon(p, {{16, 8}, {22, 2}, {22, 16}, {16, 22}}, QColor(200, 200, 176));
  p.setPen(QPen(lineColour(), 0.6));
  for (int i = 1; i < 3; ++i) {
    // Cuts at thirds: the front is 14 units wide and high, the depth 6 across and 6 up. For i = 1
    // they lie at across 6.67, down 12.67 and back 2.
    const double across = 2 + 14.0 * i / 3, down = 8 + 14.0 * i / 3, back = 2.0 * i;
    p.drawLine(QPointF(across, 8), QPointF(across, 22));                   // front, vertical
    p.drawLine(QPointF(2, down), QPointF(16, down));                       // front, horizontal
    p.drawLine(QPointF(16 + back, 8 - back), QPointF(16 + back, 22 - back));  // side, vertical
    p.drawLine(QPointF(16, down), QPointF(22, down - 6));                  // side, horizontal
    p.drawLine(QPointF(across, 8), QPointF(across + 6, 2));                // top, to the back
    p.drawLine(QPointF(2 + back, 8 - back), QPointF(16 + back, 8 - back));  // top, across
  }
}

void drawMeshBox(QPainter& p) {
  drawPolygon(p, {{2, 9}, {9, 2}, {22, 4}, {15, 11}}, QColor(190, 215, 240));
  drawPolygon(p, {{2, 9}, {15, 11}, {15, 22}, {2, 20}}, QColor(170, 200, 232));
  drawPolygon(p, {{15, 11}, {22, 4}, {22, 15}, {15, 22}}, QColor(140, 175, 215));
  p.setPen(QPen(lineColour(), 0.7));
  p.drawLine(QPointF(2, 9), QPointF(15, 22));     // front diagonal
  p.drawLine(QPointF(9, 2), QPointF(15, 11));     // top diagonal
  p.drawLine(QPointF(22, 4), QPointF(15, 22));    // side diagonal
  p.drawLine(QPointF(8.5, 10), QPointF(8.5, 21));  // front, between the layers
  drawNodes(p, {{2, 9}, {9, 2}, {22, 4}, {15, 11}, {15, 22}, {2, 20}, {22, 15}});
}

const Points& mapArcA() {
  static const Points arc{{3, 18}, {5, 9}, {11, 4}, {20, 6}};
  return arc;
}

const Points& mapArcB() {
  static const Points arc{{20, 6}, {21, 14}, {14, 20}, {3, 18}};
  return arc;
}

void drawMap(QPainter& p) {
  Points boundary = mapArcA();
  // Arc B starts where A ends and ends where A starts, so its two end points are left out here.
  // The boundary gets six corners, four from A and two from B.
  boundary.insert(boundary.end(), mapArcB().begin() + 1, mapArcB().end() - 1);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 236, 160));
  p.drawPolygon(polygon(boundary));
  p.setPen(outline(1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(polygon(mapArcA()));
  p.drawPolyline(polygon(mapArcB()));
  // Vertices as dots, nodes at the arcs' ends as squares; a free point in the corner.
  p.setPen(Qt::NoPen);
  p.setBrush(lineColour());
  for (const QPointF& vertex : {mapArcA()[1], mapArcA()[2], mapArcB()[1], mapArcB()[2]}) p.drawEllipse(vertex, 1.1, 1.1);
  drawNodes(p, {mapArcA().front(), mapArcA().back()});
  p.setBrush(QColor(60, 140, 220));
  p.setPen(QPen(lineColour(), 0.8));
  p.drawEllipse(QPointF(20, 20), 1.8, 1.8);
}

void drawContourLabels(QPainter& p, const QColor& background) {
  p.fillRect(QRectF(2, 2, 20, 20), background);
  p.setPen(QPen(QColor(40, 110, 190), 1.3));
  p.setBrush(Qt::NoBrush);
  // These two contours are whole. The middle one is drawn below as two stubs, x 2 to 6 and 18 to
  // 22, which leaves the gap for the label.
  for (double y : {5.0, 19.0}) {
    QPainterPath line(QPointF(2, y));
    line.cubicTo(8, y - 4, 14, y + 4, 22, y);
    p.drawPath(line);
  }
  QPainterPath left(QPointF(2, 12));
  left.quadTo(4, 10, 6, 11);
  QPainterPath right(QPointF(18, 12));
  right.quadTo(20, 14, 22, 12);
  p.drawPath(left);
  p.drawPath(right);
  QFont font = p.font();
  font.setPixelSize(8);
  font.setBold(true);
  p.setFont(font);
  p.setPen(lineColour());
  p.drawText(QRectF(6, 7, 12, 10), Qt::AlignCenter, "12");
}

void drawSwap(QPainter& p, const QColor& fill) {
  drawPolygon(p, {{3, 12}, {12, 3}, {21, 12}, {12, 21}}, fill);
  p.setPen(QPen(lineColour(), 1, Qt::DashLine));
  p.drawLine(QPointF(3, 12), QPointF(21, 12));
  p.setPen(QPen(markColour(), 2));
  p.drawLine(QPointF(12, 3), QPointF(12, 21));
  // A turning arrow around the edge's middle.
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. This arc
  // runs from 30 over the top to 150 degrees and ends near (7.7, 9.5), under the arrowhead.
  p.drawArc(QRectF(7, 7, 10, 10), 30 * 16, 120 * 16);
  p.setBrush(markColour());
  p.setPen(Qt::NoPen);
  p.drawPolygon(polygon({{6, 11}, {9, 7}, {10, 11.5}}));
}

// The lower left sheet is always drawn second and covers the other; frontMarked only decides which
// of the two gets the highlight colour.
void drawSheets(QPainter& p, bool frontMarked, bool arrowUp) {
  drawPolygon(p, {{8, 3}, {21, 3}, {21, 14}, {8, 14}}, frontMarked ? QColor(190, 200, 215) : markColour());
  drawPolygon(p, {{3, 9}, {16, 9}, {16, 20}, {3, 20}}, frontMarked ? markColour() : QColor(190, 200, 215));
  p.setPen(QPen(lineColour(), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // As y grows downward, an upward arrow has its tip at 15 and its wings end at 17.5; a downward
  // one has 22 and 19.5.
  const double tip = arrowUp ? 15 : 22, tail = arrowUp ? 22 : 15, wing = arrowUp ? 2.5 : -2.5;
  p.drawLine(QPointF(20, tail), QPointF(20, tip));
  p.drawLine(QPointF(20, tip), QPointF(20 - 2.5, tip + wing));
  p.drawLine(QPointF(20, tip), QPointF(20 + 2.5, tip + wing));
}

void selectBadge(QPainter& p) {
  // An arrow cursor with a white rim, pointing up and left.
  const QPolygonF arrow(QList<QPointF>{{13, 11}, {13, 23}, {16, 20}, {18.5, 24}, {20.5, 23}, {18, 19}, {22, 19}});
  // The shape is drawn twice: the white pen reaches 1.1 units beyond the edge and the black one
  // 0.45, which leaves a rim of 0.65.
  p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPolygon(arrow);
  p.setPen(QPen(Qt::black, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::black);
  p.drawPolygon(arrow);
}

void createBadge(QPainter& p) {
  p.setPen(QPen(Qt::white, 1.2));
  p.setBrush(QColor(40, 150, 60));
  p.drawEllipse(QPointF(18, 18), 5.5, 5.5);
  p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(15, 18), QPointF(21, 18));
  p.drawLine(QPointF(18, 15), QPointF(18, 21));
}

}  // namespace pictogram
