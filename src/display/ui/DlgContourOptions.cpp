#include "display/ui/DlgContourOptions.h"

CDlgContourOptions::CDlgContourOptions(int module, int onFlag, QWidget* parent)
    : CPropertySheetZELT("Contour Options", 0, parent), m_general(module, onFlag, this) {
  AddPage(&m_general);
}
