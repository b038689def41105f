/*
 * Lets the user edit a copy of the boundary record and puts it back into the simulation only on
 * OK. The command first fits the boundary series to the injection times, then opens the dialog
 * with the number of those times. Each click on a radio button or check box runs update(), which
 * reads the controls into the copy and from it decides which series buttons are usable. The ten
 * buttons, the table of rows and the record's series share one numbering, twice the row plus the
 * side, so their orders must stay in step.
 */
#include "models/utchem/ui/CDlgUtBounds.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <cstring>

#include "core/project/ProjectState.h"
#include "data/series/ui/ButtonXYSeries.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemWellSeries.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int IDD_BOUNDARIES = 1408, IDC_SATURATED = 5, IDC_VADOSE = 6, IDC_BOTH = 2100, IDC_TOP = 4, IDC_LEFT = 9,
              IDC_RIGHT = 10, IDC_ELEVATION_UNITS = 3017, IDC_PRESSURE_UNITS = 20;

// One row of series buttons: left and right, in the record's series order.
struct BoundaryRow {
  const char* caption;
  const char* units;
  int left, right;
  const char* leftLabel;
  const char* rightLabel;
};
// The row order fixes the series index: row r uses series 2r for the left side and 2r + 1 for the
// right. Chloride is row 3, so its right side is series 7. The ROW_ constants below must follow
// the same order.
constexpr BoundaryRow kUtBoundsRows[5] = {
    {"Water table elevation:", "", 54, 59, "left water table elev", "right water table elev"},
    {"Pressure at top layer:", "", 53, 58, "pressure on left", "pressure on right"},
    {"Conc. of water:", "", 52, 57, "water concentration", "water concentration"},
    {"Conc. of chloride:", "(meq/ml)", 51, 56, "chlorine concentration", "chlorine concentration"},
    {"Conc. of calcium:", "(meq/ml)", 50, 55, "calcium concentration", "calcium concentration"},
};
enum { ROW_TABLE, ROW_PRESSURE, ROW_WATER, ROW_CHLORIDE, ROW_CALCIUM };

}  // namespace

// The record is copied but the simulation is held by reference, so it must outlive the dialog. It
// is read for the units and for the surfactant switch.
CDlgUtBounds::CDlgUtBounds(const chboundrec& boundaries, const chsimrec& sim, int timeCount, QWidget* parent)
    : CDialogZELT(IDD_BOUNDARIES, parent), record(boundaries), m_sim(sim), m_timeCount(timeCount) {
  setWindowTitle("Boundaries");
  auto* zone = new QGroupBox("Zone to be modeled", this);
  auto* zoneLayout = new QVBoxLayout(zone);
  for (auto [id, caption] : {std::pair{IDC_SATURATED, "Saturated only"}, std::pair{IDC_VADOSE, "Vadose only"},
                             std::pair{IDC_BOTH, "Both"}}) {
    auto* radio = new CRadioButtonZELT(caption, id, zone);
    zoneLayout->addWidget(radio);
    connect(radio, &QAbstractButton::clicked, this, [this] { update(); });
  }
  auto* sides = new QGridLayout;
  int line = 0;
  for (auto [id, caption] : {std::pair{IDC_TOP, "Top boundary is open"}, std::pair{IDC_LEFT, "Left boundary is specified"},
                             std::pair{IDC_RIGHT, "Right boundary is specified"}}) {
    auto* check = new CToggleBoxZELT(caption, id, this);
    sides->addWidget(check, line++, 0, 1, 4);
    connect(check, &QAbstractButton::clicked, this, [this] { update(); });
  }
  auto* left = new QLabel("Left", this);
  auto* right = new QLabel("Right", this);
  setKitControlId(left, 11);
  setKitControlId(right, 12);
  sides->addWidget(left, line, 1);
  sides->addWidget(right, line++, 2);
  for (int r = 0; r < 5; ++r) {
    sides->addWidget(new QLabel(kUtBoundsRows[r].caption, this), line, 0);
    m_buttons[2 * r] = new CButtonXYSeries(kUtBoundsRows[r].left, this);
    m_buttons[2 * r + 1] = new CButtonXYSeries(kUtBoundsRows[r].right, this);
    sides->addWidget(m_buttons[2 * r], line, 1);
    sides->addWidget(m_buttons[2 * r + 1], line, 2);
    auto* units = new QLabel(kUtBoundsRows[r].units, this);
    // Just these two unit labels get an id, because their text depends on the unit system and is
    // supplied by GetUnitsText. The other rows keep the fixed text of the table.
    if (r == ROW_TABLE) setKitControlId(units, IDC_ELEVATION_UNITS);
    if (r == ROW_PRESSURE) setKitControlId(units, IDC_PRESSURE_UNITS);
    sides->addWidget(units, line++, 3);
  }
  // The editor may end with another series; the copy owns whatever the button holds afterwards.
  for (int i = 0; i < 10; ++i)
    connect(m_buttons[i], &QAbstractButton::clicked, this, [this, i] {
      // The series is replaced only when the button ends with a different id, so an unchanged
      // choice leaves the copy's series object alone.
      if (m_buttons[i]->SeriesId() != record.series[i].id()) record.series[i].reset(m_buttons[i]->SeriesId());
    });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(zone);
  layout->addLayout(sides);
  layout->addLayout(kitHelpOkCancelRow(this));
}

