/*
 * Runs the dialog that collects DEM files, shows their coverage and sets the clip region before
 * the elevation grid is built. Headers and clip region live in the shared import state, and the
 * list texts follow the headers by index. A change of files or region updates the state first; the
 * edits, canvas scale, drawing and point counts are then derived from it. A drag instead moves
 * pixel edges and converts them back to coordinates on release. OK builds the grid and may smooth
 * it; Cancel restores what was held at the start or drops the headers of a fresh import.
 */
#include "io/datafiles/dem/import/ui/CDlgDEMImport.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/Messages.h"
#include "core/files/FileDialogs.h"
#include "io/datafiles/dem/import/DemFiles.h"
#include "io/datafiles/dem/import/DemGrid.h"
#include "io/datafiles/dem/import/DemSmoothing.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/ListBoxZELT.h"
#include "wingui/draw/Colors.h"

namespace {

enum {
  IDD_DEM_IMPORT = 1271,
  IDC_LIST = 10,
  IDC_ADD = 48,
  IDC_DELETE = 17,
  IDC_METERS = 72,
  IDC_FEET = 73,
  IDC_THINNING = 68,
  IDC_SMOOTH = 76,
  IDC_SMOOTH_OPTIONS = 77,
  IDC_WEST = 22,
  IDC_NORTH = 23,
  IDC_EAST = 24,
  IDC_SOUTH = 25,
  IDC_ENCLOSE_ALL = 21,
  IDC_CANVAS = 20,
  IDC_TOTAL = 2862,
  IDC_CLIPPED = 27,
};
constexpr int kOpenDemFilter = 6;
// A press grabs a clip edge when it is less than this many pixels away.
constexpr int kEdgeGrab = 8;

QColor standardColor(int number) {
  drColor color;
  drGetStandardColor(number, &color);
  return QColor(color.red, color.green, color.blue);
}

}  // namespace

