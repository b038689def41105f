/*
 * Builds and drives a dialog that edits meshing settings of polygons and, when Polygon() gives
 * one, shows it on a canvas where its points and arcs can be picked, moved and remeshed for a
 * preview. Canvas edits go straight into the map's feature records, so the constructor takes a
 * snapshot of the arc points and side options that OnCancel later uses to put them back. Mouse
 * input runs from button down through drag to button up, which settles a moved point or hands over
 * to ClickTool or DragTool. Most edits then refresh m_currentArcPoints, the points FrameView fits
 * the view to, and finish in EndEdit, which updates the controls and repaints. Preview elements
 * live in m_scratch, apart from the coverage, and are freed on OK and on Cancel.
 */
#include "app/mesh/ui/CDlg2DMeshPolyBase.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cmath>

#include "base/Messages.h"
#include "core/drawing/DrawCallbacks.h"
#include "base/geom/Lines.h"
#include "data/NodeList.h"
#include "edit/selection/MapSelections.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/edit/BreaklineInsertion.h"
#include "map/edit/FeaturePointDragging.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageSearch.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PatchMeshing.h"
#include "map/features/PointLists.h"
#include "map/features/TopologyLinks.h"
#include "map/meshgen/ArcSpline.h"
#include "map/meshgen/FeaturePatches.h"
#include "map/meshgen/MeshingPolygons.h"
#include "map/meshgen/PolygonTessellation.h"
#include "map/topology/FeatureDeletion.h"
#include "map/topology/NodeVertexConversion.h"
#include "uikit/ui/KitBitmaps.h"
#include "uikit/ToolBarResources.h"
#include "uikit/ui/BitmapButtonZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/DialogToolBar.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/SliderCtrlZELT.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Colors.h"
#include "wingui/windows/WindowCursors.h"
#include "wingui/windows/ui/LayerCursors.h"

namespace {

enum { IDD_2DMESH_POLYGON = 454, IDR_POLYGON_TOOLS = 467, IDB_FRAME = 152 };
// A press becomes a drag once it has moved more than this on either axis: 4 pixels still counts as
// a click, 5 does not. Drawing, dragging and releasing compare against the same limit, so the band
// on screen agrees with what the release will do.
constexpr int kDragPixels = 4;
constexpr int kPickPixels = 8;
// The position in this list is the mesh type value itself: the combo's index is stored in
// m_meshType and compared with the MESH_ constants. Reordering or inserting entries changes what
// gets stored in polygons.
constexpr const char* kMeshTypes[] = {"None", "Patch", "Adaptive Tessellation", "Paving"};
// As with the mesh types, the index is stored directly, here as a node's patchOption, so the order
// has to match the PATCH_ constants.
constexpr const char* kNodeOptions[] = {"Split", "Merge", "Degenerate Edge"};

// Tool pictures drawn once: vertex, create vertex, node, arc, zoom, pan.
QImage toolPictures() {
  // Six cells of 16 by 15 pixels side by side. Cell k starts at x = 16 * k, which is why the
  // drawing calls below add 16, 32, 48, 64 and 80.
  QImage strip(6 * 16, 15, QImage::Format_RGB32);
  strip.fill(QColor(192, 192, 192));
  QPainter p(&strip);
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(1, 12, 14, 3);
  p.fillRect(6, 6, 4, 4, Qt::black);
  p.drawLine(16 + 1, 12, 16 + 14, 3);
  p.drawLine(16 + 8, 2, 16 + 8, 13);
  p.drawLine(16 + 3, 7, 16 + 13, 7);
  p.drawEllipse(32 + 4, 3, 8, 8);
  // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is the upper half of the ellipse.
  // The box is 20 high, but that half ends around y = 12 and stays inside the 15 pixel cell.
  p.drawArc(48 + 1, 2, 14, 20, 0, 180 * 16);
  p.drawEllipse(64 + 2, 2, 8, 8);
  p.drawLine(64 + 9, 9, 64 + 14, 14);
  p.drawLine(80 + 8, 1, 80 + 8, 14);
  p.drawLine(80 + 1, 7, 80 + 14, 7);
  return strip;
}

QImage framePicture() {
  QImage picture(16, 15, QImage::Format_RGB32);
  picture.fill(QColor(192, 192, 192));
  QPainter p(&picture);
  p.setPen(QPen(Qt::black, 1));
  p.drawRect(2, 2, 11, 10);
  p.drawRect(5, 5, 5, 4);
  return picture;
}

// The resources are registered under ids that outlive one dialog, so a later dialog finds the tool
// bar there and returns at once.
void addResources() {
  if (kitFindToolBarResource(IDR_POLYGON_TOOLS)) return;
  using T = CDlg2DMeshPolyBase;
  // The buttons are listed in the order of the cells in toolPictures() and of the table in
  // SetTool(). All three have to change together, or a button shows the wrong picture or the wrong
  // one looks pressed.
  kitAddToolBarResource(IDR_POLYGON_TOOLS, {16, 15,
                                            {{T::kSelectVertex, ""},
                                             {T::kCreateVertex, ""},
                                             {T::kSelectNode, ""},
                                             {T::kSelectArc, ""},
                                             {T::kZoom, "Zoom"},
                                             {T::kPan, "Pan"}}});
  kitAddBitmap(IDR_POLYGON_TOOLS, toolPictures());
  kitAddBitmap(IDB_FRAME, framePicture());
}

// The canvas tools show the cursors the graphics window's tools of the same kind show.
QCursor cursorOf(int tool) {
  switch (tool) {
    case CDlg2DMeshPolyBase::kCreateVertex: return ouLoadCursor(CURSOR_CROSS_HAIR);
    case CDlg2DMeshPolyBase::kZoom: return ouLoadCursor(CURSOR_ZOOM_IN);
    case CDlg2DMeshPolyBase::kPan: return ouLoadCursor(CURSOR_PAN);
    default: return ouLoadCursor(CURSOR_ARROW);
  }
}

QColor standardColor(int number) {
  drColor c;
  drGetStandardColor(number, &c);
  return QColor(c.red, c.green, c.blue);
}

// What an exclusive-or highlight in the selection colour turns a colour into.
QColor highlighted(const QColor& under) {
  // Exclusive or per channel: a channel of 255 under a highlight of 255 becomes 0, and under a
  // highlight of 0 it stays 255. This keeps the mark distinct from what lies beneath whenever the
  // highlight colour is not black.
  drColor h;
  dpGetHighlightColor(&h);
  return QColor(under.red() ^ h.red, under.green() ^ h.green, under.blue() ^ h.blue);
}

// Split blue, Merge red, Degenerate Edge green.
QColor optionColor(const fpointrec* node) {
  // A node without an info record is shown as Split, the same default ShowNodeOption() uses.
  switch (node->info ? node->info->patchOption : PATCH_SPLIT) {
    case PATCH_MERGE: return standardColor(6);
    case PATCH_DEGENERATE: return standardColor(15);
    default: return standardColor(12);
  }
}

// The cast is unchecked, so the id has to belong to a combo box of this dialog. It finds controls
// by id, so it can only be used once BuildControls() has created them.
CComboBoxZELT* combo(QWidget* dialog, int id) { return static_cast<CComboBoxZELT*>(kitDialogItem(dialog, id)); }
QAbstractButton* button(QWidget* dialog, int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id)); }

