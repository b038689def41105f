#include "models/seep2d/ui/Seep2dMaterialPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <vector>

#include "base/units/Units.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialRecords.h"
#include "data/materials/MaterialsWorkList.h"
#include "data/materials/ui/MaterialPage.h"
#include "data/materials/ui/MaterialPages.h"
#include "map/conmod/ConceptModels.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

// Units label ids: length, length per time, one per length.
constexpr int kLength = 20000, kPerTime = 20100, kPerLength = 20300;

struct Seep2dField {
  const char* label;
  int id;
  int unitsId;
  double seep2dmatrec::*value;
};

struct Seep2dGroup {
  const char* title;
  std::vector<Seep2dField> fields;
};

const std::vector<Seep2dGroup>& groups() {
  static const std::vector<Seep2dGroup> all{
      {"Soil Coefficients",
       {{"k1:", 1874, kPerTime, &seep2dmatrec::k1},
        {"k2:", 1875, kPerTime, &seep2dmatrec::k2},
        {"Angle:", 1876, 0, &seep2dmatrec::angle}}},
      {"Van Genuchten saturated/unsaturated parameters",
       {{"Van Genuchten alpha:", 44, kPerLength, &seep2dmatrec::vgAlpha},
        {"Van Genuchten n-value:", 1877, 0, &seep2dmatrec::vgN}}},
      {"Saturated/Unsaturated modeling with linear front",
       {{"ho value:", 1843, kLength, &seep2dmatrec::ho}, {"kro value:", 1844, 0, &seep2dmatrec::kro}}}};
  return all;
}

class CDlgMaterialsSEEP2D : public CMaterialPage {
 public:
  CDlgMaterialsSEEP2D() : CMaterialPage(1488) {
    setWindowTitle("SEEP2D");
    auto* layout = new QVBoxLayout(this);
    for (const Seep2dGroup& group : groups()) {
      auto* box = new QGroupBox(group.title, this);
      auto* grid = new QGridLayout(box);
      int row = 0;
      for (const Seep2dField& field : group.fields) {
        auto* edit = new CEditZELTFloat(field.id, box);
        std::string units;
        if (field.unitsId) gnGetUnitsLabel(field.unitsId, units);
        grid->addWidget(new QLabel(field.label, box), row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(new QLabel(QString::fromStdString(units), box), row++, 2);
        m_edits.push_back({edit, field.value});
      }
      layout->addWidget(box);
    }
    layout->addStretch(1);
  }

  void LoadMaterial(const materialrec& m) override {
    const bool real = m.name != kPlaceholderMaterialName && m.seep2d;
    for (auto& [edit, value] : m_edits) {
      edit->setEnabled(real);
      if (real) edit->SetDouble((*m.seep2d).*value, -1);
    }
  }

  void StoreMaterial(materialrec& m) override {
    if (m.name == kPlaceholderMaterialName || !m.seep2d) return;
    for (auto& [edit, value] : m_edits) (*m.seep2d).*value = edit->GetDouble();
  }

 private:
  std::vector<std::pair<CEditZELTFloat*, double seep2dmatrec::*>> m_edits;
};

}  // namespace

void spRegisterMaterialPage() {
  mlRegisterMaterialPage({MATPAGE_SEEP2D, [] { return spSimulationExists() || fcConceptModelUses("SEEP2D"); },
                          []() -> CMaterialPage* { return new CDlgMaterialsSEEP2D; }});
}