// Creates the controls, lays them out and connects their signals. The import state is neither read
// nor changed here; that waits for OnInitDialog.
CDlgDEMImport::CDlgDEMImport(int demType, const std::string& demFolder, const std::vector<std::string>& demNames,
                             QWidget* parent)
    : CDialogZELT(IDD_DEM_IMPORT, parent),
      type(demType),
      folder(demFolder),
      names(demNames),
      m_list(new CListBoxZELT(IDC_LIST, this)),
      m_add(new CButtonZELT("Add", IDC_ADD, this)),
      m_delete(new CButtonZELT("Delete", IDC_DELETE, this)),
      m_smoothOptions(new CButtonZELT("Smooth Options...", IDC_SMOOTH_OPTIONS, this)),
      m_encloseAll(new CButtonZELT("Enclose All DEM(s)", IDC_ENCLOSE_ALL, this)),
      m_meters(new CRadioButtonZELT("Meters", IDC_METERS, this)),
      m_feet(new CRadioButtonZELT("Feet", IDC_FEET, this)),
      m_thinning(new CEditZELTInt(IDC_THINNING, this)),
      m_smooth(new CToggleBoxZELT("Smooth DEM on Import", IDC_SMOOTH, this)),
      m_north(new CEditZELTFloat(IDC_NORTH, this)),
      m_west(new CEditZELTFloat(IDC_WEST, this)),
      m_east(new CEditZELTFloat(IDC_EAST, this)),
      m_south(new CEditZELTFloat(IDC_SOUTH, this)),
      m_canvas(new CCanvasWindowZELT(IDC_CANVAS, this)),
      m_total(kitLabel("Approximate total points: ??", IDC_TOTAL, this)),
      m_clipped(kitLabel("Approximate points in clipping region", IDC_CLIPPED, this)) {
  setWindowTitle("Import USGS DEMs");
  m_nFlags |= 0x1;
  m_canvas->setMinimumSize(240, 200);
  // The group makes the two unit buttons exclusive; its ids match elevationUnitsChoice, 0 for
  // meters and 1 for feet.
  auto* units = new QButtonGroup(this);
  units->addButton(m_meters, 0);
  units->addButton(m_feet, 1);

  auto* files = new QVBoxLayout;
  files->addWidget(m_list);
  auto* fileButtons = new QHBoxLayout;
  fileButtons->addWidget(m_add);
  fileButtons->addWidget(m_delete);
  files->addLayout(fileButtons);
  auto* unitRow = new QHBoxLayout;
  unitRow->addWidget(new QLabel("Elevation units:", this));
  unitRow->addWidget(m_meters);
  unitRow->addWidget(m_feet);
  files->addLayout(unitRow);
  auto* thinningForm = new QFormLayout;
  thinningForm->addRow("Thinning factor:", m_thinning);
  files->addLayout(thinningForm);
  files->addWidget(m_smooth);
  files->addWidget(m_smoothOptions);

  auto* bounds = new QGridLayout;
  const std::pair<const char*, CEditZELTFloat*> edits[] = {{"Northern boundary", m_north},
                                                          {"Western boundary", m_west},
                                                          {"Eastern boundary", m_east},
                                                          {"Southern boundary", m_south}};
  const int labelIds[] = {60, 58, 62, 64};
  for (int row = 0; row < 4; ++row) {
    bounds->addWidget(new QLabel(edits[row].first, this), row, 0);
    bounds->addWidget(edits[row].second, row, 1);
    auto* unit = kitLabel("UTM", labelIds[row], this);
    m_unitLabels.push_back(unit);
    bounds->addWidget(unit, row, 2);
    // Leaving one of the four edits reads all four back into the state.
    connect(edits[row].second, &QLineEdit::editingFinished, this, [this] { OnBoundaryKillFocus(); });
  }
  // The canvas stays a direct child of the dialog, which draws it and takes its mouse.
  auto* coverageLayout = new QVBoxLayout;
  coverageLayout->addWidget(new QLabel("DEM Coverage", this));
  coverageLayout->addWidget(m_canvas, 1);
  coverageLayout->addLayout(bounds);
  coverageLayout->addWidget(m_encloseAll);
  coverageLayout->addWidget(m_total);
  coverageLayout->addWidget(m_clipped);

  auto* columns = new QHBoxLayout;
  columns->addLayout(files);
  columns->addLayout(coverageLayout, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(kitHelpOkCancelRow(this));

  connect(m_add, &QPushButton::clicked, this, [this] { OnAdd(); });
  connect(m_delete, &QPushButton::clicked, this, [this] { OnDelete(); });
  connect(m_smoothOptions, &QPushButton::clicked, this, [] { dmEditSmoothingOptions(); });
  connect(m_encloseAll, &QPushButton::clicked, this, [this] { OnEncloseAll(); });
  connect(m_list, &QListWidget::currentRowChanged, this, [this] { OnSelChange(); });
  connect(m_thinning, &QLineEdit::editingFinished, this, [this] { OnThinningKillFocus(); });
}

// The list text of a DEM: its USGS title for the two types that may carry one, else the given
// name. A title of blanks alone counts as none. Blanks at both ends are dropped, so "  RIDGE  "
// gives "RIDGE", and the result is cut to 254 characters.
std::string CDlgDEMImport::ListText(const demrec& dem, const std::string& name) const {
  const bool titled = (type == DEM_USGS || type == DEM_USGS_OR_SDTS) &&
                      dem.title.find_first_not_of(' ') != std::string::npos;
  std::string text = titled ? dem.title.substr(dem.title.find_first_not_of(' ')) : name;
  // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, which erases the
  // whole text.
  text.erase(text.find_last_not_of(' ') + 1);
  return text.substr(0, 254);
}

// Takes one of three ways: a held grid of another type closes the dialog, a held grid of the same
// type is kept or cleared as the user answers, and without a grid the state is set up for a fresh
// import. The last two then share the title, the unit and smoothing defaults and the first reading
// of files.
bool CDlgDEMImport::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  demimportrec& state = dmDEMImportState();
  m_thinning->SetIntRange(1, 100);
  m_thinning->SetInt(thinning);
  if (state.HasGrid()) {
    if (state.heldType != type) {
      utMessage(MSG_ERROR, "New DEM files do not match existing DEM(s) type and will not be read in.");
      m_closing = true;
      // The zero timer lets this method return first; the cancel then runs from the event loop.
      QTimer::singleShot(0, this, [this] { OnCancel(); });
      return true;
    }
    const int answer = utMessageYesNoCancel(MSG_QUESTION, "Do you want to keep the existing DEM?", "Yes", "No", "Cancel");
    if (answer < 0) {
      m_closing = true;
      QTimer::singleShot(0, this, [this] { OnCancel(); });
      return true;
    }
    // The answer is 1 for Yes and negative for Cancel, which has already returned; what remains is
    // No.
    if (answer == 1) {
      state.xmin = state.xmax = state.ymin = state.ymax = 0.0;
      ShowClipRegion();
      m_thinning->setEnabled(false);
      SetUnitRadios();
      ClearUnitLabels();
      listNames.clear();
      for (const demrec& dem : state.dems) listNames.push_back(ListText(dem, dmiFileName(dem.path)));
      FillList();
      // Taken before the DTED branch below empties the headers, so that OnCancel can put them
      // back. The copied DTED entries share their open files with the state.
      m_saved = {true, state.dems, state.dtedFiles, state.dtedHeaders, listNames};
      if (type == DEM_DTED) {
        // The held DTED files join the names still to be read, so the coming OnAdd makes their
        // headers anew together with those of the new files.
        for (const demrec& dem : state.dems) names.push_back(dmiFileName(dem.path));
        state.dems.clear();
        listNames.clear();
        FillList();
      }
    } else {
      dmClearDEMData();
    }
  } else {
    state.heldType = type;
    state.xmin = state.xmax = state.ymin = state.ymax = 0.0;
    ShowClipRegion();
    m_thinning->setEnabled(true);
    SetUnitRadios();
    m_list->setEnabled(false);
    m_delete->setEnabled(false);
    ClearUnitLabels();
    UpdatePointCounts();
  }
  const char* title = "Importing USGS DEMs";
  switch (type) {
    case DEM_ARC: title = "Importing ArcInfo Grid"; break;
    case DEM_GRASS: title = "Importing GRASS Grid"; break;
    case DEM_DTED: title = "Importing DTED Grid"; break;
    case DEM_GRIDFLOAT: title = "Importing NED GRIDFLOAT File"; break;
    case DEM_BIL: title = "Importing NED BIL File"; break;
    default: break;
  }
  setWindowTitle(title);
  // The title left unchanged by the switch marks the USGS and SDTS types. They alone get the unit
  // choice, and smoothing starts checked for them and unchecked for the others.
  const bool usgs = std::string(title) == "Importing USGS DEMs";
  m_meters->setEnabled(usgs);
  m_feet->setEnabled(usgs);
  smoothOnImport = usgs;
  m_smooth->setChecked(smoothOnImport);
  // OnAdd takes the names already given while initialFiles is set. Clearing it afterwards makes
  // later calls ask for files.
  if (initialFiles) {
    OnAdd();
    initialFiles = false;
  }
  return true;
}

