/*
 * Builds number edits from groups of field descriptions and pairs each edit with the accessor that
 * finds its value in a material. Loading and storing walk those pairs, so the page needs no
 * knowledge of the model.
 */
#include "data/materials/ui/MaterialEditsPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <string>

#include "base/units/Units.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialsWorkList.h"
#include "uikit/ui/EditZELTFloat.h"

CMaterialEditsPage::CMaterialEditsPage(int templateId, const char* title, const std::vector<MaterialEditGroup>& groups)
    : CMaterialPage(templateId) {
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  for (const MaterialEditGroup& group : groups) {
    auto* box = new QGroupBox(group.title, this);
    auto* grid = new QGridLayout(box);
    int row = 0;
    for (const MaterialEditField& field : group.fields) {
      auto* edit = new CEditZELTFloat(field.id, box);
      std::string units;
      if (field.unitsId) gnGetUnitsLabel(field.unitsId, units);
      grid->addWidget(new QLabel(field.label, box), row, 0);
      grid->addWidget(edit, row, 1);
      grid->addWidget(new QLabel(QString::fromStdString(units), box), row++, 2);
      m_edits.emplace_back(edit, field.value);
    }
    layout->addWidget(box);
  }
  layout->addStretch(1);
}

void CMaterialEditsPage::LoadMaterial(const materialrec& m) {
  // The fields only read through the accessors.
  auto& material = const_cast<materialrec&>(m);
  const bool real = m.name != kPlaceholderMaterialName;
  for (auto& [edit, value] : m_edits) {
    // The placeholder has no values to show, so its accessors are not called and each edit is
    // disabled. For a real material each edit is judged by its own accessor, so one null leaves
    // the others usable.
    const double* field = real ? value(material) : nullptr;
    edit->setEnabled(field != nullptr);
    if (field) edit->SetDouble(*field, -1);
  }
}

void CMaterialEditsPage::StoreMaterial(materialrec& m) {
  // The edits were not loaded from the placeholder, so they are not written to it.
  if (m.name == kPlaceholderMaterialName) return;
  for (auto& [edit, value] : m_edits)
    if (double* field = value(m)) *field = edit->GetDouble();
}
