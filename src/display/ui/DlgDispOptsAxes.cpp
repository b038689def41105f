/*
 * Runs the plot axes page as a cycle around Refresh: a changed control, table cell or axis leads
 * there, and it rebuilds the axes in m_options, then updates the preview and the table.
 * OnCanvasDraw paints the built axes and records in m_onScreen where they landed; PickAxis
 * measures mouse positions against those records, so picking depends on the last paint. Changes go
 * straight into the caller's options through a reference, with no copy to fall back on. Only the
 * axis dialog works on a copy, which RunAxisCommand stores after OK.
 */
#include "display/ui/DlgDispOptsAxes.h"

#include <GL/gl.h>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/view/DataExtents.h"
#include "core/view/GridCoordinates.h"
#include "core/view/ViewTransform.h"
#include "display/PlotAxesGeometry.h"
#include "display/ui/DlgAxisDisplay.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/GLCanvasZELT.h"
#include "wingui/draw/Attributes.h"

namespace {

enum {
  IDD_AXES = 638,
  IDC_DISPLAY_AXES = 2874,
  IDC_WORLD_ORIGIN = 55, IDC_3D_GRID_ORIGIN = 56, IDC_2D_GRID_ORIGIN = 57,
  IDC_COORDINATES = 59, IDC_BOUNDING = 62, IDC_EXPONENTIAL = 335,
  IDC_PREVIEW = 4, IDC_SCALES = 3021,
};
// Column 0 holds the axis names, so the data columns start at 1 and COLUMN_COUNT comes out at 7,
// including the name column.
enum { COLUMN_SCALING = 1, COLUMN_MIN, COLUMN_MAX, COLUMN_INTERVAL, COLUMN_EVERY, COLUMN_TICKS, COLUMN_COUNT };

constexpr const char* kAutoScale = "Auto scale";
constexpr const char* kManualScale = "Manual scale";
constexpr double kPickPixels = 5.0;

// The preview passes right clicks and double clicks to the page, and picks on every mouse move.
class AxesPreview : public CGLCanvasZELT {
 public:
  AxesPreview(CDlgDispOptsAxes* page) : CGLCanvasZELT(IDC_PREVIEW, page, true), m_page(page) {}

 protected:
  void mouseMoveEvent(QMouseEvent* event) override {
    m_page->OnPreviewMove(event->position().toPoint());
    CGLCanvasZELT::mouseMoveEvent(event);
  }
  // A right press is kept from the base class and opens the axis menu instead; other buttons keep
  // the canvas's own handling.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::RightButton)
      m_page->OnPreviewClick(event->position().toPoint(), event->globalPosition().toPoint(), false);
    else
      CGLCanvasZELT::mousePressEvent(event);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() != Qt::RightButton)
      m_page->OnPreviewClick(event->position().toPoint(), event->globalPosition().toPoint(), true);
  }

 private:
  CDlgDispOptsAxes* m_page;
};

// Distance from a point to a segment, not to the endless line through it. For (13, 4) and the
// segment (0, 0) to (10, 0), t is 1.3, is clamped to 1, and the distance to the end (10, 0) is 5,
// which just misses the pick limit. A segment of zero length, such as an axis seen end on, is
// measured as a point.
double segmentDistance(double px, double py, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1, length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / length2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

// Reads the number at the start of the text, independent of the locale: "12 m" gives 12. Text that
// starts with anything else, a blank or a plus sign included, gives nullopt.
std::optional<double> parseNumber(const std::string& text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr == text.data()) return std::nullopt;
  return value;
}

std::string numberText(double value) { return ouFormatReal(value, -1, 15, FORMAT_MAX_DIGITS); }

// True if the axis is switched off or its line is. The preview draws a line for such an axis
// anyway, so that it can still be found, clicked and shown again.
bool hiddenInPreview(const plotaxisrec& axis) { return !axis.displayed || !axis.line.IsOn(); }

}  // namespace