void CDlgDEMImport::SetUnitRadios() { (elevationUnitsChoice == 1 ? m_feet : m_meters)->setChecked(true); }

void CDlgDEMImport::ClearUnitLabels() {
  for (QLabel* label : m_unitLabels) label->clear();
}

// Writes the state's clip region into the four edits; OnBoundaryKillFocus goes the other way.
void CDlgDEMImport::ShowClipRegion() {
  const demimportrec& state = dmDEMImportState();
  m_north->SetDouble(state.ymax, -1);
  m_west->SetDouble(state.xmin, -1);
  m_east->SetDouble(state.xmax, -1);
  m_south->SetDouble(state.ymin, -1);
}

void CDlgDEMImport::FillList() {
  // Without the block, clearing and refilling the list would signal row changes, and OnSelChange
  // would overwrite selected before it is used below.
  m_list->blockSignals(true);
  m_list->clear();
  for (const std::string& text : listNames) m_list->addItem(QString::fromStdString(text));
  if (selected < m_list->count()) m_list->setCurrentRow(selected);
  m_list->blockSignals(false);
}

void CDlgDEMImport::Redraw() { m_canvas->update(); }

void CDlgDEMImport::OnAdd() {
  if (!initialFiles) {
    names.clear();
    if (!fiGetOpenFileNames(folder, names, kOpenDemFilter, "Import DEM")) return;
  }
  demimportrec& state = dmDEMImportState();
  // The call shortens names to the accepted files and appends their headers to the state, so the
  // last headers and names correspond one to one.
  const int accepted = dmImportDEM(type, folder, names, actualType);
  if (accepted == 0) return;
  m_list->setEnabled(true);
  m_delete->setEnabled(true);
  // Index of the first new header: with three held and two accepted the size is 5, first is 3, and
  // headers 3 and 4 take names 0 and 1.
  const std::size_t first = state.dems.size() - static_cast<std::size_t>(accepted);
  listNames.resize(first);
  for (std::size_t n = first; n < state.dems.size(); ++n) listNames.push_back(ListText(state.dems[n], names[n - first]));
  FillList();
  OnEncloseAll();
}