// The label gets a control id so that it can be greyed or hidden by id together with the field it
// describes.
QLabel* label(const char* text, int id, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  setKitControlId(l, id);
  return l;
}

bool onPolygon(const fpolyrec* polygon, const farcrec* arc) {
  const std::vector<farcrec*> arcs = meiPolygonArcs(polygon);
  return std::find(arcs.begin(), arcs.end(), arc) != arcs.end();
}

}  // namespace

// A polygon passed in wins over the selection; without one, the selected polygons of the active
// coverage are taken. Type, bias and material start from the first polygon. When Polygon() gives a
// polygon, its state is saved before anything is changed, because OnCancel() depends on that
// snapshot.
CDlg2DMeshPolyBase::CDlg2DMeshPolyBase(fpolyrec* polygon, QWidget* parent) : CDialogZELT(IDD_2DMESH_POLYGON, parent) {
  coveragerec* active = feGetActiveCoverage();
  if (polygon) {
    m_polygons = {polygon};
  } else if (active && active->polygons.head) {
    // The walk starts at the second record, so the head of the list is not taken even if it is
    // marked selected.
    for (fpolyrec* p = active->polygons.head->next; p; p = p->next)
      if (p->selected) m_polygons.push_back(p);
  }
  if (m_polygons.empty()) {
    utMessage(MSG_ERROR, "You must select a polygon");
  } else {
    const fpolyrec* first = m_polygons.front();
    m_coverage = first->owner ? first->owner : active;
    m_meshType = first->props.meshType;
    m_bias = first->props.factor;
    m_materialId = first->props.materialId;
  }
  if (fpolyrec* one = Polygon()) {
    // Saved points are keyed by arc id and stay as they were on opening; distributing or restoring
    // an arc starts from them. The second copy follows the edits.
    meiSaveArcPoints(one, m_savedArcPoints);
    m_currentArcPoints = m_savedArcPoints;
    for (farcrec* arc : meiPolygonArcs(one)) arc->distribution = 0;
    // Two options per side, in list order. OnCancel() walks the same list and matches the entries
    // by position.
    for (const farcsiderec* side = one->outside; side; side = side->next)
      m_savedSideOptions.push_back({side->nodeOptions[0], side->nodeOptions[1]});
    meiSavedPointsExtents(m_currentArcPoints, m_view.xmin, m_view.ymin, m_view.xmax, m_view.ymax);
  }
  setWindowTitle("2D Mesh Polygon Properties");
  BuildControls();
}