// Keeps a reference to the options, so they must outlive the page.
CDlgDispOptsAxes::CDlgDispOptsAxes(plotaxesrec& options, QWidget* parent)
    : CPropertyPageZELT(IDD_AXES, parent),
      m_options(options),
      m_grid(new CSpreadSheetZELT(this)),
      m_preview(new AxesPreview(this)) {
  SetPageTitle("Plot Axes");
  setKitControlId(m_grid, IDC_SCALES);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(new CToggleBoxZELT("Display plot axes", IDC_DISPLAY_AXES, this));
  auto* origin = new QGroupBox("Origin", this);
  auto* originLayout = new QVBoxLayout(origin);
  originLayout->addWidget(new CRadioButtonZELT("Use world coordinate origin", IDC_WORLD_ORIGIN, origin));
  originLayout->addWidget(new CRadioButtonZELT("Use 3D grid origin", IDC_3D_GRID_ORIGIN, origin));
  originLayout->addWidget(new CRadioButtonZELT("Use 2D grid origin", IDC_2D_GRID_ORIGIN, origin));
  left->addWidget(origin);
  left->addWidget(new QLabel("Coordinate system:", this));
  auto* coordinates = new CComboBoxZELT(IDC_COORDINATES, this);
  coordinates->AddString("World Coordinates");
  coordinates->AddString("Local grid coordinates");
  left->addWidget(coordinates);
  left->addWidget(new QLabel("Bounding volume:", this));
  auto* bounding = new CComboBoxZELT(IDC_BOUNDING, this);
  bounding->AddString("Fit to bounding volume");
  bounding->AddString("Offset from bounding volume");
  left->addWidget(bounding);
  left->addWidget(new CToggleBoxZELT("Use exponential notation", IDC_EXPONENTIAL, this));
  left->addStretch();
  top->addLayout(left);
  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel("Right click on axis to edit:", this));
  m_preview->setMinimumSize(240, 180);
  right->addWidget(m_preview, 1);
  top->addLayout(right, 1);
  layout->addLayout(top, 1);
  layout->addWidget(m_grid);

  // Qt emits clicked for the user's clicks but not for setChecked, so the loading of the controls
  // inside Refresh doesn't start another Refresh. The combo boxes use activated for the same
  // reason.
  for (int id : {IDC_DISPLAY_AXES, IDC_WORLD_ORIGIN, IDC_3D_GRID_ORIGIN, IDC_2D_GRID_ORIGIN, IDC_EXPONENTIAL}) {
    auto* button = qobject_cast<QAbstractButton*>(kitDialogItem(this, id));
    connect(button, &QAbstractButton::clicked, this, [this] { Refresh(); });
  }
  for (auto* combo : {coordinates, bounding})
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this] { Refresh(); });
}

bool CDlgDispOptsAxes::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  m_grid->SetColumnCount(COLUMN_COUNT);
  // One heading row and a row for each direction, so table row r belongs to index r - 1 of the
  // option arrays.
  m_grid->SetRowCount(4);
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  const char* const headers[COLUMN_COUNT] = {"", "Scaling", "Min", "Max", "Tick int.", "Label every", "Num. ticks"};
  for (int c = 1; c < COLUMN_COUNT; ++c) m_grid->SetItemText(0, c, headers[c]);
  const char* const rows[3] = {"X-axis", "Y-axis", "Z-axis"};
  for (int r = 0; r < 3; ++r) m_grid->SetItemText(r + 1, 0, rows[r]);
  auto scaling = std::make_unique<SpreadSheetCellKind>();
  scaling->column = COLUMN_SCALING;
  scaling->kind = SHEET_COMBO;
  scaling->options = {kAutoScale, kManualScale};
  scaling->dropDownList = true;
  m_grid->SetColumnKind(std::move(scaling));
  // An origin can be chosen only if a grid of that kind exists.
  dlgEnableItem(this, IDC_3D_GRID_ORIGIN, axiGridExists(kGrid3d));
  dlgEnableItem(this, IDC_2D_GRID_ORIGIN, axiGridExists(kGrid2d));
  // Must come before Refresh, which starts by reading the controls back and would otherwise
  // overwrite the options with the state of unfilled controls.
  UpdateData(false);
  Refresh();
  return true;
}