// Removes the selected DEM by moving the last one into its place and dropping the end, so the
// order is not kept: deleting B from A, B, C, D leaves A, D, C. The list texts and, for DTED, the
// files and their headers must move in the same way, as they are matched by index.
void CDlgDEMImport::OnDelete() {
  demimportrec& state = dmDEMImportState();
  if (state.dems.empty()) return;
  const std::size_t chosen = static_cast<std::size_t>(std::clamp(selected, 0, state.demCount() - 1));
  const std::size_t last = state.dems.size() - 1;
  if (chosen != last) {
    listNames[chosen] = listNames[last];
    state.dems[chosen] = state.dems[last];
    if (type == DEM_DTED && last < state.dtedFiles.size()) {
      state.dtedFiles[chosen] = state.dtedFiles[last];
      state.dtedHeaders[chosen] = state.dtedHeaders[last];
    }
  }
  listNames.pop_back();
  state.dems.pop_back();
  if (type == DEM_DTED && !state.dtedFiles.empty()) {
    state.dtedFiles.pop_back();
    state.dtedHeaders.pop_back();
  }
  selected = 0;
  FillList();
  if (state.dems.empty()) {
    m_list->setEnabled(false);
    m_delete->setEnabled(false);
    ClearUnitLabels();
  }
  OnEncloseAll();
}

void CDlgDEMImport::OnEncloseAll() {
  demimportrec& state = dmDEMImportState();
  dmGetDEMExtents(state.ymin, state.ymax, state.xmax, state.xmin);
  // With no DEMs the extents come back as a unit square, which suits scaling but not the clip
  // region; that is shown as zeros.
  if (state.dems.empty()) state.xmin = state.xmax = state.ymin = state.ymax = 0.0;
  ShowClipRegion();
  ScaleCanvas();
  Redraw();
  UpdatePointCounts();
}

void CDlgDEMImport::OnSelChange() {
  // Qt gives row -1 when nothing is current; that becomes 0, so selected can serve as an index
  // once the list has entries.
  selected = std::max(0, m_list->currentRow());
  Redraw();
}

void CDlgDEMImport::OnBoundaryKillFocus() {
  demimportrec& state = dmDEMImportState();
  state.ymax = m_north->GetDouble();
  state.ymin = m_south->GetDouble();
  state.xmax = m_east->GetDouble();
  state.xmin = m_west->GetDouble();
  ScaleCanvas();
  Redraw();
  UpdatePointCounts();
}

void CDlgDEMImport::OnThinningKillFocus() {
  thinning = std::max(1, m_thinning->GetInt());
  UpdatePointCounts();
}

// Estimates the points of the clip region from the first DEM's cell sizes; other DEMs may differ,
// hence "approximate". Extents run from post to post, so one is added: 300 wide at a spacing of 30
// gives 11 columns. With 21 rows the total is 231, and a thinning of 2 divides it by 4 to 57.
void CDlgDEMImport::UpdatePointCounts() {
  const demimportrec& state = dmDEMImportState();
  long long total = 0;
  if (!state.dems.empty()) {
    const demrec& first = state.dems.front();
    const double rows = (state.ymax - state.ymin) / first.cellDy + 1.0;
    const double cols = (state.xmax - state.xmin) / first.cellDx + 1.0;
    // A cell size of zero makes the quotient infinite or NaN, which must not be cast to an
    // integer; the total then stays 0.
    if (std::isfinite(rows) && std::isfinite(cols))
      total = std::llabs(static_cast<long long>(rows) * static_cast<long long>(cols));
  }
  const long long clipped = total / (static_cast<long long>(thinning) * thinning);
  m_total->setText(QString("Approximate total points %1").arg(total));
  m_clipped->setText(QString("Approximate clipped points %1").arg(clipped));
}

