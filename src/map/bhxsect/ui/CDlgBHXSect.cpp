/*
 * Edits a copy of a cross section as a flat panel: the left borehole is at x = 0, the right one at
 * x = hScale, and y is elevation times vScale. Canvas events go to the handler of the current
 * tool, m_tool, which changes the copy or the view rectangle m_view and asks for a repaint. Points
 * and arcs are picked by pixel distance, so ToCanvas and ToPanel must stay inverse to each other.
 * While the dialog lives, the copy's panel is made the active coverage. bxRunXSectEditor writes
 * the copy back to the record on OK and drops it on Cancel.
 */
#include "map/bhxsect/ui/CDlgBHXSect.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "base/Messages.h"
#include "base/geom/Polygons.h"
#include "core/project/ProjectState.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "base/text/FormatReal.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "geom/tin/Tin.h"
#include "map/bhxsect/BhXSectArcs.h"
#include "map/bhxsect/BhXSectAutoFill.h"
#include "map/bhxsect/BhXSectChecks.h"
#include "map/bhxsect/BhXSectPanel.h"
#include "map/edit/ArcCreation.h"
#include "map/edit/DrawnArcJoin.h"
#include "map/edit/ui/DlgRedistVertices.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "map/topology/FeatureDeletion.h"
#include "map/topology/NodeVertexConversion.h"
#include "platform/MessageBoxes.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "wingui/dialogs/UserQuestions.h"
#include "wingui/legacy/GetData.h"
#include "wingui/legacy/ui/DlgSelectFromList.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kBHXSectTemplate = 4521;
// Largest distance at which a click still hits a point or an arc; exactly 5 pixels counts.
constexpr int kBHXSectPickPixels = 5;
// A move of more than 4 pixels in x or y is a drag; exactly 4 is still a click.
constexpr int kDragPixels = 4;
constexpr double kMaxZMagnification = 2147483647.0;

struct ToolEntry {
  int id;
  const char* text;
  // True for a tool that stays pressed as the current one, false for a command that runs once.
  bool mode;
};
constexpr ToolEntry kTools[] = {
    {CDlgBHXSect::kSelect, "Select", true},
    {CDlgBHXSect::kSelectNodes, "Select Nodes", true},
    {CDlgBHXSect::kSelectVertices, "Select Vertices", true},
    {CDlgBHXSect::kSelectArcs, "Select Arcs", true},
    {CDlgBHXSect::kSelectPolygons, "Select Polygons", true},
    {CDlgBHXSect::kCreateVertex, "Create Vertex", true},
    {CDlgBHXSect::kCreateArc, "Create Arc", true},
    {CDlgBHXSect::kDeleteSelection, "Delete selction", false},
    {CDlgBHXSect::kPan, "Pan", true},
    {CDlgBHXSect::kZoom, "Zoom", true},
    {CDlgBHXSect::kFrame, "Frame cross-section", false},
    {CDlgBHXSect::kAutoMatch, " Auto match cross-section", false},
    {CDlgBHXSect::kBuildPolygons, "Build cross-section polygons", false},
    {CDlgBHXSect::kDeleteAll, "Delete all", false},
};

bool isModeTool(int id) {
  return std::any_of(std::begin(kTools), std::end(kTools), [id](const ToolEntry& t) { return t.id == id && t.mode; });
}

QColor materialColor(int id) {
  const materialrec* m = mlGetMaterialById(id);
  // An ID without a material is drawn in light gray.
  if (!m) return Qt::lightGray;
  return QColor(m->color.red, m->color.green, m->color.blue);
}

