#include "app/grid/ui/CDlgCellPropertiesMT3D.h"

namespace {

constexpr int IDD_CELL_PROPERTIES_MT3D = 4506;

}  // namespace

CDlgCellPropertiesMT3D::CDlgCellPropertiesMT3D(const std::vector<gridcellrec*>& cells, QWidget* parent)
    : CPropertyPageZELT(IDD_CELL_PROPERTIES_MT3D, parent), m_cells(cells) {
  SetPageTitle("MT3D");
}
