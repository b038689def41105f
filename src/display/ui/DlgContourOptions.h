#pragma once
// The "Contour Options" property sheet of one contoured module kind. Its "General" page edits the
// kind's contour options; the grid display adds its "Grid Layers" page when it has one.
#include <functional>
#include <memory>

#include "display/ui/DlgGeneralContours.h"
#include "uikit/ui/PropertySheetZELT.h"

class CDlgContourOptions : public CPropertySheetZELT {
 public:
  // module: 0 TIN, 3 2D mesh, 4 2D grid, 6 3D mesh, 7 3D grid, 9 map, 11 1D mesh; onFlag: the
  // calling display options' contour check box, -1 from the Data menu.
  CDlgContourOptions(int module, int onFlag, QWidget* parent = nullptr);

  CDlgGeneralContours& General() { return m_general; }

 private:
  CDlgGeneralContours m_general;
  std::unique_ptr<CPropertyPageZELT> m_modulePage;
};

// A module kind's own page after "General", made with each sheet of that kind.
void cnSetModuleContourPage(int module, std::function<std::unique_ptr<CPropertyPageZELT>()> make);