std::string CDlgDEMImport::TotalPointsText() const { return m_total->text().toStdString(); }
std::string CDlgDEMImport::ClippedPointsText() const { return m_clipped->text().toStdString(); }

// Fits the union of the DEM extents and the clip region into the canvas with a margin of 5 pixels.
// One scale serves both directions, the smaller of the two, and the other direction is centred. On
// a 240 by 210 canvas an area of 100 by 50 gives sx 2.3 and sy 4, so the scale is 2.3, xOffset 5
// and yOffset (200 - 115) / 2 + 5 = 47.5.
void CDlgDEMImport::ScaleCanvas() {
  const demimportrec& state = dmDEMImportState();
  double ymin, ymax, xmax, xmin;
  dmGetDEMExtents(ymin, ymax, xmax, xmin);
  xmin = std::min(xmin, state.xmin), xmax = std::max(xmax, state.xmax);
  ymin = std::min(ymin, state.ymin), ymax = std::max(ymax, state.ymax);
  // The lower bound keeps the divisions below finite when the area has no width or height.
  const double width = std::max(xmax - xmin, 1e-12), height = std::max(ymax - ymin, 1e-12);
  const double w = m_canvas->width(), h = m_canvas->height();
  const double sx = (w - 10) / width, sy = (h - 10) / height;
  CanvasScale& s = m_scale;
  s.xmin = xmin, s.ymin = ymin;
  if (sx > sy) {
    s.scale = sy, s.xOffset = (w - 10 - s.scale * width) / 2 + 5, s.yOffset = 5;
  } else {
    s.scale = sx, s.xOffset = 5, s.yOffset = (h - 10 - s.scale * height) / 2 + 5;
  }
  // The clip edges in pixels, with bottom and top measured upward from the canvas's lower side.
  s.left = (state.xmin - xmin) * s.scale + s.xOffset;
  s.right = (state.xmax - xmin) * s.scale + s.xOffset;
  s.bottom = (state.ymin - ymin) * s.scale + s.yOffset;
  s.top = (state.ymax - ymin) * s.scale + s.yOffset;
}

void CDlgDEMImport::OnResize(int, int) {
  ScaleCanvas();
  update();
}

void CDlgDEMImport::OnCanvasDraw(int, int, int height, QPainter* painter, CCanvasWindowZELT*) {
  // Scaling computes the clip edges from the state, which a drag has not changed yet, so doing it
  // now would throw the dragged edges back.
  if (!m_drag.Any()) ScaleCanvas();
  painter->fillRect(m_canvas->rect(), standardColor(17));
  const demimportrec& state = dmDEMImportState();
  const CanvasScale& s = m_scale;
  // Turns a height measured upward into a painter row, which counts downward.
  const auto row = [&](double pixel) { return height - pixel - 5; };
  for (std::size_t n = 0; n < state.dems.size(); ++n) {
    const demrec& dem = state.dems[n];
    const double left = (dem.xmin - s.xmin) * s.scale + s.xOffset, right = (dem.xmax - s.xmin) * s.scale + s.xOffset;
    const double bottom = (dem.ymin - s.ymin) * s.scale + s.yOffset, top = (dem.ymax - s.ymin) * s.scale + s.yOffset;
    painter->fillRect(QRectF(QPointF(left, row(top)), QPointF(right, row(bottom))),
                      standardColor(static_cast<int>(n) == selected ? 6 : 7));
  }
  // The outline is drawn after the DEMs so that they do not cover it.
  painter->setPen(QPen(standardColor(1), 2));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(QRectF(QPointF(s.left, row(s.top)), QPointF(s.right, row(s.bottom))));
}

