/*
 * Lets the user pick a soil and an HGU material from two combos that list the same names. The
 * combo handlers turn a picked position into a material id at once, so m_soilId and m_hguId are up
 * to date without any step on OK. The caller sets the public members before the dialog starts,
 * because OnInitDialog fills the combos from them. After the materials editor changes the list,
 * both combos are filled again from the new names.
 */
#include "geom/borehole/ui/CDlgGenericSoilAttributes.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/materials/MaterialList.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

namespace {

// The materials editor opens on the last model's page for any request other than a model's.
constexpr int kLastModelPage = -1;

// Signals are blocked because clearing and refilling move the current index. Adding the first name
// to an empty combo selects position 0, and the handler would then overwrite an id of -1 with the
// first material's id.
void fill(CComboBoxZELT* combo, const std::vector<std::string>& names, int id) {
  const QSignalBlocker quiet(combo);
  combo->clear();
  for (const std::string& name : names) combo->AddString(QString::fromStdString(name));
  combo->setCurrentIndex(mlGetNumMaterials() > 0 ? mlGetMaterialIndex(id) : -1);
}

}  // namespace

CDlgGenericSoilAttributes::CDlgGenericSoilAttributes(QWidget* parent)
    : CDialogZELT(IDD, parent),
      m_soil(new CComboBoxZELT(IDC_SOIL, this)),
      m_hgu(new CComboBoxZELT(IDC_HGU, this)),
      m_note(new QLabel("(You cannot change the soil material because the HGUs are being dislayed, not the soils.)",
                        this)) {
  setWindowTitle("Borehole Segment Properties");
  setKitControlId(m_note, IDC_NOTE);
  m_note->setWordWrap(true);
  auto* edit = new CButtonZELT("Edit Materials...", IDC_EDIT_MATERIALS, this);
  connect(edit, &QPushButton::clicked, this, [this] { OnEditMaterials(); });
  // Position and material-list index are taken to be the same, so m_names must keep the list's
  // order. A negative index means nothing is selected and leaves the id as it was.
  connect(m_soil, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) m_soilId = mlGetMaterialId(index);
  });
  connect(m_hgu, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) m_hguId = mlGetMaterialId(index);
  });
  auto* combos = new QGridLayout;
  combos->addWidget(new QLabel("Soil material:", this), 0, 0);
  combos->addWidget(m_soil, 0, 1);
  combos->addWidget(new QLabel("HGU material:", this), 1, 0);
  combos->addWidget(m_hgu, 1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(combos);
  layout->addWidget(m_note);
  layout->addWidget(edit);
  layout->addLayout(kitOkCancelRow(this));
}

bool CDlgGenericSoilAttributes::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_soil->setEnabled(!m_hguDisplay);
  m_note->setVisible(m_hguDisplay);
  // Taken before the user can choose anything, so comparing these with the final ids shows which
  // material was changed.
  m_soilAtStart = m_soilId;
  m_hguAtStart = m_hguId;
  fillMaterials();
  setWindowTitle(QString::fromStdString(m_caption));
  return true;
}

void CDlgGenericSoilAttributes::fillMaterials() {
  fill(m_soil, m_names, m_soilId);
  fill(m_hgu, m_names, m_hguId);
}

void CDlgGenericSoilAttributes::OnEditMaterials() {
  // A reference, so the editor's result below lands in the same id that was passed in.
  int& id = m_hguDisplay ? m_hguId : m_soilId;
  mlSetDefaultMaterialId(id);
  // If the editor reports false, the names, ids and combos stay as they are.
  if (!mlEditMaterials(kLastModelPage)) return;
  m_names.clear();
  mlGetMaterialNames(m_names);
  // The list's default material id carries the choice both ways: set before the editor opens and
  // read back here. Both combos are then refilled, since positions in the list may have shifted.
  id = mlGetDefaultMaterialId();
  fillMaterials();
}