// Supplies the two texts that depend on IUNIT and leaves every other id to the base class. The
// caller's buffer must hold at least seven characters, for "(psia)" and its terminator.
bool CDlgUtBounds::GetUnitsText(int id, char* text) {
  const bool metric = m_sim.title.IUNIT == 1;
  if (id == IDC_ELEVATION_UNITS) {
    std::strcpy(text, metric ? "(m)" : "(ft)");
    return true;
  }
  if (id == IDC_PRESSURE_UNITS) {
    std::strcpy(text, metric ? "(kPa)" : "(psia)");
    return true;
  }
  return CDialogZELT::GetUnitsText(id, text);
}

void CDlgUtBounds::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // The order of the ids in this list determines which IZONE value belongs to which radio button,
  // so reordering it would change the meaning of stored records.
  dlgDDXRadio(dx, {IDC_SATURATED, IDC_VADOSE, IDC_BOTH}, record.IZONE);
  dlgDDXCheckByte(dx, IDC_TOP, record.IBT);
  dlgDDXCheckByte(dx, IDC_LEFT, record.IBL);
  dlgDDXCheckByte(dx, IDC_RIGHT, record.IBR);
}

bool CDlgUtBounds::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  update();
  return result;
}

void CDlgUtBounds::update() {
  // The controls must be read first, since the tests below look at the record and would otherwise
  // use the state from before the click.
  UpdateData(true);
  const bool surfactant = m_sim.standard[CH_SURFACTANT].ICF != 0;
  for (int side = 0; side < 2; ++side) {
    const bool specified = (side == 0 ? record.IBL : record.IBR) != 0;
    for (int r = 0; r < 5; ++r) {
      // A button needs its side to be specified. Beyond that, the water table row needs a nonzero
      // IZONE, and the chloride and calcium rows need the surfactant species to be switched on;
      // pressure and water need nothing more. With only the left side specified, IZONE 0 and no
      // surfactant, just buttons 2 and 4 are enabled.
      const bool bound = specified && (r == ROW_TABLE      ? record.IZONE != 0
                                       : r >= ROW_CHLORIDE ? surfactant
                                                           : true);
      const int i = 2 * r + side;
      m_buttons[i]->setEnabled(bound);
      // A disabled button is not given its series here; it gets it on the first update that
      // enables it.
      if (bound)
        m_buttons[i]->SetSeries(record.series[i].id(), "time", side == 0 ? kUtBoundsRows[r].leftLabel : kUtBoundsRows[r].rightLabel,
                                XY_NO_LIST, 5, m_timeCount, nullptr, nullptr);
    }
  }
}

bool chBoundariesCommand() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return false;
  const std::vector<double> times = chGetInjectionTimes(sim->time);
  // Fitting comes before the dialog copies the record, so the copy has its series on the same
  // times whose count is passed along.
  chFitBoundarySeries(sim->boundaries, times);
  CDlgUtBounds dialog(sim->boundaries, *sim, static_cast<int>(times.size()));
  if (dialog.DoModal() != 1) return false;
  // From here on the edit is accepted: the record is replaced first, then the project is marked as
  // modified and the displays are told to refresh.
  sim->boundaries = dialog.record;
  setProjectModifiedFlags(PM_UTCHEM, 1);
  drRequestRedraw(0);
  gdUtchemDisp.gdSetUtchemDisplayDirty(true);
  return true;
}
