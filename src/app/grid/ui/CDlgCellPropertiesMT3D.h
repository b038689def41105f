#pragma once
// The "MT3D" page of "3D Grid Cell Properties", shown while a transport simulation exists. It holds
// the selected cells it edits; the rows of their transport properties come with the transport model.
#include <vector>

#include "uikit/ui/PropertyPageZELT.h"

struct gridcellrec;

class CDlgCellPropertiesMT3D : public CPropertyPageZELT {
 public:
  explicit CDlgCellPropertiesMT3D(const std::vector<gridcellrec*>& cells, QWidget* parent = nullptr);
  const std::vector<gridcellrec*>& Cells() const { return m_cells; }

 private:
  std::vector<gridcellrec*> m_cells;
};