double segmentPixels(QPointF p, QPointF a, QPointF b) {
  const double dx = b.x() - a.x(), dy = b.y() - a.y(), length2 = dx * dx + dy * dy;
  // The foot of the perpendicular is clamped to the segment, and a segment of no length counts as
  // the point a. For p = (13, 4), a = (0, 0) and b = (10, 0), t is 1 and the distance is hypot(3,
  // 4) = 5.
  const double t = length2 > 0 ? std::clamp(((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x() - a.x() - t * dx, p.y() - a.y() - t * dy);
}

}  // namespace

// Static, so the choice outlives the dialog and the next one opens with it.
bool& bxEditorColorFill() {
  static bool on = false;
  return on;
}

CDlgBHXSect::CDlgBHXSect(const bhxsectrec& record, QWidget* parent) : CDialogZELT(kBHXSectTemplate, parent), m_copy(record) {
  setWindowTitle("Cross Section Editor");
  m_nFlags |= 0x1;
  Build();
  // Has to be read before the next line replaces the active coverage.
  m_previousActive = feGetActiveCoverage();
  feSetActiveCoverage(m_copy.panel, false);
  bxSetPlanLengthScale(m_copy);
}

// A coverage that something else has made active in the meantime is left alone.
CDlgBHXSect::~CDlgBHXSect() {
  // The working panel must not stay the program's active coverage once it is gone.
  if (feGetActiveCoverage() == m_copy.panel) feSetActiveCoverage(m_previousActive, false);
}

void CDlgBHXSect::Build() {
  auto* layout = new QVBoxLayout(this);
  auto* tools = new QHBoxLayout;
  for (const ToolEntry& t : kTools) {
    auto* button = new QToolButton(this);
    button->setText(t.text);
    button->setToolTip(t.text);
    button->setCheckable(t.mode);
    // The ID on the button is what OnInitDialog and PressTool compare to decide which one is shown
    // pressed.
    setKitControlId(button, t.id);
    const int id = t.id;
    connect(button, &QToolButton::clicked, this, [this, id] { PressTool(id); });
    m_tools.push_back(button);
    tools->addWidget(button);
  }
  layout->addLayout(tools);
  auto* body = new QHBoxLayout;
  m_canvas = new CCanvasWindowZELT(kCanvas, this);
  m_canvas->setMinimumSize(400, 300);
  m_canvas->setFocusPolicy(Qt::StrongFocus);
  body->addWidget(m_canvas, 1);
  auto* side = new QVBoxLayout;
  const auto addButton = [&](const char* text, int id, auto handler) {
    auto* button = new CButtonZELT(text, id, this);
    connect(button, &QPushButton::clicked, this, handler);
    side->addWidget(button);
    return button;
  };
  addButton("Auto-Fill", kAutoFillButton, [this] { AutoFill(); });
  addButton("Build Polygons", kBuildPolygonsButton, [this] {
    BuildPolygons(true);
    Repaint();
  });
  addButton("Z Mag...", kZMagButton, [this] { ZMagnification(); });
  m_vertNode = addButton("Vert <-> Node", kVertNodeButton, [this] { ToggleNodeVertex(); });
  m_tinsToArcs = addButton("TINs -> Arcs", kTinsToArcsButton, [this] { TinsToArcs(); });
  m_redistribute = addButton("Redistribute...", kRedistributeButton, [this] { Redistribute(); });
  addButton("Mirror view", kMirrorButton, [this] { Mirror(); });
  m_colorFill = new CToggleBoxZELT("Color fill", kColorFillBox, this);
  // Also fires when OnInitDialog checks the box, and then only writes back the value it came from.
  connect(m_colorFill, &QCheckBox::toggled, this, [this](bool on) {
    bxEditorColorFill() = on;
    Repaint();
  });
  side->addWidget(m_colorFill);
  side->addWidget(new QLabel("Auto match by:", this));
  m_byHorizon = new CRadioButtonZELT("Horizon", kMatchHorizon, this);
  m_byMaterial = new CRadioButtonZELT("Material", kMatchMaterial, this);
  side->addWidget(m_byHorizon);
  side->addWidget(m_byMaterial);
  side->addStretch(1);
  body->addLayout(side);
  layout->addLayout(body, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(kitLabel("Cross section name:", 3109, this));
  m_name = kitLabel("Name", kNameLabel, this);
  bottom->addWidget(m_name, 1);
  kitAddOkCancel(bottom, this);
  layout->addLayout(bottom);
}

bool CDlgBHXSect::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_tool = kSelect;
  for (QToolButton* b : m_tools) b->setChecked(kitControlId(b) == kSelect);
  m_colorFill->setChecked(bxEditorColorFill());
  (bxAutoMatchMode() == 1 ? m_byMaterial : m_byHorizon)->setChecked(true);
  m_name->setText(QString::fromStdString(m_copy.name));
  Frame();
  UpdateEnabling();
  return true;
}

// ============================================================================ View

QPointF CDlgBHXSect::ToCanvas(double x, double y) const {
  // Panel y grows upwards and canvas y downwards, so y is flipped. A view of 0 to 10 by 0 to 5 on
  // a canvas of 400 by 200 puts (5, 1) at (200, 160). The minimum size of 1 here and in ToPanel,
  // and the scale of 1 for an empty range, avoid a division by zero.
  const double w = std::max(1, m_canvas->width()), h = std::max(1, m_canvas->height());
  const double sx = m_view.x1 > m_view.x0 ? w / (m_view.x1 - m_view.x0) : 1.0;
  const double sy = m_view.y1 > m_view.y0 ? h / (m_view.y1 - m_view.y0) : 1.0;
  return {(x - m_view.x0) * sx, h - (y - m_view.y0) * sy};
}

QPointF CDlgBHXSect::ToPanel(int px, int py) const {
  // The inverse of ToCanvas: on the same view and canvas, pixel (200, 160) gives (5, 1) again.
  const double w = std::max(1, m_canvas->width()), h = std::max(1, m_canvas->height());
  return {m_view.x0 + px / w * (m_view.x1 - m_view.x0), m_view.y0 + (h - py) / h * (m_view.y1 - m_view.y0)};
}

void CDlgBHXSect::Repaint() {
  if (m_canvas) m_canvas->update();
}

void CDlgBHXSect::ExtentsToView() { m_view = bxPanelExtents(m_copy); }

void CDlgBHXSect::Frame() {
  const bxViewBox extents = bxPanelExtents(m_copy);
  const double z = bxFrameZMagnification(m_copy.vScale, extents, m_canvas->width(), m_canvas->height());
  bxSetZMagnification(m_copy, z);
  // The magnification changes the panel's y values, so the extents are read again after it is set.
  ExtentsToView();
  Repaint();
}

void CDlgBHXSect::ZMagnification() {
  double z = m_copy.vScale;
  if (!utAskDouble(z, 0.0001, kMaxZMagnification, "Enter z-magnification", "Z-Magnification")) return;
  // When the value is not taken, the view keeps its zoom and position.
  if (!bxSetZMagnification(m_copy, z)) return;
  ExtentsToView();
  Repaint();
}

void CDlgBHXSect::ZoomAt(int x, int y, bool out) {
  const int w = m_canvas->width(), h = m_canvas->height();
  // Half the size of the new view in pixels. On a canvas 400 wide, a click at 100 zooms in to
  // pixels 0 to 200, twice as large, and out to -300 to 500, half as large.
  const int dx = out ? w : w / 4, dy = out ? h : h / 4;
  // Canvas y grows downwards, so y + dy is the lower edge.
  const QPointF a = ToPanel(x - dx, y + dy), b = ToPanel(x + dx, y - dy);
  m_view = {a.x(), a.y(), b.x(), b.y()};
  Repaint();
}

// ============================================================================ Drawing

void CDlgBHXSect::OnCanvasDraw(int, int, int, QPainter* painter, CCanvasWindowZELT*) {
  coveragerec* panel = m_copy.panel;
  if (!painter || !panel) return;
  painter->setRenderHint(QPainter::Antialiasing, false);
  if (bxEditorColorFill()) {
    // The list's first polygon is passed over here, in PolygonAt and in BoxSelect, which is why a
    // count of 1 is treated as no polygons.
    for (const fpolyrec* p = panel->polygons.head ? panel->polygons.head->next : nullptr; p; p = p->next) {
      QPainterPath path;
      const std::vector<Point3d> ring = feGetPolygonMpoints(p);
      for (std::size_t i = 0; i < ring.size(); ++i)
        i == 0 ? path.moveTo(ToCanvas(ring[i].x, ring[i].y)) : path.lineTo(ToCanvas(ring[i].x, ring[i].y));
      path.closeSubpath();
      painter->fillPath(path, materialColor(p->props.materialId));
    }
  }
  // Half the width of a borehole column. With hScale 100 the columns reach from -2 to 2 and from
  // 98 to 102.
  const double w = 0.02 * m_copy.hScale;
  for (const boreholerec* hole : {m_copy.leftHole, m_copy.rightHole}) {
    if (!hole) continue;
    const double c = hole == m_copy.leftHole ? 0.0 : m_copy.hScale;
    // Each contact colours the interval down to the next one, so the last contact only closes the
    // interval above it.
    for (const contactrec* k = hole->contacts; k && k->below; k = k->below) {
      const QPointF a = ToCanvas(c - w, k->z * m_copy.vScale), b = ToCanvas(c + w, k->below->z * m_copy.vScale);
      painter->fillRect(QRectF(a, b).normalized(), materialColor(k->hguId));
    }
    DrawColumnLabels(*painter, *hole, c, w);
  }
  painter->setPen(QPen(Qt::black, 1));
  for (const farcrec* a = panel->arcs.head; a; a = a->next) {
    const std::vector<fpointrec*> points = bxArcPoints(a);
    painter->setPen(QPen(a->selected ? Qt::red : Qt::black, a->selected ? 2 : 1));
    for (std::size_t i = 1; i < points.size(); ++i)
      painter->drawLine(ToCanvas(points[i - 1]->x, points[i - 1]->y), ToCanvas(points[i]->x, points[i]->y));
  }
  for (const fpointrec* p = panel->nodes.head; p; p = p->next) {
    const QPointF at = ToCanvas(p->x, p->y);
    // Red marks a selected point, black a node and dark gray a vertex, which has no info.
    painter->fillRect(QRectF(at.x() - 2, at.y() - 2, 4, 4), p->selected ? Qt::red : (p->info ? Qt::black : Qt::darkGray));
  }
  // The arc being drawn, visible from its second point on.
  if (m_arcPoints.size() > 1) {
    painter->setPen(QPen(Qt::blue, 1));
    for (std::size_t i = 1; i < m_arcPoints.size(); ++i)
      painter->drawLine(ToCanvas(m_arcPoints[i - 1].x(), m_arcPoints[i - 1].y()),
                        ToCanvas(m_arcPoints[i].x(), m_arcPoints[i].y()));
  }
  // Commands that only ask for a repaint get their buttons enabled or disabled here.
  UpdateEnabling();
}

// The hole's name above its column and each contact's horizon ID beside it, as the borehole display
// options show them.
void CDlgBHXSect::DrawColumnLabels(QPainter& painter, const boreholerec& hole, double column, double w) const {
  const bhdispoptsrec& options = bhGetDisplayOptions();
  // The exact comparison holds because OnCanvasDraw passes a literal 0.0 for the left hole.
  const bool left = column == 0.0;
  const auto pen = [](const EDispAtt& attribute) {
    const drColor color = attribute.GetColor();
    return QPen(QColor(color.red, color.green, color.blue));
  };
  // The name is placed from the first contact's elevation, so a hole without contacts shows none.
  if (options.holeName.IsOn() && hole.contacts) {
    painter.setPen(pen(options.holeName));
    painter.drawText(ToCanvas(left ? -w / 2 : column - w, hole.contacts->z * m_copy.vScale + 1.5 * w),
                     QString::fromStdString(hole.name));
  }
  if (!options.horizonId.IsOn()) return;
  painter.setPen(pen(options.horizonId));
  for (const contactrec* k = hole.contacts; k; k = k->below)
    painter.drawText(ToCanvas(left ? -2 * w : column + 1.5 * w, k->z * m_copy.vScale),
                     QString::fromStdString(ouFormatReal(k->horizonId, -1, 15, 0)));
}

// ============================================================================ Picking

fpointrec* CDlgBHXSect::PointNear(int x, int y, bool vertices) const {
  fpointrec* best = nullptr;
  double bestDistance = kBHXSectPickPixels;
  for (fpointrec* p = m_copy.panel->nodes.head; p; p = p->next) {
    // Nodes and vertices share one list; a point without info is a vertex.
    if ((p->info == nullptr) != vertices) continue;
    const QPointF at = ToCanvas(p->x, p->y);
    const double d = std::hypot(at.x() - x, at.y() - y);
    // With <= the later of two equally near points wins.
    if (d <= bestDistance) bestDistance = d, best = p;
  }
  return best;
}

farcrec* CDlgBHXSect::ArcNear(int x, int y, int* segment) const {
  farcrec* best = nullptr;
  double bestDistance = kBHXSectPickPixels;
  for (farcrec* a = m_copy.panel->arcs.head; a; a = a->next) {
    const std::vector<fpointrec*> points = bxArcPoints(a);
    for (std::size_t i = 1; i < points.size(); ++i) {
      const double d = segmentPixels(QPointF(x, y), ToCanvas(points[i - 1]->x, points[i - 1]->y),
                                     ToCanvas(points[i]->x, points[i]->y));
      if (d <= bestDistance) {
        bestDistance = d, best = a;
        // The index of the segment's first point: a hit between points[2] and points[3] gives 2.
        // Without a hit it is not written, so callers initialise it.
        if (segment) *segment = static_cast<int>(i - 1);
      }
    }
  }
  return best;
}

fpolyrec* CDlgBHXSect::PolygonAt(int x, int y) const {
  // Tests in panel coordinates, unlike the pixel distances of PointNear and ArcNear, and returns
  // the first polygon that contains the point.
  const QPointF p = ToPanel(x, y);
  for (fpolyrec* poly = m_copy.panel->polygons.head ? m_copy.panel->polygons.head->next : nullptr; poly;
       poly = poly->next) {
    const std::vector<Point3d> ring = feGetPolygonMpoints(poly);
    if (bxPointInPolygon(ring.data(), static_cast<int>(ring.size()), p.x(), p.y(), 0.0) == 1) return poly;
  }
  return nullptr;
}

void CDlgBHXSect::ClearSelection() {
  bxClearPanelSelection(m_copy);
  Repaint();
}

// Takes the borehole arcs and the nodes on the columns out of the selection again, so a click with
// the node or arc tool cannot leave them selected.
void CDlgBHXSect::DeselectBoreholePoints() {
  for (fpointrec* p = m_copy.panel->nodes.head; p; p = p->next)
    if (p->info && bxOnBoreholeColumn(m_copy, p->x)) p->selected = 0;
  for (farcrec* a = m_copy.panel->arcs.head; a; a = a->next)
    if (bxIsBoreholeArc(a)) a->selected = 0;
}

void CDlgBHXSect::ClickSelect(int x, int y, const mouseeventrec& event) {
  // Extending keeps the earlier selection and the click toggles what it hits; after a clearing the
  // same toggle always selects.
  const bool extend = event.shift || event.control || event.button == 3;
  const bool anyKind = m_tool == kSelect;
  // The polygon tool clears further down, so that a click that only beeps leaves the selection
  // alone.
  if (!extend && m_tool != kSelectPolygons) ClearSelection();
  // Select tries the smallest targets first: a vertex or node lies on an arc, and an arc borders
  // polygons, so the reverse order would hide them.
  if ((anyKind || m_tool == kSelectVertices) && PointNear(x, y, true)) {
    fpointrec* v = PointNear(x, y, true);
    v->selected = !v->selected;
  } else if ((anyKind || m_tool == kSelectNodes) && PointNear(x, y, false)) {
    fpointrec* n = PointNear(x, y, false);
    n->selected = !n->selected;
  } else if ((anyKind || m_tool == kSelectArcs) && ArcNear(x, y, nullptr)) {
    farcrec* a = ArcNear(x, y, nullptr);
    a->selected = !a->selected;
  } else if ((anyKind || m_tool == kSelectPolygons) && event.button != 3) {
    if (m_tool == kSelectPolygons && m_copy.panel->polygons.count <= 1) return ouBeep();
    if (m_tool == kSelectPolygons && !event.shift)
      for (fpolyrec* p = m_copy.panel->polygons.head; p; p = p->next) p->selected = 0;
    if (fpolyrec* p = PolygonAt(x, y)) p->selected = !p->selected;
  }
  if (m_tool == kSelectNodes || m_tool == kSelectArcs) DeselectBoreholePoints();
  Repaint();
}

void CDlgBHXSect::BoxSelect(int x0, int y0, int x1, int y1, const mouseeventrec& event) {
  coveragerec* panel = m_copy.panel;
  if (m_tool == kSelectPolygons && panel->polygons.count <= 1) return ouBeep();
  // normalized lets the box be dragged in any direction.
  const QRectF box = QRectF(QPointF(x0, y0), QPointF(x1, y1)).normalized();
  if (!event.shift && !event.control && event.button != 3) bxClearPanelSelection(m_copy);
  const auto inside = [&](const fpointrec* p) { return box.contains(ToCanvas(p->x, p->y)); };
  const auto arcInside = [&](const farcrec* a) {
    const std::vector<fpointrec*> points = bxArcPoints(a);
    return std::all_of(points.begin(), points.end(), inside);
  };
  // Select takes the first kind the box holds: polygons, arcs, nodes, then vertices.
  bool any = false;
  // With a tool for one kind, only that kind's branch can run; the flag matters for Select alone.
  if ((m_tool == kSelect || m_tool == kSelectPolygons) && event.button != 3)
    for (fpolyrec* p = panel->polygons.head ? panel->polygons.head->next : nullptr; p; p = p->next) {
      const std::vector<Point3d> ring = feGetPolygonMpoints(p);
      // all_of is true for an empty ring, which would select a polygon without points.
      const bool enclosed = !ring.empty() && std::all_of(ring.begin(), ring.end(), [&](const Point3d& q) {
        return box.contains(ToCanvas(q.x, q.y));
      });
      if (enclosed) p->selected = 1, any = true;
    }
  if (!any && (m_tool == kSelect || m_tool == kSelectArcs))
    for (farcrec* a = panel->arcs.head; a; a = a->next)
      if (arcInside(a) && !bxIsBoreholeArc(a)) a->selected = 1, any = true;
  // Nodes on the columns are left out, as the borehole arcs are above, so a box around the whole
  // panel does not select them.
  if (!any && (m_tool == kSelect || m_tool == kSelectNodes))
    for (fpointrec* p = panel->nodes.head; p; p = p->next)
      if (p->info && inside(p) && !bxOnBoreholeColumn(m_copy, p->x)) p->selected = 1, any = true;
  if (!any && (m_tool == kSelect || m_tool == kSelectVertices))
    for (fpointrec* p = panel->nodes.head; p; p = p->next)
      if (!p->info && inside(p)) p->selected = 1;
  Repaint();
}

// ============================================================================ Creating

void CDlgBHXSect::CreateVertexAt(int x, int y) {
  bxClearPanelSelection(m_copy);
  const QPointF at = ToPanel(x, y);
  int segment = 0;
  farcrec* arc = ArcNear(x, y, &segment);
  // Refused on borehole arcs and within picking distance of an existing point, so two points
  // cannot be placed on the same spot by clicking twice.
  if (!arc || bxIsBoreholeArc(arc) || PointNear(x, y, true) || PointNear(x, y, false)) return Repaint();
  feInsertVertex(m_copy.panel, arc, segment, at.x(), at.y(), 0.0, true);
  Repaint();
}

void CDlgBHXSect::ArcClick(int x, int y, bool doubleClick) {
  // A drawn arc is collected click by click in m_arcPoints. The first click starts it, plain
  // clicks on empty ground add points, and a double click or a hit ends it and joins it to the
  // panel.
  const auto atContact = [this](const fpointrec* node) {
    contactrec* c = nullptr;
    return node && bxContactAtPanelPoint(m_copy, {node->x, node->y, 0.0}, c);
  };
  if (m_arcPoints.empty()) {
    if (doubleClick) return;
    // An arc starts at a node on a borehole contact only.
    fpointrec* start = PointNear(x, y, false);
    if (!atContact(start)) return;
    m_arcStart = start;
    m_arcPoints.push_back({start->x, start->y});
    return;
  }
  // As the map's arc builder collects a click: onto an existing point, back to the first point, or
  // onto an arc (the borehole arcs aside, whose ends stay the contacts); each of them ends the arc.
  fpointrec* end = PointNear(x, y, false);
  // Nodes are preferred to vertices; only without a hit are the first point and then the arcs
  // looked at.
  if (!end) end = PointNear(x, y, true);
  const QPointF first = ToCanvas(m_arcPoints.front().x(), m_arcPoints.front().y());
  const bool closing = !end && std::hypot(first.x() - x, first.y() - y) <= kBHXSectPickPixels;
  int segment = 0;
  farcrec* onArc = end || closing ? nullptr : ArcNear(x, y, &segment);
  if (onArc && bxIsBoreholeArc(onArc)) onArc = nullptr;
  QPointF at = ToPanel(x, y);
  if (end) at = QPointF(end->x, end->y);
  if (closing) at = m_arcPoints.front();
  if (onArc) {
    const Point3d p = feiVertexOnSegment(onArc, segment, at.x(), at.y(), 0.0, true, nullptr, nullptr);
    at = QPointF(p.x, p.y);
  }
  if (closing && m_arcPoints.size() == 1) return m_arcPoints.clear(), Repaint();
  m_arcPoints.push_back(at);
  if (!doubleClick && !end && !closing && !onArc) return Repaint();
  std::vector<Point3d> points;
  for (const QPointF& p : m_arcPoints) points.push_back({p.x(), p.y(), 0.0});
  // The collected points are cleared before joining, so the blue trace is gone at the next repaint
  // whatever the result.
  m_arcPoints.clear();
  const auto arcUnder = [this](const Point3d& p, int& segment) {
    // ArcNear picks in pixels, so the panel point is turned back into canvas coordinates.
    const QPointF c = ToCanvas(p.x, p.y);
    farcrec* arc = ArcNear(static_cast<int>(std::lround(c.x())), static_cast<int>(std::lround(c.y())), &segment);
    return arc && !bxIsBoreholeArc(arc) ? arc : nullptr;
  };
  farcrec* arc = feJoinDrawnArc(m_copy.panel, points, m_arcStart, end, closing, arcUnder);
  m_arcStart = nullptr;
  if (!arc) return Repaint();
  arcRole(arc) = BX_ARC_INTERIOR;
  // An arc ending on a borehole column away from its contacts goes again.
  contactrec* c = nullptr;
  if (bxOnBoreholeColumn(m_copy, arc->endNode->x) &&
      !bxContactAtPanelPoint(m_copy, {arc->endNode->x, arc->endNode->y, 0.0}, c)) {
    // feDeleteSelectedArcs goes by the selection, so everything else is deselected first.
    bxClearPanelSelection(m_copy);
    arc->selected = 1;
    feDeleteSelectedArcs(-1, m_copy.panel);
  }
  Repaint();
}

// ============================================================================ Canvas events

void CDlgBHXSect::OnCanvasButtonDown(int, int x, int y, mouseeventrec* event) {
  m_pressX = x, m_pressY = y;
  m_pressed = true;
  // Arc drawing works on the press and needs double clicks, which the other tools ignore.
  if (m_tool == kCreateArc) return ArcClick(x, y, event->doubleClick != 0);
  if (event->doubleClick) return;
  if (m_tool == kCreateVertex) return CreateVertexAt(x, y);
  // Only remembers the point; OnCanvasDrag starts to move it once the mouse has gone far enough.
  if (event->button == 1 && (m_tool == kSelectNodes || m_tool == kSelectVertices)) {
    // The points on the borehole columns stay where the contacts put them.
    fpointrec* p = PointNear(x, y, m_tool == kSelectVertices);
    m_dragged = p && !bxOnBoreholeColumn(m_copy, p->x) ? p : nullptr;
    m_dragging = false;
  }
  if (event->button != 3 || m_tool == kSelect) return;
  // The right button of the point and arc tools offers their conversions of what is selected, and
  // the selection goes afterwards.
  bool arcs = false, points = false;
  for (const farcrec* a = m_copy.panel->arcs.head; a; a = a->next) arcs = arcs || a->selected;
  for (const fpointrec* p = m_copy.panel->nodes.head; p; p = p->next) points = points || p->selected;
  QMenu menu(this);
  if ((m_tool == kSelectVertices || m_tool == kSelectNodes) && points)
    menu.addAction(m_tool == kSelectVertices ? "Vertices to nodes" : "Nodes to vertices", this,
                   [this] { ToggleNodeVertex(); });
  if (m_tool == kSelectArcs && arcs) {
    menu.addAction("Redistribute vertices", this, [this] { Redistribute(); });
    if (tnGetTinCount() > 0) menu.addAction("Tin to arc...", this, [this] { TinsToArcs(); });
  }
  // The release after the menu must not count as a click.
  m_pressed = false;
  if (menu.isEmpty()) return;
  menu.exec(m_canvas->mapToGlobal(QPoint(x, y)));
  ClearSelection();
  UpdateEnabling();
}

void CDlgBHXSect::OnCanvasDrag(int, int x, int y, mouseeventrec*) {
  if (!m_pressed || !m_dragged) return;
  // The threshold applies only until the drag starts; after that the point follows even back to
  // where it was pressed.
  if (!m_dragging && std::abs(x - m_pressX) <= kDragPixels && std::abs(y - m_pressY) <= kDragPixels) return;
  if (!m_dragging) {
    bxClearPanelSelection(m_copy);
    m_dragged->selected = 1;
    m_dragging = true;
  }
  const QPointF at = ToPanel(x, y);
  // Arcs are drawn through pointers to these same points, so they follow the move without further
  // work.
  m_dragged->x = at.x();
  m_dragged->y = at.y();
  Repaint();
}

void CDlgBHXSect::OnCanvasButtonUp(int, int x, int y, mouseeventrec* event) {
  if (!m_pressed) return;
  m_pressed = false;
  // Kept before the reset, because a finished point drag must not be taken for a box or a click
  // below.
  const bool pointDragged = m_dragging;
  m_dragged = nullptr;
  m_dragging = false;
  if (pointDragged) {
    Repaint();
    UpdateEnabling();
    return;
  }
  const bool dragged = std::abs(x - m_pressX) > kDragPixels || std::abs(y - m_pressY) > kDragPixels;
  switch (m_tool) {
    case kZoom:
      if (dragged) {
        // a is the lower left corner and b the upper right one, whichever way the box was dragged;
        // the larger canvas y is the lower edge.
        const QPointF a = ToPanel(std::min(x, m_pressX), std::max(y, m_pressY));
        const QPointF b = ToPanel(std::max(x, m_pressX), std::min(y, m_pressY));
        m_view = {a.x(), a.y(), b.x(), b.y()};
        Repaint();
      } else {
        ZoomAt(x, y, event->shift || event->button == 3);
      }
      return;
    case kPan: {
      const QPointF from = ToPanel(m_pressX, m_pressY);
      // A drag moves the pressed point to the release point; a click moves it to the centre. With
      // a view of 0 to 10 on 400 pixels, a drag from 100 to 200 gives dx = 2.5 - 5, so the view
      // becomes -2.5 to 7.5.
      const QPointF to = dragged ? ToPanel(x, y) : ToPanel(m_canvas->width() / 2, m_canvas->height() / 2);
      const double dx = from.x() - to.x(), dy = from.y() - to.y();
      m_view = {m_view.x0 + dx, m_view.y0 + dy, m_view.x1 + dx, m_view.y1 + dy};
      Repaint();
      return;
    }
    case kSelect:
    case kSelectNodes:
    case kSelectVertices:
    case kSelectArcs:
    case kSelectPolygons:
      // The right button of Select extends the selection as Shift does.
      if (event->button == 3 && m_tool != kSelect) return;
      if (dragged)
        BoxSelect(m_pressX, m_pressY, x, y, *event);
      else
        ClickSelect(x, y, *event);
      UpdateEnabling();
      return;
    // The creating tools have done their work on the press.
    default:
      return;
  }
}

// The kit's canvas hands on Qt's key codes.
void CDlgBHXSect::OnCanvasKeyDown(int, unsigned key, unsigned, unsigned) {
  if (key == Qt::Key_Delete || key == Qt::Key_Backspace) DeleteSelection();
}

// ============================================================================ Tools and commands

void CDlgBHXSect::PressTool(int id) {
  const int old = m_tool;
  // Qt has already toggled a checkable button by the time the click arrives, so the pressed look
  // is set again for all buttons.
  const auto check = [this](int tool) {
    for (QToolButton* b : m_tools) b->setChecked(kitControlId(b) == tool);
  };
  if (id == kAutoMatch || id == kBuildPolygons || id == kDeleteAll) {
    if (id == kAutoMatch) AutoFill();
    if (id == kBuildPolygons) BuildPolygons(true), Repaint();
    if (id == kDeleteAll) DeleteAll();
    m_tool = old;
    return check(old);
  }
  if (id == kDeleteSelection || id == kFrame) {
    if (id == kDeleteSelection) DeleteSelection();
    if (id == kFrame) Frame();
    m_tool = old;
    return check(old);
  }
  if (!isModeTool(id)) return;
  // Pressing the current tool again keeps the selection and a half-drawn arc; only a change drops
  // them.
  if (id != old) {
    ClearSelection();
    m_arcPoints.clear();
    m_arcStart = nullptr;
  }
  m_tool = id;
  check(id);
  m_canvas->setCursor(id == kCreateVertex || id == kCreateArc ? Qt::CrossCursor
                      : id == kPan                              ? Qt::OpenHandCursor
                      : id == kZoom                             ? Qt::SizeAllCursor
                                                                : Qt::ArrowCursor);
}

void CDlgBHXSect::Mirror() {
  bxMirrorXSect(m_copy);
  Repaint();
}

void CDlgBHXSect::AutoFill() {
  // Written through the returned reference, so the next editor opens with the same choice.
  bxAutoMatchMode() = m_byMaterial->isChecked() ? 1 : 0;
  bool messages = true, overwrite = true;
  // Any result but BX_FILL_INVALID is followed by building the polygons.
  if (bxAutoFillXSect(m_copy, messages, overwrite, bxAutoMatchMode() == 1) != BX_FILL_INVALID) BuildPolygons(true);
  ClearSelection();
}

bool CDlgBHXSect::BuildPolygons(bool ask) { return bxBuildXSectPolygons(m_copy, ask); }

void CDlgBHXSect::DeleteSelection() {
  bxDeletePanelSelection(m_copy);
  Repaint();
}

void CDlgBHXSect::DeleteAll() {
  // The blank panel is built at the current scales, so it keeps the view's z magnification.
  bxRebuildBlankPanel(m_copy);
  Frame();
}

void CDlgBHXSect::ToggleNodeVertex() {
  bxToggleSelectedNodesVertices(m_copy);
  Repaint();
}

void CDlgBHXSect::TinsToArcs() {
  const std::vector<tinrec*> tins = tnGetTins();
  if (tins.empty()) return utMessage(MSG_WARNING, "No tins to select");
  SelectFromListRecord choice;
  choice.caption = "Select TINs";
  // The names go in the order of tins, so the chosen index leads back to the TIN.
  for (const tinrec* t : tins) choice.names.push_back(t->name);
  if (!gnSelectFromList(choice) || choice.selected < 0 || choice.selected >= static_cast<int>(tins.size())) return;
  // vScale is passed because the panel's y holds magnified elevations.
  for (farcrec* a = m_copy.panel->arcs.head; a; a = a->next)
    if (a->selected) bxSnapArcToTin(tins[static_cast<std::size_t>(choice.selected)], a, &m_copy, m_copy.vScale, nullptr);
  // The arcs may now reach beyond the old view.
  Frame();
}

void CDlgBHXSect::Redistribute() {
  feRedistributeSelectedArcs(m_copy.panel);
  ClearSelection();
}

void CDlgBHXSect::UpdateEnabling() {
  bool arcs = false, points = false;
  for (const farcrec* a = m_copy.panel->arcs.head; a; a = a->next) arcs = arcs || a->selected;
  for (const fpointrec* p = m_copy.panel->nodes.head; p; p = p->next) points = points || p->selected;
  m_tinsToArcs->setEnabled(arcs && tnGetTinCount() > 0);
  m_redistribute->setEnabled(arcs);
  // Nodes and vertices are in the same list, so either kind enables the conversion.
  m_vertNode->setEnabled(points);
}

// ============================================================================ Running

int bxRunXSectEditor(bhxsectrec* record) {
  if (!record) return 0;
  int result = 0;
  {
    // The block ends the dialog before the redraw is requested, so its destructor has already
    // given back the active coverage.
    CDlgBHXSect dialog(*record);
    result = dialog.DoModal();
    if (result == 1) {
      bhxsectrec& copy = dialog.WorkingCopy();
      bxNormalizeXSect(copy);
      // The record must not take over the editor's selection marks.
      bxClearPanelSelection(copy);
      // The tree node belongs to the original record; set here, the link survives the assignment.
      copy.treeItem = record->treeItem;
      *record = copy;
      setProjectModifiedFlags(1, 1);
    }
  }
  // Set on Cancel too, so the section is marked for rebuilding in either case.
  record->dirtyBits = BX_REBUILD_ALL;
  drRequestRedraw(0);
  return result;
}
