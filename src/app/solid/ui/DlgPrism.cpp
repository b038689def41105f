#include "app/solid/ui/DlgPrism.h"

#include <QLabel>

#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"
#include "base/text/FormatReal.h"

namespace {

enum { IDC_EDIT_MATERIALS = 3, IDC_BOTTOM = 15, IDC_MINIMUM = 27, IDC_MAXIMUM = 28, IDC_MATERIALS = 31, IDC_TOP = 1042 };

}  // namespace

CDlgPrism::CDlgPrism(const PrismValues& values, QWidget* parent)
    : CDlgPrimitive(495, "Create Prism", "Prism", IDC_MATERIALS, IDC_EDIT_MATERIALS, parent), m_values(values) {
  m_name = values.name;
  addReal("Prism top elevation:", IDC_TOP);
  addReal("Prism bottom elevation:", IDC_BOTTOM);
  const bool any = values.solidCount > 0;
  auto status = [this, any](const char* label, int id, double value) {
    auto* text = new QLabel(any ? QString::fromStdString(ouFormatReal(value, -1, 15, 0)) : QString("0.0"), this);
    setKitControlId(text, id);
    text->setEnabled(any);
    m_form->addRow(label, text);
  };
  status("Maximum elevation of current solids:", IDC_MAXIMUM, values.top);
  status("Minimum elevation of current solids:", IDC_MINIMUM, values.bottom);
  finishLayout();
}

void CDlgPrism::DoDataExchange(CDataExchange& dx) {
  CDlgPrimitive::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_TOP, m_values.top, -1);
  dlgDDXDouble(dx, IDC_BOTTOM, m_values.bottom, -1);
}

bool spRunPrismDialog(PrismValues& values) { return spRunPrimitiveDialog<CDlgPrism>(values); }
