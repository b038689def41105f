#include "app/grid/ui/CDlgCellPropertiesMODFLOW.h"

namespace {

constexpr int IDD_CELL_PROPERTIES_MODFLOW = 473;

}  // namespace

CDlgCellPropertiesMODFLOW::CDlgCellPropertiesMODFLOW(const std::vector<gridcellrec*>& cells, QWidget* parent)
    : CPropertyPageZELT(IDD_CELL_PROPERTIES_MODFLOW, parent), m_cells(cells) {
  SetPageTitle("MODFLOW");
}
