/*
 * Paints small icons in code and hands them out by numeric command id. A lookup in one large table
 * yields a picture function, which is run once for a 24 pixel and once for a 48 pixel pixmap, and
 * both go into one QIcon. Where the entry names a desktop theme icon, the painted one serves as
 * its fallback. Menu commands first try a translation to a button id and then a small table of
 * their own. All drawing is in units of a 24 by 24 square with y growing downwards, and later
 * strokes cover earlier ones. QPixmap needs a running QGuiApplication, so no icon may be asked for
 * before that exists.
 */
#include "app/frame/ui/ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>
#include <functional>
#include <map>

#include "app/frame/ui/ToolPictograms.h"

using namespace pictogram;

namespace {

using Draw = std::function<void(QPainter&)>;

// The draw function must never be empty: it is called without a test, even when the theme turns
// out to have the named icon.
struct Picture {
  const char* themeName;  // the desktop theme's icon for standard actions, else null
  Draw draw;              // this program's picture: the whole icon, or the theme icon's fallback
};

// ---- Standard actions: the fallbacks of the theme's icons ----------------------------------------

void page(QPainter& p) {
  drawPolygon(p, {{5, 2}, {15, 2}, {20, 7}, {20, 22}, {5, 22}}, Qt::white);
  // The fold lies inside the white sheet, just below its cut corner, so it has to be painted after
  // the sheet to be seen.
  drawPolygon(p, {{15, 2}, {15, 7}, {20, 7}}, QColor(210, 215, 225));
}

void folder(QPainter& p) {
  drawPolygon(p, {{2, 5}, {9, 5}, {11, 7}, {20, 7}, {20, 19}, {2, 19}}, QColor(214, 170, 60));
  // The front flap shares its bottom edge, (2, 19) to (20, 19), with the back and leans right to x
  // 23. Painted second, it hides the lower part of the back and makes the folder look open.
  drawPolygon(p, {{5, 10}, {23, 10}, {20, 19}, {2, 19}}, QColor(245, 205, 95));
}

void disk(QPainter& p) {
  drawPolygon(p, {{3, 3}, {18, 3}, {21, 6}, {21, 21}, {3, 21}}, QColor(60, 100, 170));
  drawPolygon(p, {{7, 3}, {16, 3}, {16, 9}, {7, 9}}, QColor(220, 225, 235));
  drawPolygon(p, {{6, 13}, {18, 13}, {18, 21}, {6, 21}}, Qt::white);
}

void printer(QPainter& p) {
  // Order makes the depth here: the upper sheet stops at y 9 where the body begins, while the
  // lower sheet is painted after the body and covers it from y 14 to 18, so that paper seems to
  // come out of the front.
  drawPolygon(p, {{7, 2}, {17, 2}, {17, 9}, {7, 9}}, Qt::white);
  drawPolygon(p, {{2, 9}, {22, 9}, {22, 18}, {2, 18}}, QColor(150, 155, 165));
  drawPolygon(p, {{6, 14}, {18, 14}, {18, 22}, {6, 22}}, Qt::white);
  drawNodes(p, {{19, 12}});
}

// Direction should have a length of about 1, as the head's size of 4 units long and 6 wide scales
// with it. The side vector is the direction turned by a right angle. For tip (12, 2) and direction
// (0, -1), side is (1, 0) and the base corners become (15, 6) and (9, 6), so the head points up.
void arrowHead(QPainter& p, QPointF tip, QPointF direction) {
  const QPointF side(-direction.y(), direction.x());
  drawPolygon(p, {tip, tip - 4 * direction + 3 * side, tip - 4 * direction - 3 * side}, lineColour());
}

void pan(QPainter& p) {
  // The two lines stop 2 units short of the tips, at 4 and 20, and the heads painted afterwards
  // cover their ends. Lines running right up to the tips would blunt the points with their 2 unit
  // wide pen.
  p.setPen(QPen(lineColour(), 2));
  p.drawLine(QPointF(12, 4), QPointF(12, 20));
  p.drawLine(QPointF(4, 12), QPointF(20, 12));
  arrowHead(p, {12, 2}, {0, -1});
  arrowHead(p, {12, 22}, {0, 1});
  arrowHead(p, {2, 12}, {-1, 0});
  arrowHead(p, {22, 12}, {1, 0});
}

void zoom(QPainter& p) {
  p.setPen(QPen(lineColour(), 3, Qt::SolidLine, Qt::RoundCap));
  // The handle starts at (14, 14), inside the lens of radius 7 around (10, 10). Painting the
  // filled lens afterwards hides that start, so the two join without a gap.
  p.drawLine(QPointF(14, 14), QPointF(21, 21));
  p.setPen(QPen(lineColour(), 2));
  p.setBrush(QColor(215, 235, 250));
  p.drawEllipse(QPointF(10, 10), 7, 7);
  p.drawLine(QPointF(7, 10), QPointF(13, 10));
  p.drawLine(QPointF(10, 7), QPointF(10, 13));
}

void rotate(QPainter& p) {
  p.setPen(QPen(lineColour(), 2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. Starting
  // at 200 degrees and sweeping 300 ends at 140, which leaves a gap of 60 degrees on the left. The
  // arrow head sits close to the 200 degree end, and the axis is painted last so that it crosses
  // over the arc.
  p.drawArc(QRectF(3, 6, 18, 12), 200 * 16, 300 * 16);
  arrowHead(p, {5, 15.5}, {-0.5, 0.85});
  p.setPen(QPen(markColour(), 2));
  p.drawLine(QPointF(12, 2), QPointF(12, 22));
}

void help(QPainter& p) {
  p.setPen(QPen(lineColour(), 1.5));
  p.setBrush(QColor(60, 120, 200));
  p.drawEllipse(QPointF(12, 12), 10, 10);
  QFont font = p.font();
  // The pixel size is measured in the painter's scaled units, so 15 means 15 of the 24 units and
  // the letter grows with the icon: 30 real pixels in the 48 pixel version.
  font.setPixelSize(15);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, "?");
}

// ---- View and display buttons -----------------------------------------------------------------

// A box seen from above the front right corner, one of its faces marked: 0 top, 1 front, 2 side.
void viewBox(QPainter& p, int markedFace) {
  // A number outside 0 to 2 marks nothing; the table passes -1 to get a box with three plain
  // faces. The front and side are darkened in steps so that the faces stay distinct without a
  // mark.
  const QColor plain(220, 222, 228);
  drawPolygon(p, {{3, 9}, {9, 3}, {21, 3}, {15, 9}}, markedFace == 0 ? markColour() : plain);
  drawPolygon(p, {{3, 9}, {15, 9}, {15, 21}, {3, 21}}, markedFace == 1 ? markColour() : plain.darker(110));
  drawPolygon(p, {{15, 9}, {21, 3}, {21, 15}, {15, 21}}, markedFace == 2 ? markColour() : plain.darker(125));
}

void eye(QPainter& p, bool crossed) {
  QPainterPath lids(QPointF(2, 12));
  // A quadratic curve reaches only halfway to its control point. With ends at y 12 and controls at
  // y 2 and 22, the lids peak at y 7 and 17, which leaves just enough room for the iris, 8 to 16.
  // The second curve returns to the start and so closes the shape.
  lids.quadTo(12, 2, 22, 12);
  lids.quadTo(12, 22, 2, 12);
  p.setPen(QPen(lineColour(), 1.3));
  p.setBrush(Qt::white);
  p.drawPath(lids);
  p.setBrush(QColor(60, 120, 200));
  p.drawEllipse(QPointF(12, 12), 4, 4);
  if (!crossed) return;
  p.setPen(QPen(markColour(), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4, 21), QPointF(20, 3));
}

void isolate(QPainter& p) {
  p.setPen(QPen(QColor(170, 175, 185), 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  // Three corners get a dashed, unfilled square and the fourth a larger filled one, so the marked
  // object stands out against the faint others.
  for (const QPointF& corner : {QPointF(2, 2), QPointF(15, 2), QPointF(2, 15)}) p.drawRect(QRectF(corner, QSizeF(7, 7)));
  drawPolygon(p, {{13, 13}, {22, 13}, {22, 22}, {13, 22}}, markColour());
}

void frame(QPainter& p) {
  drawNet(p, tinNet(), false);
  p.setPen(QPen(markColour(), 2, Qt::SolidLine, Qt::SquareCap));
  for (const QPointF& corner : {QPointF(1, 1), QPointF(23, 1), QPointF(23, 23), QPointF(1, 23)}) {
    // The signs turn both strokes towards the middle of the icon. For the corner (23, 1), dx is -5
    // and dy is 5, giving lines to (18, 1) and (23, 6).
    const double dx = corner.x() < 12 ? 5 : -5, dy = corner.y() < 12 ? 5 : -5;
    p.drawLine(corner, corner + QPointF(dx, 0));
    p.drawLine(corner, corner + QPointF(0, dy));
  }
}

void sliders(QPainter& p) {
  for (int row = 0; row < 3; ++row) {
    // Doubling the row modulo 3 gives 0, 2, 1, so the knobs stand at x 6, 18 and 12 on the lines
    // at y 5, 12 and 19 and don't form a plain diagonal.
    const double y = 5 + 7 * row, knob = 6 + 6 * ((row * 2) % 3);
    p.setPen(QPen(lineColour(), 1.5));
    p.drawLine(QPointF(3, y), QPointF(21, y));
    drawPolygon(p, {{knob - 2, y - 3}, {knob + 2, y - 3}, {knob + 2, y + 3}, {knob - 2, y + 3}}, QColor(60, 120, 200));
  }
}

void properties(QPainter& p) {
  drawPolygon(p, {{3, 2}, {21, 2}, {21, 22}, {3, 22}}, Qt::white);
  p.setPen(QPen(lineColour(), 1.2));
  for (double y : {7.0, 12.0, 17.0}) {
    p.drawLine(QPointF(6, y), QPointF(9, y));
    p.drawLine(QPointF(11, y), QPointF(18, y));
  }
}

void refresh(QPainter& p) {
  p.setPen(QPen(QColor(40, 150, 60), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // The arc runs counterclockwise from 60 to 330 degrees and leaves the right side partly open.
  // Its 60 degree end lies at about (16, 5), inside the triangle painted next, so changing the
  // angle or the rectangle means moving the arrow head as well.
  p.drawArc(QRectF(4, 4, 16, 16), 60 * 16, 270 * 16);
  drawPolygon(p, {{13, 1}, {19, 5}, {13, 9}}, QColor(40, 150, 60));
}

void light(QPainter& p) {
  p.setPen(QPen(QColor(200, 140, 0), 1.5, Qt::SolidLine, Qt::RoundCap));
  for (int ray = 0; ray < 8; ++ray) {
    QTransform turn;
    // QTransform applies the call made last to the point first: the ray is turned about the origin
    // and then moved to the centre. Ray 0 runs from (19, 12) to (22, 12), ray 2 from (12, 19) to
    // (12, 22). With the calls swapped, the centre itself would swing round the icon's corner.
    turn.translate(12, 12).rotate(45.0 * ray);
    p.drawLine(turn.map(QPointF(7, 0)), turn.map(QPointF(10, 0)));
  }
  p.setBrush(QColor(255, 210, 60));
  p.drawEllipse(QPointF(12, 12), 5, 5);
}

void chart(QPainter& p) {
  p.setPen(QPen(lineColour(), 1.3));
  p.drawLine(QPointF(3, 2), QPointF(3, 21));
  p.drawLine(QPointF(3, 21), QPointF(22, 21));
  const double heights[]{7, 12, 9, 16};
  // Bars are 3 units wide and placed every 4, standing on y 20, one unit above the axis. Heights
  // are subtracted because y grows downwards: the last bar covers x 17 to 20 and reaches up to y
  // 4.
  for (int bar = 0; bar < 4; ++bar)
    drawPolygon(p, {{5.0 + 4 * bar, 20 - heights[bar]}, {8.0 + 4 * bar, 20 - heights[bar]}, {8.0 + 4 * bar, 20}, {5.0 + 4 * bar, 20}},
                QColor(60, 120, 200));
  markPath(p, {{6, 11}, {10, 7}, {14, 10}, {19, 3}});
}

void contourOptions(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  const QColor rings[]{{40, 90, 200}, {40, 160, 90}, {220, 160, 30}, {210, 60, 40}};
  for (int ring = 0; ring < 4; ++ring) {
    p.setPen(QPen(rings[ring], 1.8));
    // The rings shrink evenly from radii 10 by 8 to 2.8 by 2. A fifth ring would get a radius of
    // 0.4 by 0 and also needs a fifth colour in the array.
    p.drawEllipse(QPointF(12, 12), 10 - 2.4 * ring, 8 - 2 * ring);
  }
}

void orthoSlice(QPainter& p) {
  for (int layer = 0; layer < 3; ++layer) {
    // The sheets start at y 4, 10 and 16 and are 5 units high, so one unit stays free between
    // them. Only the middle one is marked.
    const double y = 4 + 6 * layer;
    drawPolygon(p, {{2, y + 5}, {8, y}, {22, y}, {16, y + 5}}, layer == 1 ? markColour() : QColor(226, 226, 200));
  }
}

// ---- Module buttons ---------------------------------------------------------------------------

void gisLayers(QPainter& p) {
  const QColor sheets[]{{120, 170, 90}, {90, 150, 210}, {235, 200, 110}};
  for (int layer = 0; layer < 3; ++layer) {
    // The lowest sheet comes first, at y 14, and the next ones at 9 and 4 partly cover it, which
    // makes the pile look seen from above. The entry with a marked patch relies on the top sheet
    // spanning y 3 to 13.
    const double y = 14 - 5 * layer;
    drawPolygon(p, {{2, y + 4}, {12, y - 1}, {22, y + 4}, {12, y + 9}}, sheets[layer]);
  }
}

// The 1D mesh entries of the table repeat the node positions (8, 8) and (15, 8) for their marks,
// so moving a node here means changing those too.
void mesh1D(QPainter& p) {
  p.setPen(QPen(lineColour(), 1.5));
  p.drawLine(QPointF(2, 8), QPointF(22, 8));
  drawNodes(p, {{2, 8}, {8, 8}, {15, 8}, {22, 8}});
}

// ---- Interactive tools: nets with a marked part -----------------------------------------------

Draw net(const Net& (*which)(), std::initializer_list<int> faces, int node = -1, void (*badge)(QPainter&) = selectBadge) {
  // The faces are copied to a vector because the returned function runs long after this call, when
  // the array behind the initializer list is gone. Capturing the list itself would leave a
  // dangling pointer.
  const std::vector<int> marked(faces);
  return [which, marked, node, badge](QPainter& p) {
    drawNet(p, which());
    for (int face : marked) markFaces(p, which(), {face});
    // A negative node means that no node is marked, and the face list may be empty: net(tinNet,
    // {}, 3) marks just node 3. Indices aren't checked, so they must exist in the chosen net. The
    // node follows the faces and the badge comes last, as each may cover what is below it.
    if (node >= 0) markNode(p, which().nodes[static_cast<size_t>(node)]);
    if (badge) badge(p);
  };
}

Draw netPath(const Net& (*which)(), std::vector<int> path) {
  return [which, path](QPainter& p) {
    drawNet(p, which());
    Points line;
    // The path is a list of node indices, not points, and they are turned into positions when the
    // icon is painted. Like in net, an index beyond the net's nodes is not caught.
    for (int node : path) line.push_back(which().nodes[static_cast<size_t>(node)]);
    markPath(p, line);
    selectBadge(p);
  };
}

Draw nodesOnly(const Net& (*which)()) {
  return [which](QPainter& p) {
    drawNodes(p, which().nodes);
    createBadge(p);
  };
}

// A new element: its corners (and with midside nodes its edge middles) and the create badge.
Draw newElement(Points corners, const QColor& fill, bool midside) {
  return [corners, fill, midside](QPainter& p) {
    drawPolygon(p, corners, fill);
    drawNodes(p, corners);
    if (midside) {
      Points middles;
      // The modulo joins the last corner back to the first, so there are as many middles as
      // corners. For (3, 19), (12, 3), (21, 15) they are (7.5, 11), (16.5, 9) and (12, 17). The
      // list of corners must be in order round the outline, or the middles would fall on
      // diagonals.
      for (size_t i = 0; i < corners.size(); ++i) middles.push_back((corners[i] + corners[(i + 1) % corners.size()]) / 2);
      p.setPen(QPen(markColour(), 0.8));
      p.setBrush(Qt::white);
      for (const QPointF& middle : middles) p.drawEllipse(middle, 1.8, 1.8);
    }
    createBadge(p);
  };
}

Draw gridLine(bool vertical) {
  return [vertical](QPainter& p) {
    drawNet(p, gridNet(), false);
    p.setPen(QPen(markColour(), 2.2));
    if (vertical)
      p.drawLine(QPointF(9.5, 2), QPointF(9.5, 22));
    else
      p.drawLine(QPointF(2, 9.5), QPointF(22, 9.5));
    createBadge(p);
  };
}

// The grid box with a slab of cells marked: 0 along i (a column), 1 along j (a row), 2 along k (a layer).
void gridSlab(QPainter& p, int axis) {
  // The box is painted here, so callers must not paint it again afterwards, but the badge is left
  // to them; gridBoundary below adds its own.
  drawGridBox(p);
  // The marks assume a front face from x 2 to 16 and y 8 to 22, with the side face going 6 units
  // right and 6 up from it. A third of the 14 units is about 4.67, so axis 0 fills x 6.67 to 11.33
  // over the full height. The divisor is applied to 14.0 because 14 / 3 in integers would give 4.
  const double third = 14.0 / 3;
  switch (axis) {
    case 0: drawPolygon(p, {{2 + third, 8}, {2 + 2 * third, 8}, {2 + 2 * third, 22}, {2 + third, 22}}, markColour()); break;
    case 1: drawPolygon(p, {{16, 8}, {22, 2}, {22, 2 + third}, {16, 8 + third}}, markColour()); break;
    default: drawPolygon(p, {{2, 8 + third}, {16, 8 + third}, {16, 8 + 2 * third}, {2, 8 + 2 * third}}, markColour());
  }
}

// The grid box with a new boundary line on its visible faces.
void gridBoundary(QPainter& p, int axis) {
  drawGridBox(p);
  p.setPen(QPen(markColour(), 2));
  p.setBrush(Qt::NoBrush);
  // Each line bends where it passes from one visible face to the next. For axis 0 it climbs the
  // front at x 9 and, from the edge at y 8, follows the box's slant of 6 right and 6 up to (15,
  // 2). The points must move along if the box is ever drawn differently.
  switch (axis) {
    case 0: p.drawPolyline(QPolygonF(QList<QPointF>{{9, 22}, {9, 8}, {15, 2}})); break;
    case 1: p.drawPolyline(QPolygonF(QList<QPointF>{{5, 5}, {19, 5}, {19, 19}})); break;
    default: p.drawPolyline(QPolygonF(QList<QPointF>{{2, 15}, {16, 15}, {22, 9}})); break;
  }
  createBadge(p);
}

// Made to be laid over a scene by compose, which is why it paints no background and no badge. The
// discs come after the dotted track, so the first one covers the track's start at (5, 17).
void particles(QPainter& p) {
  p.setPen(QPen(QColor(40, 110, 190), 1, Qt::DotLine));
  p.drawLine(QPointF(5, 17), QPointF(12, 10));
  p.drawLine(QPointF(12, 10), QPointF(19, 9));
  p.setPen(QPen(lineColour(), 0.8));
  p.setBrush(markColour());
  for (const QPointF& start : {QPointF(5, 17), QPointF(9, 6), QPointF(17, 15)}) p.drawEllipse(start, 2.2, 2.2);
}

void well(QPainter& p) {
  p.setPen(QPen(markColour(), 2.5));
  p.drawLine(QPointF(9, 4), QPointF(9, 19));
  drawPolygon(p, {{6, 2}, {12, 2}, {9, 5}}, markColour());
}

// Element shapes of the 3D mesh.
void solidShape(QPainter& p, const std::vector<Points>& faces) {
  // Faces are painted in the order given, so a nearer one must come after those it should hide.
  // Shades follow the same order and repeat after four: a fifth face would look like the first.
  // The create badge is included, so callers add none.
  const QColor shades[]{{190, 215, 240}, {160, 195, 232}, {130, 170, 215}, {110, 150, 200}};
  for (size_t face = 0; face < faces.size(); ++face) drawPolygon(p, faces[face], shades[face % 4]);
  createBadge(p);
}

// Scatter points with one point or the whole set marked.
Draw scatterPick(bool inBox, bool wholeSet) {
  return [inBox, wholeSet](QPainter& p) {
    if (wholeSet) {
      // The frame is painted first so that the points lie on top. It sets no brush and relies on a
      // new painter having none; a fill set before this would flood the whole icon.
      p.setPen(QPen(markColour(), 1.5, Qt::DashLine));
      p.drawRect(QRectF(1, 1, 22, 22));
    }
    drawScatter(p, inBox);
    // Needs at least four scatter points, as the index is not checked.
    if (!wholeSet) markNode(p, scatterPoints()[3]);
    selectBadge(p);
  };
}

Draw mapPart(void (*mark)(QPainter&), void (*badge)(QPainter&) = selectBadge) {
  // Both pointers are called without a test, so neither may be null. They are plain function
  // pointers, which a lambda converts to only if it captures nothing.
  return [mark, badge](QPainter& p) {
    drawMap(p);
    mark(p);
    badge(p);
  };
}

// A scene, a part drawn over it (none: null) and a badge.
Draw compose(void (*scene)(QPainter&), void (*part)(QPainter&), void (*badge)(QPainter&)) {
  // Just the middle pointer may be null. Scene and badge are called unconditionally.
  return [scene, part, badge](QPainter& p) {
    scene(p);
    if (part) part(p);
    badge(p);
  };
}

// Thin adapters that fix the extra arguments of the shared drawing functions, because compose
// takes pointers to functions with the painter as their sole parameter.
void tinScene(QPainter& p) { drawNet(p, tinNet()); }
void meshScene(QPainter& p) { drawNet(p, meshNet()); }
void gridScene(QPainter& p) { drawNet(p, gridNet(), false); }
void scatterScene(QPainter& p) { drawScatter(p, false); }
void scatterBoxScene(QPainter& p) { drawScatter(p, true); }
void boreholeScene(QPainter& p) { drawBoreholes(p, false); }
void markedSection(QPainter& p) { drawSection(p, true); }
void plainSection(QPainter& p) { drawSection(p, false); }

// The table is built on the first call and lives until the program ends, so the returned reference
// and pointers into it stay valid. Ids must be unique: a map keeps one entry per key and drops a
// second one silently. The order of the entries has no effect on lookups. Helpers such as net and
// compose run once, while the table is built; the functions they return run whenever an icon is
// rendered.
const std::map<int, Picture>& pictures() {
  static const std::map<int, Picture> table{
      // Standard actions.
      {32848, {"document-new", [](QPainter& p) { page(p); createBadge(p); }}},
      {32849, {"document-open", folder}},
      {32850, {"document-save", disk}},
      {32851, {"document-print", printer}},
      {32800, {"transform-move", pan}},
      {32801, {"zoom-in", zoom}},
      {32802, {"object-rotate-right", rotate}},
      {37728, {"help-contents", help}},
      // View and display.
      {32816, {nullptr, [](QPainter& p) { viewBox(p, 0); }}},
      {32818, {nullptr, [](QPainter& p) { viewBox(p, 1); }}},
      {32819, {nullptr, [](QPainter& p) { viewBox(p, 2); }}},
      {32817, {nullptr, [](QPainter& p) { viewBox(p, -1); }}},
      {38270, {nullptr, orthoSlice}},
      {32826, {nullptr, frame}},
      {32823, {nullptr, sliders}},
      {32824, {nullptr, properties}},
      {32825, {nullptr, refresh}},
      {32827, {nullptr, light}},
      {32828, {nullptr, chart}},
      {38665, {nullptr, contourOptions}},
      {32820, {nullptr, [](QPainter& p) { eye(p, true); }}},
      {32821, {nullptr, [](QPainter& p) { eye(p, false); }}},
      {32822, {nullptr, isolate}},
      // Modules.
      {32769, {nullptr, tinScene}},
      {32770, {nullptr, boreholeScene}},
      {32771, {nullptr, drawSolid}},
      {32772, {nullptr, meshScene}},
      {32773, {nullptr, gridScene}},
      {32774, {nullptr, scatterScene}},
      {32775, {nullptr, drawMeshBox}},
      {32776, {nullptr, drawGridBox}},
      {32777, {nullptr, scatterBoxScene}},
      {32778, {nullptr, drawMap}},
      {37772, {nullptr, gisLayers}},
      // TIN tools.
      {33024, {nullptr, net(tinNet, {}, 3)}},
      {33025, {nullptr, net(tinNet, {1})}},
      {33026, {nullptr, net(tinNet, {0, 1, 2, 3, 4, 5, 6})}},
      {33027, {nullptr, netPath(tinNet, {0, 3, 6})}},
      {33028, {nullptr, nodesOnly(tinNet)}},
      {33029, {nullptr, newElement({{3, 19}, {12, 3}, {21, 15}}, tinNet().fill, false)}},
      {33030, {nullptr, [](QPainter& p) { drawSwap(p, tinNet().fill); }}},
      {33031, {nullptr, [](QPainter& p) { drawContourLabels(p, tinNet().fill); }}},
      // Borehole tools.
      {33280, {nullptr, [](QPainter& p) {
                 drawBoreholes(p, false);
                 p.setPen(QPen(markColour(), 2));
                 // The empty brush keeps the frame from covering the borehole it surrounds.
                 p.setBrush(Qt::NoBrush);
                 p.drawRect(QRectF(2, 1, 7, 22));
                 selectBadge(p);
               }}},
      {33281, {nullptr, [](QPainter& p) {
                 drawBoreholes(p, false);
                 drawPolygon(p, {{3, 7}, {8, 7}, {8, 12}, {3, 12}}, markColour());
                 selectBadge(p);
               }}},
      {33282, {nullptr, [](QPainter& p) {
                 drawBoreholes(p, false);
                 markPath(p, {{1, 12}, {10, 12}});
                 selectBadge(p);
               }}},
      {33285, {nullptr, [](QPainter& p) {
                 // The panel goes first so that the two boreholes are painted over it.
                 drawPolygon(p, {{7, 5}, {17, 3}, {17, 20}, {7, 21}}, markColour());
                 drawBorehole(p, 3);
                 drawBorehole(p, 15);
                 selectBadge(p);
               }}},
      {33283, {nullptr, [](QPainter& p) {
                 drawBorehole(p, 5);
                 createBadge(p);
               }}},
      {33284, {nullptr, [](QPainter& p) {
                 drawBorehole(p, 5);
                 markPath(p, {{2, 12}, {13, 12}});
                 createBadge(p);
               }}},
      {33286, {nullptr, [](QPainter& p) {
                 drawBoreholes(p, true);
                 createBadge(p);
               }}},
      // Solid tools.
      {33536, {nullptr, [](QPainter& p) {
                 drawSolid(p);
                 p.setPen(QPen(markColour(), 2));
                 p.setBrush(Qt::NoBrush);
                 // The outline follows the silhouette of a box whose front face spans (2, 8) to
                 // (16, 22) and whose depth goes 6 right and 5 up.
                 p.drawPolygon(QPolygonF(QList<QPointF>{{2, 8}, {8, 3}, {22, 3}, {22, 17}, {16, 22}, {2, 22}}));
                 selectBadge(p);
               }}},
      {33537, {nullptr, compose(markedSection, nullptr, selectBadge)}},
      {33538, {nullptr, compose(plainSection, nullptr, createBadge)}},
      // 2D mesh tools.
      {33792, {nullptr, net(meshNet, {}, 3)}},
      {33793, {nullptr, net(meshNet, {0})}},
      {33794, {nullptr, netPath(meshNet, {6, 3, 0})}},
      {33795, {nullptr, nodesOnly(meshNet)}},
      {33796, {nullptr, newElement({{3, 19}, {12, 3}, {21, 15}}, meshNet().fill, false)}},
      {33797, {nullptr, newElement({{3, 19}, {12, 3}, {21, 15}}, meshNet().fill, true)}},
      {33798, {nullptr, newElement({{3, 4}, {19, 3}, {21, 14}, {4, 20}}, meshNet().fill, false)}},
      {33799, {nullptr, newElement({{3, 4}, {19, 3}, {21, 14}, {4, 20}}, meshNet().fill, true)}},
      {33800, {nullptr, [](QPainter& p) {
                 // The dashed diagonal shows the quadrilateral falling into two triangles. This
                 // entry carries neither a select nor a create badge.
                 drawPolygon(p, {{3, 4}, {21, 4}, {21, 20}, {3, 20}}, meshNet().fill);
                 p.setPen(QPen(markColour(), 1.8, Qt::DashLine));
                 p.drawLine(QPointF(3, 20), QPointF(21, 4));
               }}},
      {33801, {nullptr, [](QPainter& p) { drawSwap(p, meshNet().fill); }}},
      {33802, {nullptr, [](QPainter& p) { drawContourLabels(p, meshNet().fill); }}},
      // 2D grid tools.
      {34048, {nullptr, net(gridNet, {5})}},
      {34049, {nullptr, net(gridNet, {1, 5, 9, 13})}},
      {34050, {nullptr, net(gridNet, {4, 5, 6, 7})}},
      {34051, {nullptr, [](QPainter& p) {
                 // The net helper has no parameter for passing false to drawNet, so this entry
                 // makes the call itself.
                 drawNet(p, gridNet(), false);
                 markNode(p, gridNet().nodes[6]);
                 selectBadge(p);
               }}},
      {34052, {nullptr, gridLine(true)}},
      {34053, {nullptr, gridLine(false)}},
      {34054, {nullptr, [](QPainter& p) { drawContourLabels(p, gridNet().fill); }}},
      // 2D scatter tools.
      {34304, {nullptr, scatterPick(false, false)}},
      {34305, {nullptr, scatterPick(false, true)}},
      {34306, {nullptr, compose(scatterScene, nullptr, createBadge)}},
      // 3D mesh tools.
      {34560, {nullptr, [](QPainter& p) {
                 drawMeshBox(p);
                 for (const QPointF& node : Points{{2, 9}, {9, 2}, {22, 4}, {2, 20}}) markNode(p, node);
                 selectBadge(p);
               }}},
      {34561, {nullptr, [](QPainter& p) {
                 drawMeshBox(p);
                 drawPolygon(p, {{15, 11}, {22, 4}, {22, 15}}, markColour());
                 selectBadge(p);
               }}},
      {34562, {nullptr, [](QPainter& p) {
                 drawMeshBox(p);
                 // The front face is split halfway: (8.5, 10) is the middle of its top edge from
                 // (2, 9) to (15, 11), and (8.5, 21) the middle of the bottom edge. The halves get
                 // different colours and share the line between these two points.
                 drawPolygon(p, {{2, 9}, {8.5, 10}, {8.5, 21}, {2, 20}}, QColor(150, 90, 190));
                 drawPolygon(p, {{8.5, 10}, {15, 11}, {15, 22}, {8.5, 21}}, QColor(240, 170, 60));
                 selectBadge(p);
               }}},
      {34563, {nullptr, [](QPainter& p) {
                 drawMeshBox(p);
                 drawPolygon(p, {{2, 9}, {15, 11}, {15, 22}}, markColour());
                 selectBadge(p);
               }}},
      {34564, {nullptr, [](QPainter& p) {
                 drawMeshBox(p);
                 markNode(p, {9, 2});
                 selectBadge(p);
               }}},
      {34573, {nullptr, [](QPainter& p) {
                 drawMeshBox(p);
                 markPath(p, {{2, 20}, {2, 9}, {9, 2}, {22, 4}});
                 selectBadge(p);
               }}},
      {34565, {nullptr, compose(drawMeshBox, well, selectBadge)}},
      {34566, {nullptr, [](QPainter& p) {
                 drawMeshBox(p);
                 drawPolygon(p, {{5, 6}, {18, 8}, {18, 19}, {5, 17}}, markColour());
                 selectBadge(p);
               }}},
      {37771, {nullptr, compose(drawMeshBox, particles, selectBadge)}},
      {34567, {nullptr, [](QPainter& p) {
                 drawMeshBox(p);
                 // The same quadrilateral as in the entry 34566, but in a pale colour and with the
                 // create badge, which is what tells making from selecting. The pair 34817 and
                 // 34818 for the 3D grid works the same way.
                 drawPolygon(p, {{5, 6}, {18, 8}, {18, 19}, {5, 17}}, QColor(240, 220, 150));
                 createBadge(p);
               }}},
      {34568, {nullptr, [](QPainter& p) { solidShape(p, {{{3, 20}, {10, 2}, {21, 16}}, {{10, 2}, {21, 16}, {14, 22}}}); }}},
      {34569, {nullptr, [](QPainter& p) {
                 solidShape(p, {{{2, 18}, {12, 2}, {15, 22}}, {{12, 2}, {22, 15}, {15, 22}}});
               }}},
      {34570, {nullptr, [](QPainter& p) {
                 solidShape(p, {{{2, 20}, {6, 6}, {16, 20}}, {{6, 6}, {14, 2}, {22, 15}, {16, 20}}});
               }}},
      {34571, {nullptr, [](QPainter& p) {
                 solidShape(p, {{{2, 8}, {8, 2}, {22, 2}, {16, 8}}, {{2, 8}, {16, 8}, {16, 22}, {2, 22}},
                                {{16, 8}, {22, 2}, {22, 16}, {16, 22}}});
               }}},
      // 3D grid tools.
      {34816, {nullptr, [](QPainter& p) {
                 drawGridBox(p);
                 // The middle cell of the front face: x from 6.67 to 11.33 and y from 12.67 to
                 // 17.33. The literals 14.0 and 28.0 force floating point division, as integers
                 // would cut the thirds to 4 and 9.
                 drawPolygon(p, {{2 + 14.0 / 3, 8 + 14.0 / 3}, {2 + 28.0 / 3, 8 + 14.0 / 3}, {2 + 28.0 / 3, 8 + 28.0 / 3},
                                 {2 + 14.0 / 3, 8 + 28.0 / 3}},
                             markColour());
                 selectBadge(p);
               }}},
      {34825, {nullptr, [](QPainter& p) {
                 drawGridBox(p);
                 markNode(p, {16, 8});
                 selectBadge(p);
               }}},
      {34826, {nullptr, [](QPainter& p) {
                 drawGridBox(p);
                 // The lowest third of the box, painted as two bands that meet at the edge x 16.
                 // The front band starts at y 17.33; the side band rises with the box's slant to y
                 // 11.33 at x 22 and is darker to keep the corner visible.
                 drawPolygon(p, {{2, 8 + 28.0 / 3}, {16, 8 + 28.0 / 3}, {16, 22}, {2, 22}}, QColor(150, 90, 190));
                 drawPolygon(p, {{16, 8 + 28.0 / 3}, {22, 2 + 28.0 / 3}, {22, 16}, {16, 22}}, QColor(120, 70, 160));
                 selectBadge(p);
               }}},
      {34819, {nullptr, [](QPainter& p) {
                 gridSlab(p, 0);
                 selectBadge(p);
               }}},
      {34820, {nullptr, [](QPainter& p) {
                 gridSlab(p, 1);
                 selectBadge(p);
               }}},
      {34821, {nullptr, [](QPainter& p) {
                 gridSlab(p, 2);
                 selectBadge(p);
               }}},
      {34817, {nullptr, [](QPainter& p) {
                 drawGridBox(p);
                 drawPolygon(p, {{5, 6}, {18, 6}, {18, 19}, {5, 19}}, markColour());
                 selectBadge(p);
               }}},
      {34827, {nullptr, compose(drawGridBox, particles, selectBadge)}},
      {34822, {nullptr, [](QPainter& p) { gridBoundary(p, 0); }}},
      {34823, {nullptr, [](QPainter& p) { gridBoundary(p, 1); }}},
      {34824, {nullptr, [](QPainter& p) { gridBoundary(p, 2); }}},
      {34818, {nullptr, [](QPainter& p) {
                 drawGridBox(p);
                 drawPolygon(p, {{5, 6}, {18, 6}, {18, 19}, {5, 19}}, QColor(240, 220, 150));
                 createBadge(p);
               }}},
      // 3D scatter tools.
      {35072, {nullptr, scatterPick(true, false)}},
      {35073, {nullptr, scatterPick(true, true)}},
      {38204, {nullptr, compose(scatterBoxScene, nullptr, createBadge)}},
      // Map tools.
      {37981, {nullptr, compose(drawMap, nullptr, selectBadge)}},
      {35328, {nullptr, mapPart([](QPainter& p) { markNode(p, mapArcA().back()); })}},
      {35329, {nullptr, mapPart([](QPainter& p) { markNode(p, mapArcA()[2]); })}},
      {35330, {nullptr, mapPart([](QPainter& p) { markPath(p, mapArcA()); })}},
      {35334, {nullptr, mapPart([](QPainter& p) {
                 markPath(p, mapArcA());
                 markPath(p, mapArcB());
               })}},
      {35335, {nullptr, mapPart([](QPainter& p) {
                 Points boundary = mapArcA();
                 // Arc A is copied whole and arc B adds its inner points, since its two ends are
                 // taken to be the nodes shared with A. For a simple outline, B must run from A's
                 // end back to A's start. B needs at least two points, or the range would be
                 // reversed, and both calls of mapArcB must refer to the same container for the
                 // iterators to match.
                 boundary.insert(boundary.end(), mapArcB().begin() + 1, mapArcB().end() - 1);
                 drawPolygon(p, boundary, markColour());
               })}},
      {35341, {nullptr, mapPart([](QPainter& p) {
                 p.setPen(QPen(markColour(), 1.8, Qt::DashLine));
                 // An unfilled polygon leaves the map visible inside the dashed frame.
                 p.setBrush(Qt::NoBrush);
                 p.drawPolygon(QPolygonF(QList<QPointF>{{1, 7}, {17, 1}, {23, 15}, {7, 22}}));
               })}},
      {35331, {nullptr, [](QPainter& p) {
                 p.setPen(QPen(lineColour(), 0.8));
                 p.setBrush(QColor(60, 140, 220));
                 p.drawEllipse(QPointF(8, 8), 3.5, 3.5);
                 createBadge(p);
               }}},
      {35332, {nullptr, [](QPainter& p) {
                 p.setPen(QPen(lineColour(), 1.2));
                 p.drawPolyline(QPolygonF(QList<QPointF>{{2, 14}, {8, 5}, {16, 3}}));
                 drawNodes(p, {{2, 14}, {16, 3}});
                 markNode(p, {8, 5});
                 createBadge(p);
               }}},
      {35333, {nullptr, [](QPainter& p) {
                 p.setPen(QPen(lineColour(), 1.5));
                 // Painting a path also fills it, with an open curve treated as closed, so a brush
                 // here would fill the area between the arc and the straight line joining its
                 // ends.
                 p.setBrush(Qt::NoBrush);
                 QPainterPath arc(QPointF(2, 16));
                 arc.cubicTo(5, 2, 14, 2, 20, 8);
                 p.drawPath(arc);
                 drawNodes(p, {{2, 16}, {20, 8}});
                 createBadge(p);
               }}},
      // GIS tools.
      {40332, {nullptr, [](QPainter& p) {
                 gisLayers(p);
                 drawPolygon(p, {{8, 6}, {12, 4}, {16, 6}, {12, 8}}, markColour());
                 selectBadge(p);
               }}},
      {40331, {nullptr, [](QPainter& p) {
                 p.setPen(QPen(lineColour(), 1.3));
                 p.setBrush(QColor(60, 120, 200));
                 p.drawEllipse(QPointF(12, 12), 10, 10);
                 // Same disc and text layout as in help, but with an italic letter.
                 QFont font = p.font();
                 font.setPixelSize(15);
                 font.setBold(true);
                 font.setItalic(true);
                 p.setFont(font);
                 p.setPen(Qt::white);
                 p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, "i");
               }}},
      {40333, {nullptr, net(gridNet, {5, 10})}},
      // 1D mesh tools.
      {38652, {nullptr, [](QPainter& p) {
                 mesh1D(p);
                 markNode(p, {8, 8});
                 selectBadge(p);
               }}},
      {38653, {nullptr, compose(mesh1D, nullptr, createBadge)}},
      {38687, {nullptr, [](QPainter& p) {
                 mesh1D(p);
                 markPath(p, {{8, 8}, {15, 8}});
                 selectBadge(p);
               }}},
      // Drawing objects.
      {35336, {nullptr, [](QPainter& p) {
                 p.setPen(QPen(lineColour(), 2, Qt::SolidLine, Qt::RoundCap));
                 p.drawLine(QPointF(3, 18), QPointF(17, 3));
                 createBadge(p);
               }}},
      {35337, {nullptr, [](QPainter& p) {
                 drawPolygon(p, {{2, 3}, {17, 3}, {17, 14}, {2, 14}}, QColor(170, 200, 232));
                 createBadge(p);
               }}},
      {35338, {nullptr, [](QPainter& p) {
                 p.setPen(QPen(lineColour(), 1));
                 p.setBrush(QColor(170, 200, 232));
                 p.drawEllipse(QRectF(2, 3, 16, 11));
                 createBadge(p);
               }}},
      {35339, {nullptr, [](QPainter& p) {
                 QFont font("Serif");
                 font.setPixelSize(17);
                 font.setBold(true);
                 p.setFont(font);
                 p.setPen(lineColour());
                 p.drawText(QRectF(0, 0, 16, 17), Qt::AlignCenter, "A");
                 createBadge(p);
               }}},
      {35340, {nullptr, [](QPainter& p) {
                 drawPolygon(p, {{2, 3}, {11, 3}, {11, 10}, {2, 10}}, QColor(170, 200, 232));
                 p.setPen(QPen(markColour(), 1.2, Qt::DashLine));
                 p.setBrush(Qt::NoBrush);
                 // The dashed frame keeps one unit of distance from the rectangle on every side: x
                 // 1 to 12 round 2 to 11, and y 2 to 11 round 3 to 10.
                 p.drawRect(QRectF(1, 2, 11, 9));
                 selectBadge(p);
               }}},
      {37839, {nullptr, [](QPainter& p) { drawSheets(p, true, true); }}},
      {37840, {nullptr, [](QPainter& p) { drawSheets(p, false, false); }}},
      {37841, {nullptr, [](QPainter& p) { drawSheets(p, false, true); }}},
      {37843, {nullptr, [](QPainter& p) { drawSheets(p, true, false); }}},
  };
  return table;
}

QPixmap render(const Draw& draw, int size) {
  QPixmap picture(size, size);
  // A new pixmap has undefined content, so it must be cleared before painting or stray pixels
  // could show round the picture.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // Maps the 24 unit square onto the pixmap, so pictures needn't know their size: the factor is 1
  // at 24 pixels and 2 at 48. Dividing by 24.0 keeps fractions, for example 1.5 at 36 pixels.
  painter.scale(size / 24.0, size / 24.0);
  // Each run gets its own painter with default pen, brush and font, so no state passes from one
  // picture to another. Within one picture, settings carry on from step to step.
  draw(painter);
  return picture;
}

QIcon drawnIcon(const Draw& draw) {
  QIcon icon;
  // Each size is painted anew instead of being scaled from the other, which keeps lines sharp.
  // QIcon then chooses the pixmap that suits the requested size.
  for (int size : {24, 48}) icon.addPixmap(render(draw, size));
  return icon;
}

}  // namespace

// An unknown id gives a null icon, not an error. Nothing is cached: each call renders both pixmaps
// again, so callers that need an icon often should keep it.
QIcon toolIcon(int id) {
  const auto found = pictures().find(id);
  if (found == pictures().end()) return {};
  const Picture& picture = found->second;
  const QIcon drawn = drawnIcon(picture.draw);
  // The fallback is an argument of fromTheme and so must be rendered beforehand, even if the
  // theme's icon wins. Entries without a theme name skip the lookup.
  return picture.themeName ? QIcon::fromTheme(picture.themeName, drawn) : drawn;
}

// The translation to a button id is tried first and wins over the table below. Command 37445, for
// instance, becomes 32848 and so shows the same icon as that button. A command in neither table
// gets a null icon.
QIcon menuItemIcon(int commandId) {
  // Maps a menu command to the id of the button with the same picture. The target must exist in
  // pictures(), or the menu item silently ends up without an icon.
  static const std::map<int, int> sameAsButton{
      {37315, 32826}, {37317, 32820}, {37318, 32822}, {37321, 32828}, {37322, 32823}, {37324, 32825},
      {37332, 32821}, {37349, 32824}, {37445, 32848}, {37447, 32849}, {37448, 32851}, {37450, 32850},
      {37716, 32818}, {37717, 32817}, {37718, 32816}, {37720, 32819},
  };
  // Pictures for menu commands that have no entry in the button table. Unlike there, the theme
  // name must not be null here, because it is passed on without a test.
  static const std::map<int, Picture> own{
      {37352, {"camera-photo", [](QPainter& p) {  // Screen Capture
                 drawPolygon(p, {{2, 7}, {7, 7}, {9, 4}, {15, 4}, {17, 7}, {22, 7}, {22, 20}, {2, 20}},
                             QColor(150, 155, 165));
                 p.setPen(QPen(lineColour(), 1));
                 p.setBrush(QColor(60, 100, 170));
                 p.drawEllipse(QPointF(12, 13), 4.5, 4.5);
               }}},
      {37355, {"edit-delete", [](QPainter& p) {  // Delete
                 p.setPen(QPen(QColor(200, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
                 p.drawLine(QPointF(5, 5), QPointF(19, 19));
                 p.drawLine(QPointF(19, 5), QPointF(5, 19));
               }}},
      {37868, {"edit-paste", [](QPainter& p) {  // Paste Text
                 drawPolygon(p, {{4, 4}, {18, 4}, {18, 22}, {4, 22}}, QColor(214, 170, 60));
                 drawPolygon(p, {{8, 2}, {14, 2}, {14, 6}, {8, 6}}, QColor(150, 155, 165));
                 // The sheet comes after the board and its clip and reaches past the board's right
                 // edge, to x 21, so it looks laid on top. The text lines must follow it to stay
                 // visible.
                 drawPolygon(p, {{9, 9}, {21, 9}, {21, 22}, {9, 22}}, Qt::white);
                 p.setPen(QPen(lineColour(), 1));
                 for (double y : {13.0, 16.0, 19.0}) p.drawLine(QPointF(11, y), QPointF(19, y));
               }}},
  };
  if (const auto button = sameAsButton.find(commandId); button != sameAsButton.end()) return toolIcon(button->second);
  const auto found = own.find(commandId);
  if (found == own.end()) return {};
  // Reached only for commands without a button. The drawn icon appears if the desktop theme has
  // none of that name.
  return QIcon::fromTheme(found->second.themeName, drawnIcon(found->second.draw));
}