void CDlg2DMeshPolyBase::BuildControls() {
  auto* type = new QGroupBox("Mesh type", this);
  auto* types = new QVBoxLayout(type);
  auto* typeCombo = new CComboBoxZELT(kMeshType, type);
  for (const char* text : kMeshTypes) typeCombo->AddString(text);
  types->addWidget(typeCombo);
  auto* biasRow = new QHBoxLayout;
  biasRow->addWidget(label("Bias (0-1)", kBiasLabel, type));
  biasRow->addWidget(new CSliderCtrlZELTFloat(kBiasSlider, type), 1);
  biasRow->addWidget(new CEditZELTFloat(kBias, type));
  types->addLayout(biasRow);

  auto* material = new QGroupBox("Material", this);
  auto* materials = new QVBoxLayout(material);
  materials->addWidget(new CComboBoxZELT(kMaterial, material));
  materials->addWidget(new CButtonZELT("Edit Material...", kEditMaterial, material));

  auto* arcs = new QGroupBox("Arc options", this);
  auto* arcRows = new QVBoxLayout(arcs);
  arcRows->addWidget(new CRadioButtonZELT("Use original keep long", kKeepVertices, arcs));
  auto* distributeRow = new QHBoxLayout;
  distributeRow->addWidget(new CRadioButtonZELT("Distribute", kDistribute, arcs));
  distributeRow->addWidget(new CEditZELTInt(kNodeCount, arcs));
  distributeRow->addWidget(label("nodes", kNodesLabel, arcs));
  arcRows->addLayout(distributeRow);
  auto* arcBiasRow = new QHBoxLayout;
  arcBiasRow->addWidget(label("Bias:", kArcBiasLabel, arcs));
  arcBiasRow->addWidget(new CEditZELTFloat(kArcBias, arcs));
  arcRows->addLayout(arcBiasRow);

  auto* nodes = new QGroupBox("Node options", this);
  auto* nodeRows = new QVBoxLayout(nodes);
  auto* optionCombo = new CComboBoxZELT(kNodeOption, nodes);
  for (const char* text : kNodeOptions) optionCombo->AddString(text);
  nodeRows->addWidget(optionCombo);

  auto* left = new QVBoxLayout;
  for (QWidget* box : {static_cast<QWidget*>(type), static_cast<QWidget*>(material), static_cast<QWidget*>(arcs),
                       static_cast<QWidget*>(nodes)})
    left->addWidget(box);
  left->addWidget(label("Multiple polygons selected. Preview not available.", kSeveralPolygons, this));
  left->addStretch();

  // The canvas hands its painting and mouse to its parent, so it sits right in the dialog.
  m_toolBar = new CDialogToolBar(kToolBar, this);
  m_canvas = new CCanvasWindowZELT(kCanvas, this);
  m_canvas->setMinimumSize(320, 280);
  auto* frame = new CBitmapButtonZELT(kFrame, this);
  frame->setFixedSize(24, 23);
  auto* right = new QVBoxLayout;
  right->addWidget(m_toolBar);
  right->addWidget(m_canvas, 1);
  auto* canvasButtons = new QHBoxLayout;
  canvasButtons->addWidget(frame);
  canvasButtons->addStretch();
  canvasButtons->addWidget(new CButtonZELT("Preview", kPreview, this));
  canvasButtons->addWidget(new CButtonZELT("Delete Vertex", kDeleteVertex, this));
  right->addLayout(canvasButtons);

  auto* body = new QHBoxLayout;
  body->addLayout(left);
  body->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(kitHelpOkCancelRow(this));

  // The activated signal comes from a choice by the user and not from setCurrentIndex(), so the
  // code can update the combos without running these handlers again. The connections come last
  // because the lookups need the controls to exist.
  connect(typeCombo, qOverload<int>(&QComboBox::activated), this, [this] { OnMeshType(); });
  connect(combo(this, kMaterial), qOverload<int>(&QComboBox::activated), this,
          [this](int index) { m_materialIndex = index; });
  connect(optionCombo, qOverload<int>(&QComboBox::activated), this, [this] { OnNodeOption(); });
  connect(button(this, kEditMaterial), &QAbstractButton::clicked, this, [this] { OnEditMaterial(); });
  connect(button(this, kKeepVertices), &QAbstractButton::clicked, this, [this] { OnKeepVertices(); });
  connect(button(this, kDistribute), &QAbstractButton::clicked, this, [this] { OnDistribute(); });
  for (int id : {kNodeCount, kArcBias})
    connect(static_cast<QLineEdit*>(kitDialogItem(this, id)), &QLineEdit::editingFinished, this, [this] {
      // Leaving the count or bias field redistributes arcs only while Distribute is chosen;
      // otherwise just passing through the field would replace the points of arcs that keep their
      // own.
      if (dlgIsChecked(this, kDistribute)) OnDistribute();
    });
  connect(button(this, kDeleteVertex), &QAbstractButton::clicked, this, [this] { OnDeleteVertex(); });
  connect(button(this, kPreview), &QAbstractButton::clicked, this, [this] { OnPreview(); });
  connect(frame, &QAbstractButton::clicked, this, [this] {
    FrameView();
    Redraw();
  });
}

bool CDlg2DMeshPolyBase::OnInitDialog() {
  // The main window's background; white while no window draws.
  drColor background{255, 255, 255, 0};
  drGetBackgroundColor(&background);
  m_background = QColor(background.red, background.green, background.blue);
  m_canvas->SetBackgroundColor(m_background);
  // The pictures must be registered before the tool bar and the frame button load them by id.
  addResources();
  m_toolBar->LoadToolBar(IDR_POLYGON_TOOLS, true, 2);
  static_cast<CBitmapButtonZELT*>(kitDialogItem(this, kFrame))->SetBitmaps(IDB_FRAME);
  static_cast<CEditZELTFloat*>(kitDialogItem(this, kBias))->SetDoubleRange(0.0, 1.0);
  auto* slider = static_cast<CSliderCtrlZELTFloat*>(kitDialogItem(this, kBiasSlider));
  // Range and decimals are set before the position, so that the bias lands on a scale that already
  // runs from 0 to 1. Pairing with the edit field follows once both are set up.
  slider->SetRange(0.0, 1.0);
  slider->SetDecimals(2);
  slider->SetPos(m_bias);
  dlgPairControls(this, kBiasSlider, kBias);
  // Fewer than two nodes leave an arc without a segment.
  static_cast<CEditZELTInt*>(kitDialogItem(this, kNodeCount))->SetIntRange(2, INT_MAX);
  static_cast<CEditZELTFloat*>(kitDialogItem(this, kArcBias))->SetDoubleRange(0.1, 10.0);
  combo(this, kNodeOption)->setCurrentIndex(0);
  FillMaterials();
  const bool one = Polygon() != nullptr;
  dlgShowItem(this, kSeveralPolygons, !one);
  // The canvas and its tools work on one polygon, so they are hidden when Polygon() gives none,
  // and the dialog then shrinks to the controls that remain.
  for (int id : {kCanvas, kToolBar, kPreview, kDeleteVertex, kFrame}) dlgShowItem(this, id, one);
  if (!one) adjustSize();
  SetTool(kSelectNode);
  const bool done = CDialogZELT::OnInitDialog();
  // Runs after the base class has initialised the dialog and after the combos are filled, since it
  // reads the radio buttons and m_meshType.
  UpdateEnabling();
  return done;
}

