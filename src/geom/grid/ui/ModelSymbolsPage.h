#pragma once
// What the MODFLOW, MT3D, UTCHEM and SEEP2D pages of the display options share: rows of a check box with its
// symbol button, and "Check All" and "Check None" for every check box of the page.
#include <vector>

#include "geom/mesh/display/ui/MeshDispOptsPage.h"

class CDlgModelSymbolsPage : public CDlgDispOptsMeshPage {
 public:
  enum { IDC_CHECK_ALL = 2316, IDC_CHECK_NONE = 2417 };

 protected:
  // moduleKind: the module whose contour options the page's base opens (the 3D grid's by default).
  CDlgModelSymbolsPage(int templateId, const char* caption, QWidget* parent, int moduleKind = 7);
  // The two buttons below the rows added so far; they set the listed check boxes, or every one.
  void AddCheckButtons(std::vector<int> checkIds = {});
  void UpdateEnabled() override {}

 private:
  void checkAll(bool on);

  std::vector<int> m_checkIds;
};