void CDlgDispOptsAxes::DoDataExchange(CDataExchange& dx) {
  unsigned char on = m_options.IsOn();
  dlgDDXCheckByte(dx, IDC_DISPLAY_AXES, on);
  // The options are marked dirty here only if the switch really changed, since each Refresh saves
  // through this code.
  if (dx.m_bSaveAndValidate && on != m_options.IsOn()) {
    m_options.SetOn(on);
    m_options.SetDirty(1);
  }
  dlgDDXRadio(dx, IDC_WORLD_ORIGIN, m_options.origin);
  // A negative position means that no origin button is checked; the world origin then applies.
  if (m_options.origin < 0) m_options.origin = kAxesWorldOrigin;
  // The index in the list is the stored value. A combo box without a selection reports -1, which
  // is stored as 0.
  auto combo = [&](int id, int& value) {
    auto* box = qobject_cast<QComboBox*>(kitDialogItem(this, id));
    if (dx.m_bSaveAndValidate)
      value = std::max(0, box->currentIndex());
    else
      box->setCurrentIndex(value);
  };
  combo(IDC_COORDINATES, m_options.coordinateSystem);
  combo(IDC_BOUNDING, m_options.boundingVolume);
  unsigned char exponential = m_options.exponential;
  dlgDDXCheckByte(dx, IDC_EXPONENTIAL, exponential);
  m_options.exponential = exponential != 0;
}

void CDlgDispOptsAxes::Refresh() {
  UpdateData(true);
  // Local grid coordinates need a grid origin. The exchange that follows shows the corrected
  // choice in the combo box before enableControls locks it.
  if (m_options.origin == kAxesWorldOrigin) m_options.coordinateSystem = 0;
  UpdateData(false);
  enableControls();
  bool empty = true;
  ComputeDataExtents(&empty, kExtentsNoAnnotations, kExtentsAllParts);
  // The old axes are dropped even if there is no data. Build is then skipped, and OnCanvasDraw
  // paints only the background.
  m_options.Invalidate();
  maGetViewParametersRecord(&m_view);
  if (!empty) m_options.Build();
  // The rebuilt set of drawn axes may differ, so the old pick no longer holds; the next mouse move
  // picks again.
  m_picked = -1;
  m_preview->update();
  fillGrid();
}

void CDlgDispOptsAxes::enableControls() {
  dlgEnableItem(this, IDC_COORDINATES, m_options.origin != kAxesWorldOrigin);
}

void CDlgDispOptsAxes::fillGrid() {
  // Makes OnGridNotify ignore end-of-edit notices while the cells are being written; handling one
  // would call Refresh, and so this method, again.
  m_filling = true;
  for (int d = 0; d < 3; ++d) {
    const int row = d + 1;
    const bool manual = m_options.scaling[d] != kAxesAutoScale;
    m_grid->SetItemText(row, COLUMN_SCALING, manual ? kManualScale : kAutoScale);
    m_grid->SetItemText(row, COLUMN_MIN, numberText(m_options.min[d]));
    m_grid->SetItemText(row, COLUMN_MAX, numberText(m_options.max[d]));
    m_grid->SetItemText(row, COLUMN_INTERVAL, numberText(m_options.tickInterval[d]));
    m_grid->SetItemText(row, COLUMN_EVERY, std::to_string(m_options.labelEvery[d]));
    m_grid->SetItemText(row, COLUMN_TICKS, std::to_string(m_options.tickCount[d]));
    for (int c = COLUMN_MIN; c <= COLUMN_TICKS; ++c) {
      // Automatic rows can't be typed in, and the number of ticks can't be in either mode. Only
      // the read-only bit changes; the cell's other state bits are kept.
      const bool editable = manual && c != COLUMN_TICKS;
      const unsigned state = m_grid->GetItemState(row, c);
      m_grid->SetItemState(row, c, editable ? state & ~CELL_READONLY : state | CELL_READONLY);
    }
  }
  m_grid->Refresh();
  m_filling = false;
}

int CDlgDispOptsAxes::OnGridNotify(QWidget*, int code, int row, int column) {
  // Edits in the heading row are ignored along with notices of other kinds.
  if (code != GRID_END_EDIT || m_filling || row < 1 || row > 3) return 0;
  const int d = row - 1;
  const std::string text = m_grid->GetItemText(row, column);
  if (column == COLUMN_SCALING) {
    m_options.scaling[d] = text != kAutoScale ? kAxesManualScale : kAxesAutoScale;
  } else {
    const std::optional<double> value = parseNumber(text);
    // Returning -1 refuses the edit before anything is stored.
    if (!value) return -1;
    if (column == COLUMN_INTERVAL && *value <= 0.0) {
      // Walking an interval of 0 or below would never reach the maximum.
      utMessage(MSG_WARNING, "The tick interval must be greater than 0.");
      return -1;
    }
    if (column == COLUMN_MIN) m_options.min[d] = *value;
    if (column == COLUMN_MAX) m_options.max[d] = *value;
    if (column == COLUMN_INTERVAL) m_options.tickInterval[d] = *value;
    // The fraction is cut off and the result is at least 1: 2.7 becomes 2, and 0 becomes 1.
    if (column == COLUMN_EVERY) m_options.labelEvery[d] = std::max(1, static_cast<int>(*value));
  }
  Refresh();
  return 0;
}