// Decides what the drag moves. Two edges near the same corner are both taken, and a press near
// none moves the whole region. Each edge is tested along one axis, so its line counts across the
// full canvas: with the left edge at 50, a press at x 55 takes it at any height, one at 58 does
// not.
void CDlgDEMImport::OnCanvasButtonDown(int, int x, int y, mouseeventrec*) {
  const double h = m_canvas->height();
  ClipDrag& d = m_drag;
  d = ClipDrag{};
  d.left = std::fabs(x - m_scale.left) < kEdgeGrab;
  d.right = std::fabs(x - m_scale.right) < kEdgeGrab;
  d.bottom = std::fabs(h - m_scale.bottom - y) < kEdgeGrab;
  d.top = std::fabs(h - m_scale.top - y) < kEdgeGrab;
  d.whole = !(d.left || d.right || d.bottom || d.top);
  d.lastX = x, d.lastY = y;
}

// Moves the grabbed edges in pixels and leaves the state alone until the button is released.
// Storing the last position makes each event add just its own step.
void CDlgDEMImport::OnCanvasDrag(int, int x, int y, mouseeventrec*) {
  ClipDrag& d = m_drag;
  if (!d.Any()) return;
  // Mouse rows grow downward and the edges are measured upward, so the vertical step is reversed.
  const double dx = x - d.lastX, dy = d.lastY - y;
  CanvasScale& s = m_scale;
  if (d.whole || d.left) s.left += dx;
  if (d.whole || d.right) s.right += dx;
  if (d.whole || d.bottom) s.bottom += dy;
  if (d.whole || d.top) s.top += dy;
  d.lastX = x, d.lastY = y;
  Redraw();
}

// Converts the dragged edges back to coordinates by inverting ScaleCanvas: with scale 2.3 and
// xOffset 5, a left edge at 120 lies 115 / 2.3 = 50 east of the scale's xmin. This must come
// before ScaleCanvas, which replaces the scale and the edges.
void CDlgDEMImport::OnCanvasButtonUp(int, int, int, mouseeventrec*) {
  if (!m_drag.Any()) return;
  demimportrec& state = dmDEMImportState();
  const CanvasScale& s = m_scale;
  state.xmin = (s.left - s.xOffset) / s.scale + s.xmin;
  state.xmax = (s.right - s.xOffset) / s.scale + s.xmin;
  state.ymin = (s.bottom - s.yOffset) / s.scale + s.ymin;
  state.ymax = (s.top - s.yOffset) / s.scale + s.ymin;
  // The drag ends before the redraw, since drawing rescales only when no drag is running.
  m_drag = ClipDrag{};
  ShowClipRegion();
  ScaleCanvas();
  Redraw();
  UpdatePointCounts();
}

void CDlgDEMImport::OnOK() {
  // Once accepted, the former DEMs must not be restored by a later OnCancel.
  m_saved = SavedState{};
  // Type 5 stands for either format; the reader gets the one found while the headers were read, 0
  // or 4.
  const int readType = type == DEM_USGS_OR_SDTS ? actualType : type;
  // Takes the boundaries as they now stand in the edits, before the grid is built from them.
  OnBoundaryKillFocus();
  thinning = std::max(1, m_thinning->GetInt());
  elevationUnitsChoice = m_feet->isChecked() ? 1 : 0;
  // Smoothing works on the grid just built, so it is skipped when the reading fails; the dialog
  // closes either way.
  if (dmiReadDEMs(thinning, elevationUnitsChoice, readType)) {
    smoothOnImport = m_smooth->isChecked();
    if (smoothOnImport) dmSmoothDEM();
  }
  CDialogZELT::OnOK();
}

void CDlgDEMImport::OnCancel() {
  demimportrec& state = dmDEMImportState();
  // A kept import gets back its headers, DTED files and list texts from before this dialog,
  // undoing additions and deletions.
  if (m_saved.held) {
    state.dems = m_saved.dems;
    state.dtedFiles = m_saved.dtedFiles;
    state.dtedHeaders = m_saved.dtedHeaders;
    listNames = m_saved.listNames;
    m_saved = SavedState{};
  } else if (!m_closing && !state.HasGrid()) {
    // A fresh import leaves no DEMs behind.
    state.dems.clear();
    dmiCloseDTEDFiles();
  }
  CDialogZELT::OnCancel();
}