// Rebuilds the list from GetMaterialNames() and selects m_materialIndex again. An index of -1
// leaves the combo blank, which stands for an undecided material.
void CDlg2DMeshPolyBase::FillMaterials() {
  CComboBoxZELT* materials = combo(this, kMaterial);
  materials->clear();
  std::vector<std::string> names;
  GetMaterialNames(names);
  for (const std::string& name : names) materials->AddString(QString::fromStdString(name));
  materials->setCurrentIndex(m_materialIndex);
}

void CDlg2DMeshPolyBase::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // Both combos are exchanged as plain indexes. A blank combo gives -1, which OnOK() takes to mean
  // that the polygons keep what they have.
  for (auto [id, value] : {std::pair{kMeshType, &m_meshType}, {kMaterial, &m_materialIndex}}) {
    if (dx.m_bSaveAndValidate)
      *value = combo(this, id)->currentIndex();
    else
      combo(this, id)->setCurrentIndex(*value);
  }
  dlgDDXDouble(dx, kBias, m_bias, 2);
}

// Has to run after each change of mesh type, selection or arc option, because it derives the state
// of the controls from those and nothing else triggers it.
void CDlg2DMeshPolyBase::UpdateEnabling() {
  for (int id : {kBiasSlider, kBias, kBiasLabel}) dlgEnableItem(this, id, m_meshType != -1);
  std::vector<farcrec*> arcs;
  const bool anyArc = GetSelectedArcs(arcs) > 0;
  for (int id : {kKeepVertices, kDistribute}) dlgEnableItem(this, id, anyArc);
  // The count and bias fields need both a selected arc and Distribute checked. Arcs with differing
  // settings leave both radio buttons clear, so the fields stay grey until one is chosen.
  const bool distributing = anyArc && dlgIsChecked(this, kDistribute);
  for (int id : {kNodeCount, kArcBias, kNodesLabel, kArcBiasLabel}) dlgEnableItem(this, id, distributing);
  // The second argument chooses the kind of point: 2 asks for nodes here, 4 for the vertices that
  // Delete Vertex can remove.
  std::vector<fpointrec*> points;
  dlgEnableItem(this, kNodeOption, GetSelectedPoints(points, 2) > 0);
  dlgEnableItem(this, kDeleteVertex, GetSelectedPoints(points, 4) > 0);
}

void CDlg2DMeshPolyBase::Redraw() {
  if (m_canvas) m_canvas->update();
}

void CDlg2DMeshPolyBase::FrameView() {
  meiSavedPointsExtents(m_currentArcPoints, m_view.xmin, m_view.ymin, m_view.xmax, m_view.ymax);
}

// Clears the marks on the whole coverage, not just on the edited polygon, so marks made in the
// main window go as well. Polygons keep theirs.
void CDlg2DMeshPolyBase::ClearPicks() {
  if (!m_coverage) return;
  for (fpointrec* p = m_coverage->nodes.head; p; p = p->next) p->selected = 0;
  for (fpointrec* p = m_coverage->points.head; p; p = p->next) p->selected = 0;
  for (farcrec* a = m_coverage->arcs.head; a; a = a->next) a->selected = 0;
}

void CDlg2DMeshPolyBase::ClearSelections() {
  ClearPicks();
  // The coverage's selection in the main window goes too, except its polygons; the main window is
  // redrawn once the dialog has closed.
  seClearSelectedFeaturePoints(true);
  seClearSelectedFeatureArcs(true);
  seClearSelectedFeatureArcGroups(true);
}

void CDlg2DMeshPolyBase::OnMeshType() {
  const int previous = m_meshType;
  m_meshType = combo(this, kMeshType)->currentIndex();
  if (m_meshType == MESH_PATCH) {
    if (m_polygons.empty()) {
      // The patch test needs a polygon: the choice does not take.
      m_meshType = previous;
    } else {
      // The check reads the options kept for the polygon, so they take the nodes' current ones first.
      meiPolygonNodeOptions(m_polygons.front(), true);
      // A polygon that fails the patch test falls back to Paving, and the combo is set below so
      // that it shows the type actually in force.
      if (!meiCheckPatch(m_polygons.front(), true)) m_meshType = MESH_PAVE;
    }
    combo(this, kMeshType)->setCurrentIndex(m_meshType);
  }
  UpdateEnabling();
}

void CDlg2DMeshPolyBase::OnEditMaterial() {
  UpdateData(true);
  // The material id is remembered across the edit because the list may come back in another order.
  // For example, a material at index 2 may return at index 1, and GetMaterialIndex() looks it up
  // again through m_materialId.
  const int id = m_materialIndex >= 0 ? GetMaterialId(m_materialIndex) : -1;
  if (!EditMaterials()) return;
  m_materialIndex = -1;
  if (id >= 0) {
    m_materialId = id;
    m_materialIndex = GetMaterialIndex();
  }
  FillMaterials();
}

// Loads the controls from the selected arcs. If they differ in any setting, neither radio button
// is checked, while the count and bias fields show the first arc's values. Without a selected arc
// the controls stay as they are.
void CDlg2DMeshPolyBase::ShowArcOptions() {
  std::vector<farcrec*> arcs;
  if (GetSelectedArcs(arcs) == 0) return;
  const farcrec* first = arcs.front();
  bool same = true;
  for (const farcrec* a : arcs)
    same = same && a->distribution == first->distribution && a->nodeCount == first->nodeCount && a->bias == first->bias;
  // An exclusive pair cannot show neither button checked.
  for (int id : {kKeepVertices, kDistribute}) button(this, id)->setAutoExclusive(false);
  button(this, kKeepVertices)->setChecked(same && first->distribution == 0);
  button(this, kDistribute)->setChecked(same && first->distribution == 1);
  for (int id : {kKeepVertices, kDistribute}) button(this, id)->setAutoExclusive(true);
  dlgSetItemInt(this, kNodeCount, first->nodeCount);
  dlgSetItemDouble(this, kArcBias, first->bias, 2);
}

