#pragma once
// The "MODFLOW" page of "3D Grid Cell Properties", shown while a MODFLOW simulation exists. It holds
// the selected cells it edits; the rows of their flow properties come with the MODFLOW model data.
#include <vector>

#include "uikit/ui/PropertyPageZELT.h"

struct gridcellrec;

class CDlgCellPropertiesMODFLOW : public CPropertyPageZELT {
 public:
  explicit CDlgCellPropertiesMODFLOW(const std::vector<gridcellrec*>& cells, QWidget* parent = nullptr);
  const std::vector<gridcellrec*>& Cells() const { return m_cells; }

 private:
  std::vector<gridcellrec*> m_cells;
};