void CDlgDispOptsAxes::OnCanvasDraw(int, int, int, QPainter*, CCanvasWindowZELT*) {
  drColor background;
  drGetBackgroundColor(&background);
  glClearColor(background.red / 255.0f, background.green / 255.0f, background.blue / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Cleared before the early return below, so that PickAxis can't find axes from an earlier paint
  // on an empty canvas.
  m_onScreen.fill(std::nullopt);
  Point3d low, high;
  if (!m_options.built || !m_options.GetExtents(low, high)) return glFlush();
  // Axes can lie outside the extents, so the box grows to take in both ends of the drawn ones;
  // otherwise the preview could cut them off.
  for (int a : m_options.drawnAxes) {
    for (const Point3d& p : {m_options.axes[a].start, m_options.axes[a].end}) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
  }
  maSetViewParametersRecord(m_view);
  maAddBoxMargin(low.x, low.y, high.x, high.y);
  maSetViewBounds(1, 1, low.x, low.y, low.z, high.x, high.y, high.z, 0);
  m_options.Draw();
  for (int a : m_options.drawnAxes) {
    const plotaxisrec& axis = m_options.axes[a];
    const bool picked = a == m_picked;
    // Drawn after Draw, so the highlight of a picked axis comes on top of its normal picture.
    if (hiddenInPreview(axis) || picked) {
      drColor colour = axis.line.GetColor();
      if (picked) dpGetHighlightColor(&colour);
      dpSetLineStyle(picked ? 0 : 1, picked ? 3 : 1);
      dpSetColor(colour);
      dpDrawLine(axis.start, axis.end);
    }
    // Converted here, while the preview's view is set. Hidden axes are recorded as well, which is
    // what makes them pickable.
    ScreenSegment s{};
    maWorldToScreen(axis.start, &s.x1, &s.y1);
    maWorldToScreen(axis.end, &s.x2, &s.y2);
    m_onScreen[a] = s;
  }
  glFlush();
}

int CDlgDispOptsAxes::PickAxis(int x, int y) const {
  int picked = -1;
  for (int a : m_options.drawnAxes) {
    const auto& s = m_onScreen[a];
    if (s && segmentDistance(x, y, s->x1, s->y1, s->x2, s->y2) < kPickPixels) picked = a;
  }
  return picked;
}

void CDlgDispOptsAxes::RunAxisCommand(int axis, int command) {
  // The index may be -1 from a failed pick; valid indexes run from 0 to 11.
  if (axis < 0 || axis >= 12) return;
  plotaxisrec& target = m_options.axes[axis];
  if (command == 1) {
    target.displayed = !target.displayed;
  } else if (command == 2) {
    CDlgAxisDisplay dialog(target, this);
    // Any result but OK leaves the axis as it was, and nothing needs rebuilding.
    if (dialog.DoModal() != 1) return;
    target = dialog.m_axis;
  }
  Refresh();
}

void CDlgDispOptsAxes::OnPreviewMove(const QPoint& at) {
  const int axis = PickAxis(at.x(), at.y());
  // Mouse moves come in quick succession, so the preview is repainted only when the picked axis
  // changes.
  if (axis == m_picked) return;
  m_picked = axis;
  m_preview->update();
}

void CDlgDispOptsAxes::OnPreviewClick(const QPoint& at, const QPoint& global, bool doubleClick) {
  const int axis = PickAxis(at.x(), at.y());
  if (axis < 0) return;
  // Highlights the axis that the menu or dialog is about to act on.
  m_picked = axis;
  m_preview->update();
  if (doubleClick) return RunAxisCommand(axis, 2);
  QMenu menu(this);
  int command = 0;
  connect(menu.addAction(m_options.axes[axis].displayed ? "&Hide axis" : "&Display axis"), &QAction::triggered, this,
          [&command] { command = 1; });
  connect(menu.addAction("&Edit axis"), &QAction::triggered, this, [&command] { command = 2; });
  // Blocks until the menu closes, so the actions can safely write to the local command by
  // reference. It stays 0 if the menu is dismissed. The command runs afterwards, with the menu
  // already gone when the dialog opens.
  menu.exec(global);
  if (command != 0) RunAxisCommand(axis, command);
}
