/*
 * Proposes top and bottom elevations and shows the same two starting numbers as a status block.
 * The edits change m_values, while the status labels are written once in the constructor and keep
 * the opening range. Name, material row and buttons come from the primitive base.
 */
#include "app/solid/ui/DlgPrism.h"

#include <QGroupBox>
#include <QLabel>

#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"
#include "base/text/FormatReal.h"

namespace {

enum {
  IDC_EDIT_MATERIALS = 3, IDC_BOTTOM = 15, IDC_MINIMUM = 27, IDC_MAXIMUM = 28, IDC_MATERIALS = 31, IDC_TOP = 1042,
  IDC_TOP_UNITS = 20000, IDC_BOTTOM_UNITS = 20001, IDC_MAXIMUM_UNITS = 20003, IDC_MINIMUM_UNITS = 20004,
};

}  // namespace

CDlgPrism::CDlgPrism(const PrismValues& values, QWidget* parent)
    : CDlgPrimitive(495, "Create Prism", "Prism", IDC_MATERIALS, IDC_EDIT_MATERIALS, parent), m_values(values) {
  m_name = values.name;
  addReal("Prism top elevation:", IDC_TOP, IDC_TOP_UNITS);
  addReal("Prism bottom elevation:", IDC_BOTTOM, IDC_BOTTOM_UNITS);
  const bool any = values.solidCount > 0;
  auto* statusGroup = new QGroupBox("Status of current solids", this);
  auto* status = new QFormLayout(statusGroup);
  auto addStatus = [this, status, any](const char* label, int id, int unitsId, double value) {
    // With no solids there is no range to show, so the label reads 0.0 and is greyed, whatever
    // value holds.
    auto* text = new QLabel(any ? QString::fromStdString(ouFormatReal(value, -1, 15, 0)) : QString("0.0"), this);
    setKitControlId(text, id);
    text->setEnabled(any);
    // The row goes into the group's own form, not m_form, which is why the form is a parameter.
    addRowWithUnits(status, label, text, unitsId);
  };
  addStatus("Maximum elevation:", IDC_MAXIMUM, IDC_MAXIMUM_UNITS, values.top);
  addStatus("Minimum elevation:", IDC_MINIMUM, IDC_MINIMUM_UNITS, values.bottom);
  m_form->addRow(statusGroup);
  finishLayout();
}

void CDlgPrism::DoDataExchange(CDataExchange& dx) {
  CDlgPrimitive::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_TOP, m_values.top, -1);
  dlgDDXDouble(dx, IDC_BOTTOM, m_values.bottom, -1);
}

bool spRunPrismDialog(PrismValues& values) { return spRunPrimitiveDialog<CDlgPrism>(values); }
