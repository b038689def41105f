/*
 * Shows the unsaturated-flow values of one material at a time and writes them back. LoadMaterial
 * asks the model for pointers to the values and copies them into the controls; StoreMaterial asks
 * again and copies the other way, so no pointer into a material is kept between calls. Isotropic
 * and Generate Curves work on the controls, and their results reach the material with the next
 * StoreMaterial. The conductivity choice lives outside the material and is compared with the one
 * last shown before it is written.
 */
#include "data/materials/ui/UnsatFlowPage.h"

#include <QGridLayout>
#include <initializer_list>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/units/Units.h"
#include "core/project/ProjectState.h"
#include "data/materials/ConductivityType.h"
#include "data/materials/CurveGeneratorSession.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialsWorkList.h"
#include "data/materials/ui/CDlgCurveGenerator.h"
#include "data/series/ui/ButtonXYSeries.h"
#include "plots/series/XYSeries.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

// Units label ids: length, compressibility.
constexpr int kLength = 20000, kCompressibility = 20700;

struct UnsatCurveView {
  int id;
  const char* label;
  const char* yTitle;
  const char* list;
};
// The order is shared with m_curves and UnsatFlowValues::curves: one index picks the button, its
// texts and the material's curve id, so the three must be reordered together.
const UnsatCurveView kUnsatCurveViews[3] = {
    {IDC_UNSAT_MOISTURE_CURVE, "Moisture content:", "moist. content", kMoistureCurveList},
    {IDC_UNSAT_REL_COND_CURVE, "Relative conductivity:", "rel. cond.", kRelCondCurveList},
    {IDC_UNSAT_WATER_CAP_CURVE, "Water capacity:", "water capac.", kWaterCapCurveList}};

// The text is fetched once, when the page is built; a later change of units does not reach the
// label.
QLabel* unitsLabel(int unitsId, QWidget* parent) {
  std::string units;
  gnGetUnitsLabel(unitsId, units);
  return new QLabel(QString::fromStdString(units), parent);
}

}  // namespace

