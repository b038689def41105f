/*
 * Edits the general MODPATH particle options on a copy and commits them only when the dialog is
 * accepted. mpGeneralOptionsCommand fetches the live options, runs the dialog on them, assigns the
 * edited record back and invalidates the pathlines that depended on the old values. Inside the
 * dialog, OnInitDialog moves the record into the controls, updateEnabling follows the toggles, and
 * OnOK validates and gathers the controls into the record. Disabled controls keep their values and
 * are still read on OK.
 */
#include "models/modpath/data/ui/CDlgMPGeneralOptions.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "models/modpath/particles/Particles.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/SliderCtrlZELT.h"
#include "uikit/ui/StaticFileName.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  IDD_MP_GENERAL_OPTIONS = 3392, IDC_PASS_WEAK = 5, IDC_STOP_WEAK = 6, IDC_STOP_FRACTION = 7, IDC_FRACTION = 11,
  IDC_FRACTION_SLIDER = 2315, IDC_STOP_IN_ZONE = 12, IDC_ZONE = 14, IDC_ALL_ENDPOINTS = 19, IDC_ZONE_ENDPOINTS = 20,
  IDC_TIME_FACTOR = 2829, IDC_FILE_NAME = 3067, IDC_TEMP_FOLDER = 3068, IDC_SPECIFIED_FILE = 3069,
};

}  // namespace

// The position of a button in m_weakSink is the value stored in record.weakSink: 0 passes through,
// 1 stops, 2 stops above the fraction. Reordering the buttons would change the meaning of stored
// options.
CDlgMPGeneralOptions::CDlgMPGeneralOptions(const mpParticleOptions& options, QWidget* parent)
    : CDialogZELT(IDD_MP_GENERAL_OPTIONS, parent),
      record(options),
      m_weakSink{new CRadioButtonZELT("Pass through cells with weak sinks", IDC_PASS_WEAK, this),
                 new CRadioButtonZELT("Stop in cells with weak sinks", IDC_STOP_WEAK, this),
                 new CRadioButtonZELT("Stop if discharge to sink > specified fraction of inflow to cell",
                                      IDC_STOP_FRACTION, this)},
      m_fraction(new CEditZELTFloat(IDC_FRACTION, this)),
      m_fractionSlider(new CSliderCtrlZELTFloat(IDC_FRACTION_SLIDER, this)),
      m_stopInZone(new CToggleBoxZELT("Terminate particles entering cells with specified zone code", IDC_STOP_IN_ZONE, this)),
      m_zone(new CEditZELTInt(IDC_ZONE, this)),
      m_allEndpoints(new CRadioButtonZELT("Record endpoint data for all particles", IDC_ALL_ENDPOINTS, this)),
      m_zoneEndpoints(new CRadioButtonZELT("Record endpoint data for particles terminating in specified zone",
                                           IDC_ZONE_ENDPOINTS, this)),
      m_timeFactor(new CEditZELTFloat(IDC_TIME_FACTOR, this)),
      m_tempFolder(new CRadioButtonZELT("System temp folder", IDC_TEMP_FOLDER, this)),
      m_specifiedFile(new CRadioButtonZELT("Specified filename", IDC_SPECIFIED_FILE, this)),
      m_fileName(new CStaticFileName(IDC_FILE_NAME, this)) {
  setWindowTitle("MODPATH General Options");
  m_fractionSlider->setOrientation(Qt::Horizontal);
  // Adding a button to the layout of a group box makes the box its parent, and Qt keeps
  // auto-exclusive radio buttons exclusive among siblings. The separate boxes let a weak-sink rule
  // and a file location be checked at the same time.
  auto* weakSinks = new QGroupBox("Particle termination at cells with weak sinks", this);
  auto* weakLayout = new QGridLayout(weakSinks);
  for (int i = 0; i < 3; ++i) weakLayout->addWidget(m_weakSink[i], i, 0, 1, 3);
  weakLayout->addWidget(new QLabel("Fraction:", this), 3, 0);
  weakLayout->addWidget(m_fraction, 3, 1);
  weakLayout->addWidget(m_fractionSlider, 3, 2);
  auto* zone = new QWidget(this);
  auto* zoneLayout = new QGridLayout(zone);
  zoneLayout->addWidget(m_stopInZone, 0, 0, 1, 2);
  zoneLayout->addWidget(new QLabel("Zone code:", this), 1, 0);
  zoneLayout->addWidget(m_zone, 1, 1);
  zoneLayout->addWidget(m_allEndpoints, 2, 0, 1, 2);
  zoneLayout->addWidget(m_zoneEndpoints, 3, 0, 1, 2);
  auto* time = new QHBoxLayout;
  time->addWidget(new QLabel("Time units conversion factor:", this));
  time->addWidget(m_timeFactor);
  auto* location = new QGroupBox("Location where MODPATH files are saved", this);
  auto* locationLayout = new QGridLayout(location);
  locationLayout->addWidget(m_tempFolder, 0, 0, 1, 2);
  locationLayout->addWidget(m_specifiedFile, 1, 0, 1, 2);
  locationLayout->addWidget(new QLabel("Output file:", this), 2, 0);
  locationLayout->addWidget(m_fileName, 2, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(weakSinks);
  layout->addWidget(zone);
  layout->addLayout(time);
  layout->addWidget(location);
  layout->addLayout(kitOkCancelRow(this));
  // Just the buttons that decide the enabling are connected; the endpoint buttons control nothing
  // else. One switch between radio buttons can run updateEnabling twice, which does no harm
  // because it only reads button states.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{m_weakSink[0], m_weakSink[1], m_weakSink[2],
                                                                    m_stopInZone, m_tempFolder, m_specifiedFile})
    connect(b, &QAbstractButton::toggled, this, [this] { updateEnabling(); });
}

