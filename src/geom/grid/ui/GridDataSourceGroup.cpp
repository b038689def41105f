/*
 * Lets the user pick which grid values to show and edits the caller's source record in place, so
 * that record must outlive the group. Init checks the record against the existing models and then
 * calls Fill, which rebuilds the pickers, computes the display values and shows their range. Each
 * user change writes one field of the record, runs Fill again and then calls onChanged. While
 * m_filling is set the handlers return at once, so refilling the controls does not count as a
 * choice.
 */
#include "geom/grid/ui/GridDataSourceGroup.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <string>

#include "geom/grid/DisplayValues.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/ReservedTables.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

bool modelExists(int source) {
  if (source == kSourceModflow) return fdiGridModelExists(GridModel::Modflow);
  if (source == kSourceModpath) return fdiGridModelExists(GridModel::Modpath);
  if (source == kSourceTransport) return fdiGridModelExists(GridModel::Transport);
  // The data set needs no model, and an unknown number also passes; Init checks the range
  // separately.
  return true;
}

QString gridDataSourceGroupFormatted(const char* format, double value) {
  // A very large value under %.0f can need over 300 characters; snprintf cuts the text to fit the
  // buffer.
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

CGridDataSourceGroup::CGridDataSourceGroup(datasourcerec& source, bool wholeNumbers, QWidget* parent)
    : QGroupBox("Data", parent),
      m_source(source),
      m_wholeNumbers(wholeNumbers),
      m_layout(new QVBoxLayout(this)),
      m_sources{new CRadioButtonZELT("Active data set", IDC_DATASET, this),
                new CRadioButtonZELT("MODFLOW", IDC_MODFLOW, this), new CRadioButtonZELT("MODPATH", IDC_MODPATH, this),
                new CRadioButtonZELT("MT3D/RT3D/SEAM3D", IDC_TRANSPORT, this)},
      m_array(new CComboBoxZELT(IDC_ARRAY, this)),
      m_species(new CComboBoxZELT(IDC_SPECIES, this)),
      m_stressPeriod(new CEditZELTInt(IDC_STRESS_PERIOD, this)) {
  m_layout->addWidget(new QLabel("Source:", this));
  for (CRadioButtonZELT* button : m_sources) m_layout->addWidget(button);
  auto* pickers = new QFormLayout;
  pickers->addRow(new QLabel("Input array:", this), m_array);
  pickers->addRow(kitLabel("Species name:", IDC_SPECIES_LABEL, this), m_species);
  pickers->addRow(new QLabel("Stress period:", this), m_stressPeriod);
  pickers->addRow(new QLabel("Max value:", this), kitLabel("", IDC_MAX, this));
  pickers->addRow(new QLabel("Min value:", this), kitLabel("", IDC_MIN, this));
  m_layout->addLayout(pickers);
  // The button's position is stored as the source number, so the order of m_sources must match the
  // kSource constants.
  for (int s = 0; s < 4; ++s) connect(m_sources[s], &QRadioButton::clicked, this, [this, s] { onSource(s); });
  connect(m_array, &QComboBox::activated, this, [this] { onArray(); });
  connect(m_species, &QComboBox::activated, this, [this] { onSpecies(); });
  connect(m_stressPeriod, &QLineEdit::editingFinished, this, [this] { onStressPeriod(); });
}

void CGridDataSourceGroup::Init() {
  m_filling = true;
  for (int s = 0; s < 4; ++s) m_sources[s]->setEnabled(modelExists(s));
  // With SEAM3D the combined label from the constructor stays.
  if (modelExists(kSourceTransport) && fdiTransportKind() != TransportKind::Seam3d)
    m_sources[kSourceTransport]->setText(fdiTransportKind() == TransportKind::Rt3d ? "RT3D" : "MT3DMS");
  // A source read from the settings that is unknown or whose model is gone starts over.
  if (m_source.source < kSourceDataset || m_source.source > kSourceTransport || !modelExists(m_source.source))
    m_source = datasourcerec{};
  // Indexing is in range here because the check above has replaced any source outside the four.
  m_sources[m_source.source]->setChecked(true);
  // The upper limit is at least 1, so the range stays valid when MODFLOW has no stress periods.
  m_stressPeriod->SetIntRange(1, std::max(1, fdiModflowStressPeriodCount()));
  m_stressPeriod->SetInt(m_source.stressPeriod);
  m_filling = false;
  Fill();
}

// Only MODFLOW arrays 5 to 8 vary by stress period here; for others the field is disabled and its
// number is not taken.
bool CGridDataSourceGroup::arrayOffersStressPeriod() const {
  return m_source.source == kSourceModflow && m_source.arrayCode >= 5 && m_source.arrayCode <= 8 &&
         fdiModflowStressPeriodCount() > 0;
}

// The steps build on each other: the array code is settled first, then the species that depends on
// it, and only then are the values computed from the finished record.
void CGridDataSourceGroup::Fill() {
  m_filling = true;
  m_array->clear();
  m_arrayCodes.clear();
  const bool model = m_source.source != kSourceDataset;
  if (model && gdiGetAvailableReservedTables(m_source.source, m_arrayCodes) && !m_arrayCodes.empty()) {
    // A code the new source does not offer falls back to the first array. With codes 5, 7 and 9, a
    // stored 7 selects index 1, while a stored 24 selects index 0 and becomes 5.
    int selected = 0;
    for (size_t n = 0; n < m_arrayCodes.size(); ++n) {
      m_array->AddString(gdiGetReservedTableName(m_arrayCodes[n]));
      if (m_arrayCodes[n] == m_source.arrayCode) selected = static_cast<int>(n);
    }
    m_array->setCurrentIndex(selected);
    m_source.arrayCode = m_arrayCodes[selected];
  }
  m_array->setEnabled(model);
  fillSpecies();
  const bool computed = gdiInitialize3DDataArrays(&m_source);
  // If the values cannot be computed, the stress period is disabled and both limits show
  // asterisks.
  m_stressPeriod->setEnabled(computed && arrayOffersStressPeriod());
  const char* format = m_wholeNumbers ? "%.0f" : "%.8g";
  dlgSetItemText(this, IDC_MAX, computed ? gridDataSourceGroupFormatted(format, gdDisplayValues.maximum) : "***");
  dlgSetItemText(this, IDC_MIN, computed ? gridDataSourceGroupFormatted(format, gdDisplayValues.minimum) : "***");
  m_filling = false;
}

bool CGridDataSourceGroup::arrayOffersSpecies() const {
  const int code = m_source.arrayCode;
  return m_source.source == kSourceTransport && (code == 24 || (code >= 28 && code <= 37));
}

// The species, reaction parameters or acceptor-substrate pairs of the transport array.
void CGridDataSourceGroup::fillSpecies() {
  const int code = m_source.arrayCode;
  const bool offered = arrayOffersSpecies();
  const std::vector<std::string> names = offered ? fdiTransportPickerNames(code) : std::vector<std::string>{};
  dlgSetItemText(this, IDC_SPECIES_LABEL,
                 !offered ? "Species name:"
                 : code == 36 ? "Reaction parameters:"
                 : code == 37 ? "Electron acc. - substrates:"
                              : "Species:");
  m_species->clear();
  for (const std::string& name : names) m_species->AddString(name.c_str());
  if (!names.empty()) {
    // The old index may lie beyond a shorter list: species 5 with three names becomes 2. With no
    // names the record keeps its index.
    m_source.species = std::clamp(m_source.species, 0, static_cast<int>(names.size()) - 1);
    m_species->setCurrentIndex(m_source.species);
  }
  m_species->setEnabled(!names.empty());
}

void CGridDataSourceGroup::onSpecies() {
  const int index = m_species->currentIndex();
  // Choosing the current species again does not recompute the values.
  if (m_filling || index < 0 || index == m_source.species) return;
  m_source.species = index;
  Fill();
  if (onChanged) onChanged();
}

// A new stress period shows the range of the values at that period.
void CGridDataSourceGroup::onStressPeriod() {
  // editingFinished also comes when the field merely loses focus, so an unchanged number must not
  // trigger a refill.
  if (m_filling || !arrayOffersStressPeriod() || m_stressPeriod->GetInt() == m_source.stressPeriod) return;
  m_source.stressPeriod = m_stressPeriod->GetInt();
  Fill();
  if (onChanged) onChanged();
}

// Unlike onStressPeriod, this neither refills the pickers nor calls onChanged; it is meant for a
// caller that is about to read the record.
void CGridDataSourceGroup::TakeStressPeriod() {
  if (arrayOffersStressPeriod()) m_source.stressPeriod = m_stressPeriod->GetInt();
}

void CGridDataSourceGroup::onSource(int source) {
  if (m_filling || source == m_source.source) return;
  // The array code and species still belong to the old source at this point; Fill brings them in
  // line with the new one where it has lists for them.
  m_source.source = source;
  Fill();
  if (onChanged) onChanged();
}

void CGridDataSourceGroup::onArray() {
  const int index = m_array->currentIndex();
  // m_arrayCodes runs parallel to the combo box, so the index is checked against it before use.
  if (m_filling || index < 0 || index >= static_cast<int>(m_arrayCodes.size())) return;
  m_source.arrayCode = m_arrayCodes[index];
  Fill();
  if (onChanged) onChanged();
}