// Puts the selected arcs back to the points they had when the dialog opened, which also drops
// vertices added, moved or deleted on them since. Arcs outside the polygon or without a snapshot
// are skipped.
void CDlg2DMeshPolyBase::OnKeepVertices() {
  std::vector<farcrec*> arcs;
  GetSelectedArcs(arcs);
  for (farcrec* arc : arcs) {
    const auto saved = m_savedArcPoints.find(arc->id);
    if (!onPolygon(Polygon(), arc) || saved == m_savedArcPoints.end()) continue;
    arc->distribution = 0;
    meiSetArcPoints(arc, saved->second);
  }
  meiSaveArcPoints(Polygon(), m_currentArcPoints);
  EndEdit();
}

void CDlg2DMeshPolyBase::OnDistribute() {
  auto* count = static_cast<CEditZELTInt*>(kitDialogItem(this, kNodeCount));
  auto* bias = static_cast<CEditZELTFloat*>(kitDialogItem(this, kArcBias));
  std::vector<farcrec*> arcs;
  GetSelectedArcs(arcs);
  for (farcrec* arc : arcs) {
    const auto saved = m_savedArcPoints.find(arc->id);
    if (!onPolygon(Polygon(), arc) || saved == m_savedArcPoints.end()) continue;
    arc->distribution = 1;
    // At least two nodes whatever the field holds, since the call below takes segments: 5 nodes
    // give 4 segments, 2 give 1, and 1 would give none.
    arc->nodeCount = std::max(2, count->GetInt());
    arc->bias = bias->GetDouble();
    // The spline is fitted to the points from opening, not to the current ones, so trying several
    // counts in a row does not wear the arc's shape down step by step.
    meiRedistributeArcBySpline(m_coverage, arc, arc->nodeCount - 1, arc->bias, saved->second);
  }
  // The current points follow the arcs, their node counts kept as distributed.
  m_currentArcPoints.clear();
  for (farcrec* arc : meiPolygonArcs(Polygon())) m_currentArcPoints[arc->id] = feGetArcMpoints(arc);
  EndEdit();
}

void CDlg2DMeshPolyBase::ShowNodeOption() {
  std::vector<fpointrec*> nodes;
  GetSelectedPoints(nodes, 2);
  int shown = -1;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const int option = nodes[i]->info ? nodes[i]->info->patchOption : PATCH_SPLIT;
    // Keeps the option while the nodes agree and turns to -1, a blank combo, at the first that
    // differs: Split, Split, Merge gives Split, Split, -1 and the loop ends.
    shown = i == 0 || option == shown ? option : -1;
    if (shown == -1) break;
  }
  if (!nodes.empty()) combo(this, kNodeOption)->setCurrentIndex(shown);
}

// Writes the chosen option into the selected nodes at once, so their colour on the canvas changes
// with the redraw. A blank combo or a node without an info record changes nothing.
void CDlg2DMeshPolyBase::OnNodeOption() {
  const int option = combo(this, kNodeOption)->currentIndex();
  std::vector<fpointrec*> nodes;
  GetSelectedPoints(nodes, 2);
  for (fpointrec* node : nodes) {
    if (!node->info || option < 0) continue;
    // try_emplace keeps the first value stored for a node. If it goes from Split to Merge and then
    // to Degenerate Edge, the entry remains Split, and that is what Cancel writes back.
    m_savedNodeOptions.try_emplace(node->info, node->info->patchOption);
    node->info->patchOption = option;
  }
  Redraw();
}

void CDlg2DMeshPolyBase::OnDeleteVertex() {
  for (farcrec* arc : meiPolygonArcs(Polygon()))
    for (fvertexlink* v = arc->vertices; v;) {
      fpointrec* vertex = v->vertex;
      // The link is stepped past before the deletion, because deleting the vertex can take the
      // current link with it.
      v = v->next;
      if (vertex->selected) feDeleteFeaturePoint(&m_coverage->nodes, vertex, 'v', arc);
    }
  meiSaveArcPoints(Polygon(), m_currentArcPoints);
  EndEdit();
}

void CDlg2DMeshPolyBase::EndEdit() {
  UpdateEnabling();
  Redraw();
}

// Meshes the polygon into m_scratch with the settings shown in the dialog. The map-meshing switch
// is turned on for the run and off again at the end, so an early return added in between would
// leave it on.
void CDlg2DMeshPolyBase::OnPreview() {
  fpolyrec* polygon = Polygon();
  if (!polygon) return;
  UpdateData(true);
  ClearPicks();
  meiSetMeshingFromMap(true);
  meiPolygonNodeOptions(polygon, true);
  if (m_meshType == MESH_PATCH && !meiCheckPatch(polygon, true)) {
    // A failed patch check just switches the choice to Paving; the paving mesh is built by the
    // next press of Preview.
    m_meshType = MESH_PAVE;
    combo(this, kMeshType)->setCurrentIndex(m_meshType);
  } else {
    m_scratch.FreeNodesAndElements();
    noSetMergeTolerance(m_view.xmin, m_view.ymin, m_view.xmax, m_view.ymax);
    // The polygon counts as selected while the mesher runs, and its own flag is put back
    // afterwards so that the preview leaves the selection as it was.
    const unsigned char selected = polygon->selected;
    polygon->selected = 1;
    if (m_meshType == MESH_PATCH) {
      const int sides = meiCountPatchSides(polygon);
      // Patches exist for three or four sides. With any other count, and for type None, nothing is
      // built and the preview stays empty.
      if (sides == 3)
        fpBuildTrianglePatch(polygon, false, m_scratch);
      else if (sides == 4)
        fpBuildRectanglePatch(polygon, m_scratch);
    } else if (m_meshType == MESH_TESSELLATE || m_meshType == MESH_PAVE) {
      polygon->props.meshType = m_meshType;
      // The override of 9 keeps the types of the coverage's other polygons, which any other value
      // would overwrite; this polygon already has the chosen one.
      meiTessellatePolygon(polygon, m_bias, 9, m_scratch, m_coverage);
    }
    polygon->selected = selected;
  }
  meiSetMeshingFromMap(false);
  EndEdit();
}