// m_model is declared before m_compressibilityInUse and is therefore filled when that is set; the
// parameter itself has been moved from by then. A model that gives no compressibilityInUse
// function counts as using compressibility.
CUnsatFlowPage::CUnsatFlowPage(int templateId, const char* title, UnsatFlowModel model)
    : CMaterialPage(templateId),
      m_model(std::move(model)),
      m_kxx(new CEditZELTFloat(IDC_UNSAT_KXX, this)),
      m_kxy(new CEditZELTFloat(IDC_UNSAT_KXY, this)),
      m_kxz(new CEditZELTFloat(IDC_UNSAT_KXZ, this)),
      m_kyy(new CEditZELTFloat(IDC_UNSAT_KYY, this)),
      m_kyz(new CEditZELTFloat(IDC_UNSAT_KYZ, this)),
      m_kzz(new CEditZELTFloat(IDC_UNSAT_KZZ, this)),
      m_compressibility(new CEditZELTFloat(IDC_UNSAT_COMPRESSIBILITY, this)),
      m_conductivity(new QRadioButton("Conductivity", this)),
      m_permeability(new QRadioButton("Permeability", this)),
      m_isotropic(new CButtonZELT("Isotropic", IDC_UNSAT_ISOTROPIC, this)),
      m_generate(new CButtonZELT("Generate Curves...", IDC_UNSAT_GENERATE_CURVES, this)),
      m_compressibilityInUse(!m_model.compressibilityInUse || m_model.compressibilityInUse()) {
  setWindowTitle(title);
  setKitControlId(m_conductivity, IDC_UNSAT_CONDUCTIVITY);
  setKitControlId(m_permeability, IDC_UNSAT_PERMEABILITY);
  auto* grid = new QGridLayout;
  // Six of the nine tensor terms have edits, those on and above the diagonal. The last widget of
  // each line advances row, so anything added to a line must come before it.
  int row = 0;
  grid->addWidget(new QLabel("X", this), row, 1);
  grid->addWidget(new QLabel("Y", this), row, 2);
  grid->addWidget(new QLabel("Z", this), row++, 3);
  grid->addWidget(new QLabel("X", this), row, 0);
  grid->addWidget(m_kxx, row, 1);
  grid->addWidget(m_kxy, row, 2);
  grid->addWidget(m_kxz, row++, 3);
  grid->addWidget(new QLabel("Y", this), row, 0);
  grid->addWidget(m_kyy, row, 2);
  grid->addWidget(m_kyz, row++, 3);
  grid->addWidget(new QLabel("Z", this), row, 0);
  grid->addWidget(m_kzz, row++, 3);
  grid->addWidget(m_conductivity, row, 1);
  grid->addWidget(m_permeability, row, 2);
  grid->addWidget(m_isotropic, row++, 3);
  const auto addValueRow = [&](const char* label, CEditZELTFloat* edit, int unitsId) {
    grid->addWidget(new QLabel(label, this), row, 0, 1, 2);
    grid->addWidget(edit, row, 2);
    grid->addWidget(unitsLabel(unitsId, this), row++, 3);
  };
  addValueRow("Compressibility:", m_compressibility, kCompressibility);
  // Without surface heads both pointers stay null, which EnableControls, LoadMaterial and
  // StoreMaterial test for.
  if (m_model.surfaceHeads) {
    m_pondingDepth = new CEditZELTFloat(IDC_UNSAT_PONDING_DEPTH, this);
    m_minPressureHead = new CEditZELTFloat(IDC_UNSAT_MIN_PRESSURE_HEAD, this);
    addValueRow("Ponding Depth:", m_pondingDepth, kLength);
    addValueRow("Minimum Pressure Head:", m_minPressureHead, kLength);
  }
  for (int c = 0; c < 3; ++c) {
    m_curves[c] = new CButtonXYSeries(kUnsatCurveViews[c].id, this);
    m_curves[c]->setMinimumSize(120, 40);
    grid->addWidget(new QLabel(kUnsatCurveViews[c].label, this), row, 0, 1, 2);
    grid->addWidget(m_curves[c], row++, 2, 1, 2);
  }
  grid->addWidget(m_generate, row++, 2, 1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch(1);
  connect(m_isotropic, &QPushButton::clicked, this, [this] { OnIsotropic(); });
  connect(m_generate, &QPushButton::clicked, this, [this] { OnGenerateCurves(); });
}

void CUnsatFlowPage::EnableControls(bool on) {
  for (QWidget* w : std::initializer_list<QWidget*>{m_kxx, m_kxy, m_kxz, m_kyy, m_kyz, m_kzz, m_conductivity,
                                                    m_permeability, m_isotropic, m_generate, m_curves[0], m_curves[1],
                                                    m_curves[2]})
    w->setEnabled(on);
  m_compressibility->setEnabled(on && m_compressibilityInUse);
  for (CEditZELTFloat* edit : {m_pondingDepth, m_minPressureHead})
    if (edit) edit->setEnabled(on);
}

// With a null listName each button edits its own list, otherwise all three share the named one.
// LoadMaterial passes null, so loading a material brings the own lists back after Generate Curves.
void CUnsatFlowPage::ShowCurves(const int ids[3], const std::string* listName) {
  for (int c = 0; c < 3; ++c)
    m_curves[c]->SetSeries(ids[c], "press. head", kUnsatCurveViews[c].yTitle, listName ? *listName : kUnsatCurveViews[c].list,
                           0, -1, nullptr, nullptr);
}

void CUnsatFlowPage::LoadMaterial(const materialrec& m) {
  // The values are only read here.
  auto& material = const_cast<materialrec&>(m);
  UnsatFlowValues v{};
  // The name is tested first, so the model is not asked about the placeholder. When real is false
  // the controls are disabled and keep their earlier contents, because the function returns before
  // copying values.
  const bool real = m.name != kPlaceholderMaterialName && m_model.values(material, v);
  m_materialName = real ? m.name : std::string();
  EnableControls(real);
  // The choice is not part of the material, so it is shown for the placeholder too.
  m_shownConductivityType = mlGetConductivityType();
  (m_shownConductivityType == 1 ? m_permeability : m_conductivity)->setChecked(true);
  if (!real) return;
  const std::pair<CEditZELTFloat*, double*> fields[] = {
      {m_kxx, v.kxx}, {m_kxy, v.kxy}, {m_kxz, v.kxz},
      {m_kyy, v.kyy}, {m_kyz, v.kyz}, {m_kzz, v.kzz},
      {m_compressibility, v.compressibility}, {m_pondingDepth, v.pondingDepth}, {m_minPressureHead, v.minPressureHead}};
  for (const auto& [edit, value] : fields)
    if (edit && value) edit->SetDouble(*value, -1);
  // Unlike the fields above, the curve pointers are followed without a null test, here and in
  // StoreMaterial: a model that returns true must have set all three.
  const int ids[3] = {*v.curves[0], *v.curves[1], *v.curves[2]};
  ShowCurves(ids, nullptr);
}

void CUnsatFlowPage::StoreMaterial(materialrec& m) {
  UnsatFlowValues v{};
  if (m.name == kPlaceholderMaterialName || !m_model.values(m, v)) return;
  const std::pair<CEditZELTFloat*, double*> fields[] = {
      {m_kxx, v.kxx}, {m_kxy, v.kxy}, {m_kxz, v.kxz},
      {m_kyy, v.kyy}, {m_kyz, v.kyz}, {m_kzz, v.kzz},
      {m_compressibility, v.compressibility}, {m_pondingDepth, v.pondingDepth}, {m_minPressureHead, v.minPressureHead}};
  for (const auto& [edit, value] : fields)
    if (edit && value) *value = edit->GetDouble();
  // If this page showed 0 and another page has since set 1, chosen is still 0 and equals the shown
  // type, so nothing is written and the 1 stays.
  if (const int chosen = m_permeability->isChecked() ? 1 : 0; chosen != m_shownConductivityType) {
    mlSetConductivityType(chosen);
    m_shownConductivityType = chosen;
  }
  for (int c = 0; c < 3; ++c) {
    *v.curves[c] = m_curves[c]->SeriesId();
    // The curves run over pressure heads, never dates.
    if (xySeriesExists(*v.curves[c])) xySetDateTimeFlag(*v.curves[c], false);
  }
}

// With Kxx at 2.5, Kyy and Kzz become 2.5 and the other three 0; the edits' former values are not
// kept.
void CUnsatFlowPage::OnIsotropic() {
  const double kxx = m_kxx->GetDouble();
  m_kyy->SetDouble(kxx, -1);
  m_kzz->SetDouble(kxx, -1);
  for (CEditZELTFloat* edit : {m_kxy, m_kxz, m_kyz}) edit->SetDouble(0.0, -1);
}

void CUnsatFlowPage::OnGenerateCurves() {
  // The generator works on copies of the ids, so when it returns false the buttons still show
  // their former curves.
  int ids[3] = {m_curves[0]->SeriesId(), m_curves[1]->SeriesId(), m_curves[2]->SeriesId()};
  if (!mlGenerateCurves(m_materialName, ids[0], ids[1], ids[2])) return;
  ShowCurves(ids, m_model.generatedCurveList.empty() ? nullptr : &m_model.generatedCurveList);
  setProjectModifiedFlags(PM_DATA, 1);
}