bool CDlgMPGeneralOptions::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // The browse button is attached before the final updateEnabling, so that it exists when its
  // enabling is set.
  m_fileName->AttachBrowseButton(0, false, "MODPATH file (*.rsp)|*.rsp|", "...");
  if (record.filesLocation == 1) m_fileName->SetFileName(record.specifiedFileName);
  m_fractionSlider->SetDecimals(2);
  m_fractionSlider->SetRange(0.0, 1.0);
  m_fraction->SetDoubleRange(0.0, 1.0);
  dlgPairControls(this, IDC_FRACTION, IDC_FRACTION_SLIDER);
  m_fraction->SetDouble(record.weakSinkFraction, -1);
  // A stored rule outside 0 to 2 would index past the array. A value of 7, for example, checks
  // button 0, and OK then stores 0.
  m_weakSink[record.weakSink >= 0 && record.weakSink <= 2 ? record.weakSink : 0]->setChecked(true);
  m_stopInZone->setChecked(record.stopInZone != 0);
  m_zone->SetInt(record.zone);
  (record.endpointsInZoneOnly ? m_zoneEndpoints : m_allEndpoints)->setChecked(true);
  m_timeFactor->SetDouble(record.timeFactor, -1);
  (record.filesLocation == 1 ? m_specifiedFile : m_tempFolder)->setChecked(true);
  // Qt emits toggled only when a state changes, so a box that was unchecked and stays unchecked
  // sends nothing. The direct call sets the enabling in that case too.
  updateEnabling();
  return result;
}

// Works from the buttons, not from the record, so it gives the current state whenever it is
// called.
void CDlgMPGeneralOptions::updateEnabling() {
  const bool fraction = m_weakSink[2]->isChecked();
  m_fraction->setEnabled(fraction);
  m_fractionSlider->setEnabled(fraction);
  const bool zone = m_stopInZone->isChecked();
  m_zone->setEnabled(zone);
  m_allEndpoints->setEnabled(zone);
  m_zoneEndpoints->setEnabled(zone);
  m_fileName->setEnabled(m_specifiedFile->isChecked());
  // The pointer is tested because there is no browse button until one has been attached.
  if (m_fileName->BrowseButton()) m_fileName->BrowseButton()->setEnabled(m_specifiedFile->isChecked());
}

void CDlgMPGeneralOptions::OnOK() {
  // Validation comes before the first write to the record. If the specified file is chosen with an
  // empty name, the record stays as it was and the dialog stays open.
  const bool specified = m_specifiedFile->isChecked();
  if (specified && m_fileName->GetFileName().empty()) {
    utMessage(MSG_WARNING, "You must specify an output directory.");
    return;
  }
  record.specifiedFileName = m_fileName->GetFileName();
  // The index of the checked button becomes the rule; if none were checked, the record would keep
  // its earlier one.
  for (int i = 0; i < 3; ++i)
    if (m_weakSink[i]->isChecked()) record.weakSink = i;
  record.weakSinkFraction = m_fraction->GetDouble();
  record.stopInZone = m_stopInZone->isChecked() ? 1 : 0;
  record.zone = m_zone->GetInt();
  record.endpointsInZoneOnly = m_zoneEndpoints->isChecked() ? 1 : 0;
  record.timeFactor = m_timeFactor->GetDouble();
  record.filesLocation = specified ? 1 : 0;
  CDialogZELT::OnOK();
}

void mpGeneralOptionsCommand() {
  mpParticleOptions* options = mpGetParticleOptions();
  if (!options) return;
  CDlgMPGeneralOptions dialog(*options);
  if (dialog.DoModal() != 1) return;
  *options = dialog.record;
  // This runs after each accepted dialog, even if no value was changed. The new options are
  // already stored, so whatever is recomputed after the invalidation uses them.
  setProjectModifiedFlags(PM_DATA, 1);
  EParticles& particles = mpModflowParticles();
  particles.InvalidateAllPathlines();
  particles.SetDisplayDirty(true);
  drRequestRedraw(0);
}