// Stops with the dialog still open if a field does not validate. The material, and the type
// together with its bias, are written only if decided, so an index of -1 leaves each polygon its
// own value.
void CDlg2DMeshPolyBase::OnOK() {
  if (!UpdateData(true)) return;
  if (m_materialIndex >= 0) m_materialId = GetMaterialId(m_materialIndex);
  if (fpolyrec* polygon = Polygon()) {
    polygon->selected = 1;
    // The sides take the nodes' current options before the neighbours are examined, because that
    // step overwrites the options in shared nodes and they are read back from the sides after it.
    meiPolygonNodeOptions(polygon, true);
    SavedArcPoints opened = m_savedArcPoints;
    meiDemotePatchNeighbours(polygon, opened);
    // The neighbours' side counts loaded their options into shared nodes; this polygon's go back.
    meiPolygonNodeOptions(polygon, false);
    PlaceLabels();
  }
  for (fpolyrec* polygon : m_polygons) {
    if (m_materialIndex >= 0) polygon->props.materialId = m_materialId;
    if (m_meshType >= 0) {
      polygon->props.meshType = m_meshType;
      polygon->props.factor = m_bias;
    }
  }
  ClearSelections();
  m_scratch.FreeNodesAndElements();
  EndDialog(1);
}

// Hands the points of the polygon's arcs, moved or not, to the reshaping of the features that use
// them. A node where two arcs meet is listed twice.
void CDlg2DMeshPolyBase::PlaceLabels() {
  std::vector<fpointrec*> points;
  for (const farcrec* arc : meiPolygonArcs(Polygon()))
    for (fpointrec* p : feGetArcFpoints(arc)) points.push_back(p);
  feReshapeFeaturesAtPoints(m_coverage, points);
}

void CDlg2DMeshPolyBase::OnCancel() {
  // Escape during a pan takes back the move, not the dialog's edits.
  if (m_pressed && m_tool == kPan) {
    // The view is moved on release, not during the drag, so setting this flag is enough:
    // OnCanvasButtonUp() sees it and skips the pan.
    m_panCancelled = true;
    return;
  }
  if (fpolyrec* polygon = Polygon()) {
    // Distribution is switched off first, the state the constructor gave the arcs, and the points
    // from opening are then applied.
    for (farcrec* arc : meiPolygonArcs(polygon)) arc->distribution = 0;
    meiReapplyArcDistributions(m_coverage, polygon, m_savedArcPoints);
    PlaceLabels();
    size_t i = 0;
    for (farcsiderec* side = polygon->outside; side && i < m_savedSideOptions.size(); side = side->next, ++i)
      side->nodeOptions[0] = m_savedSideOptions[i][0], side->nodeOptions[1] = m_savedSideOptions[i][1];
  }
  // Node options were changed directly in the info records, which other polygons can share, so
  // they are written back one by one from the values first recorded.
  for (auto [info, option] : m_savedNodeOptions) info->patchOption = option;
  ClearSelections();
  m_scratch.FreeNodesAndElements();
  CDialogZELT::OnCancel();
}

long CDlg2DMeshPolyBase::OnKitNotice(KitNotice notice, int controlId, QWidget* control, int value) {
  if (notice != KIT_TOOLBAR_COMMAND) return CDialogZELT::OnKitNotice(notice, controlId, control, value);
  // Picks belong to the tool they were made with, so changing the tool drops them; pressing the
  // current tool's button again keeps them.
  if (value != m_tool) {
    ClearPicks();
    Redraw();
  }
  SetTool(value);
  UpdateEnabling();
  return 1;
}

void CDlg2DMeshPolyBase::SetTool(int tool) {
  static const int order[] = {kSelectVertex, kCreateVertex, kSelectNode, kSelectArc, kZoom, kPan};
  const int* at = std::find(std::begin(order), std::end(order), tool);
  if (at == std::end(order)) return;
  m_tool = tool;
  // The tool bar wants a button position, not a tool id: kSelectNode is third in the table and
  // gives 2. An id that is not in the table has already returned, leaving the current tool in
  // place.
  m_toolBar->SetCheckedButton(static_cast<int>(at - std::begin(order)));
  m_canvas->setCursor(cursorOf(tool));
}

// ============================================================================ Canvas

const PreviewView& CDlg2DMeshPolyBase::View() {
  // Both conversions between screen and world depend on the canvas size, so drawing and button
  // down refresh it first. The minimum of 1 keeps the scale from dividing by zero while the canvas
  // has no size yet.
  if (m_canvas) m_view.width = std::max(m_canvas->width(), 1), m_view.height = std::max(m_canvas->height(), 1);
  return m_view;
}

// Paints from back to front: preview mesh, arcs with their vertices and nodes, markers of selected
// points, then the rubber band. A later layer covers an earlier one, so markers stay visible on
// top of nodes.
void CDlg2DMeshPolyBase::OnCanvasDraw(int, int, int, QPainter* painter, CCanvasWindowZELT*) {
  View();
  const fpolyrec* polygon = Polygon();
  if (!painter || !polygon) return;
  const auto at = [this](double x, double y) {
    double sx = 0.0, sy = 0.0;
    m_view.ToScreen(x, y, sx, sy);
    return QPointF(sx, sy);
  };
  // The mesh of the last preview is drawn while one of the meshing types is chosen; None or an
  // undecided type hides it without freeing it.
  if (m_meshType >= MESH_PATCH && m_meshType <= MESH_PAVE) {
    SetElementDisplay(*painter);
    for (const elementrec* e = m_scratch.elements.head; e; e = e->next) {
      const int n = static_cast<int>(e->nodes.size());
      // The remainder closes the outline: with 4 nodes, k = 3 joins node 3 to node 0.
      for (int k = 0; k < n; ++k)
        painter->drawLine(at(e->nodes[k]->x, e->nodes[k]->y), at(e->nodes[(k + 1) % n]->x, e->nodes[(k + 1) % n]->y));
    }
  }
  const std::vector<farcrec*> arcs = meiPolygonArcs(polygon);
  const QColor kArcColor = standardColor(6);
  for (const farcrec* arc : arcs) {
    const std::vector<fpointrec*> points = feGetArcFpoints(arc);
    // Set anew for each arc, because the node rings of the arc before leave a wider pen in another
    // colour behind.
    painter->setPen(QPen(arc->selected == 1 ? highlighted(kArcColor) : kArcColor, 1));
    for (size_t i = 1; i < points.size(); ++i)
      painter->drawLine(at(points[i - 1]->x, points[i - 1]->y), at(points[i]->x, points[i]->y));
    for (const fvertexlink* v = arc->vertices; v; v = v->next)
      painter->fillRect(QRectF(at(v->vertex->x, v->vertex->y) - QPointF(1, 1), QSizeF(2, 2)), kArcColor);
    for (const fpointrec* node : {arc->startNode, arc->endNode}) {
      const QColor colour = optionColor(node);
      const QPointF centre = at(node->x, node->y);
      painter->fillRect(QRectF(centre - QPointF(1, 1), QSizeF(2, 2)), colour);
      painter->setPen(QPen(colour, 2));
      painter->drawEllipse(centre, 4.0, 4.0);
    }
  }
  // Selected points, a node shared by two arcs once.
  std::vector<const fpointrec*> marked;
  for (const farcrec* arc : arcs)
    for (const fpointrec* p : feGetArcFpoints(arc))
      if (p->selected && std::find(marked.begin(), marked.end(), p) == marked.end()) marked.push_back(p);
  const QColor marker = highlighted(m_background);
  for (const fpointrec* p : marked) painter->fillRect(QRectF(at(p->x, p->y) - QPointF(3, 3), QSizeF(6, 6)), marker);
  // A band appears for the drags that will select or zoom by rectangle. Moving a point, panning
  // and creating a vertex do not use one.
  const bool banding = m_pressed && !m_draggedPoint && m_tool != kPan && m_tool != kCreateVertex &&
                       (std::abs(m_dragX - m_pressX) > kDragPixels || std::abs(m_dragY - m_pressY) > kDragPixels);
  if (banding) {
    painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRect(QPoint(m_pressX, m_pressY), QPoint(m_dragX, m_dragY)).normalized());
  }
  painter->setPen(QPen(Qt::black, 1));
}

// Finds the node or vertex closest to a screen position, at most 8 pixels away, or null. It works
// with the canvas size stored by the last View() call, which button down has made.
fpointrec* CDlg2DMeshPolyBase::PointNear(int x, int y, bool nodes) const {
  fpointrec* best = nullptr;
  double bestDistance = kPickPixels;
  for (const farcrec* arc : meiPolygonArcs(Polygon()))
    for (fpointrec* p : feGetArcFpoints(arc)) {
      // A point with an info record counts as a node, one without as a vertex.
      if ((p->info != nullptr) != nodes) continue;
      double sx = 0.0, sy = 0.0;
      m_view.ToScreen(p->x, p->y, sx, sy);
      const double d = std::hypot(sx - x, sy - y);
      if (d <= bestDistance) bestDistance = d, best = p;
    }
  return best;
}

void CDlg2DMeshPolyBase::OnCanvasButtonDown(int, int x, int y, mouseeventrec* event) {
  if (!Polygon() || event->button != 1) return;
  View();
  // Nothing is picked yet; whether this is a click, a point move or a rectangle is decided by how
  // far the pointer travels.
  m_pressed = true;
  m_panCancelled = false;
  m_pressX = m_dragX = x, m_pressY = m_dragY = y;
  m_draggedPoint = nullptr;
  m_draggedArc = nullptr;
}

void CDlg2DMeshPolyBase::OnCanvasDrag(int, int x, int y, mouseeventrec*) {
  if (!m_pressed) return;
  m_dragX = x, m_dragY = y;
  const bool moved = std::abs(x - m_pressX) > kDragPixels || std::abs(y - m_pressY) > kDragPixels;
  if (moved && !m_draggedPoint && (m_tool == kSelectVertex || m_tool == kSelectNode)) {
    const bool nodes = m_tool == kSelectNode;
    // The search uses the place where the button went down, not the current one, as the pointer
    // may already have left the point. If nothing is there, the drag goes on as a selection
    // rectangle.
    if ((m_draggedPoint = PointNear(m_pressX, m_pressY, nodes))) {
      m_dragFrom = {m_draggedPoint->x, m_draggedPoint->y, m_draggedPoint->z};
      ClearPicks();
      m_draggedPoint->selected = 1;
      if (!nodes) {
        m_draggedArc = feFindArcOfVertex(m_coverage->arcs.head, m_draggedPoint, false);
        // A vertex placed by hand no longer follows a computed spacing, so its arc stops being
        // distributed.
        if (m_draggedArc) m_draggedArc->distribution = 0;
      }
    }
  }
  // Moves the point's record itself so that the arcs follow the pointer while dragging; m_dragFrom
  // keeps the old position for settling the move on release.
  if (m_draggedPoint) m_view.ToWorld(x, y, m_draggedPoint->x, m_draggedPoint->y);
  Redraw();
}

void CDlg2DMeshPolyBase::OnCanvasButtonUp(int, int x, int y, mouseeventrec* event) {
  if (!m_pressed) return;
  m_pressed = false;
  if (m_draggedPoint) {
    m_view.ToWorld(x, y, m_draggedPoint->x, m_draggedPoint->y);
    // Settling needs both the final position, now in the record, and the one from before the drag.
    // The pointer is dropped right after, so that later drawing does not treat a finished move as
    // running.
    feSettleMovedFeaturePoints(m_coverage, {m_draggedPoint}, {m_dragFrom});
    m_draggedPoint = nullptr;
    meiSaveArcPoints(Polygon(), m_currentArcPoints);
    if (m_tool == kSelectNode) ShowNodeOption();
  } else if (m_panCancelled) {
    m_panCancelled = false;
  } else if (std::abs(x - m_pressX) > kDragPixels || std::abs(y - m_pressY) > kDragPixels) {
    ScreenRect rect;
    DragRectangle({m_pressX, m_pressY}, {x, y}, rect);
    DragTool(rect, x, y, *event);
  } else {
    ClickTool(x, y, *event);
  }
  EndEdit();
}

void CDlg2DMeshPolyBase::ClickTool(int x, int y, const mouseeventrec& event) {
  const bool adding = event.shift || event.control;
  switch (m_tool) {
    case kSelectVertex:
    case kSelectNode:
      if (!adding) ClearPicks();
      meiPickPointAt(Polygon(), m_view, x, y, m_tool == kSelectNode);
      if (m_tool == kSelectNode) ShowNodeOption();
      break;
    case kSelectArc:
      if (!adding) ClearPicks();
      meiPickArcAt(Polygon(), m_view, x, y);
      ShowArcOptions();
      break;
    case kCreateVertex: CreateVertexAt(x, y); break;
    // A click zooms with a rectangle of no size, and Shift is passed on to choose the other
    // direction.
    case kZoom: meiZoomPreview(m_view, ScreenRect{x, y, x, y}, event.shift != 0); break;
    case kPan: {
      double wx = 0.0, wy = 0.0, cx = 0.0, cy = 0.0;
      m_view.ToWorld(x, y, wx, wy);
      m_view.ToWorld(m_view.width / 2.0, m_view.height / 2.0, cx, cy);
      // Shifts the view so that the clicked point becomes its centre. With the centre at 50 and a
      // click at 70, both x limits grow by 20 and the scale stays the same.
      m_view.xmin += wx - cx, m_view.xmax += wx - cx, m_view.ymin += wy - cy, m_view.ymax += wy - cy;
      break;
    }
    default: break;
  }
}

void CDlg2DMeshPolyBase::DragTool(const ScreenRect& rect, int x, int y, const mouseeventrec& event) {
  const bool adding = event.shift || event.control;
  switch (m_tool) {
    case kSelectVertex:
    case kSelectNode:
      if (!adding) ClearPicks();
      meiPickPointsInRectangle(Polygon(), m_view, rect, m_tool == kSelectNode);
      if (m_tool == kSelectNode) ShowNodeOption();
      break;
    case kSelectArc:
      if (!adding) ClearPicks();
      meiPickArcsInRectangle(Polygon(), m_view, rect);
      ShowArcOptions();
      break;
    case kZoom: meiZoomPreview(m_view, rect, false); break;
    case kPan: {
      double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
      m_view.ToWorld(m_pressX, m_pressY, x0, y0);
      m_view.ToWorld(x, y, x1, y1);
      // The picture follows the pointer, so the box moves the other way.
      m_view.xmin -= x1 - x0, m_view.xmax -= x1 - x0, m_view.ymin -= y1 - y0, m_view.ymax -= y1 - y0;
      break;
    }
    default: break;
  }
}

// Inserts a vertex into the segment nearest to the click, however far away that is. A click that
// coincides with an existing point of the coverage's list adds nothing, which avoids two points in
// one place.
void CDlg2DMeshPolyBase::CreateVertexAt(int x, int y) {
  ClearPicks();
  double wx = 0.0, wy = 0.0;
  m_view.ToWorld(x, y, wx, wy);
  for (const fpointrec* p = m_coverage->points.head; p; p = p->next)
    if (fePointsCoincide2D(p->x, p->y, wx, wy)) return;
  farcrec* nearest = nullptr;
  int segment = 0;
  double best = 0.0;
  for (farcrec* arc : meiPolygonArcs(Polygon())) {
    const std::vector<fpointrec*> points = feGetArcFpoints(arc);
    for (size_t i = 1; i < points.size(); ++i) {
      const double d = gmDistanceToSegment2DG({points[i - 1]->x, points[i - 1]->y, 0.0},
                                              {points[i]->x, points[i]->y, 0.0}, wx, wy);
      // The first segment is taken whatever its distance, because best starts at 0 and means
      // nothing until then. Segments are numbered from their first point, so the one between
      // points 2 and 3 is segment 2; on a tie the earlier one stays.
      if (!nearest || d < best) nearest = arc, segment = static_cast<int>(i) - 1, best = d;
    }
  }
  if (!nearest) return;
  // The vertex goes where the click was, not to the closest spot on the segment, so the arc bends
  // to it.
  feInsertVertex(m_coverage, nearest, segment, wx, wy, 0.0, false);
  meiSaveArcPoints(Polygon(), m_currentArcPoints);
}
