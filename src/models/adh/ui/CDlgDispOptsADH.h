#pragma once
// "ADH": the page of the display options for the ADH symbols on the 3D mesh, one row per condition
// type, the tail-water line, the border and ghost nodes and the node, face and edge sets. It edits a
// copy of the simulation's record; on OK every ADH symbol list is marked for rebuilding.
#include "geom/grid/ui/ModelSymbolsPage.h"
#include "models/adh/AdhDisplayOptions.h"

class CDlgDispOptsADH : public CDlgModelSymbolsPage {
 public:
  // The check box of attribute index i is kFirstCheck + i, its style button kFirstStyle + i.
  enum { IDD_DISPOPTS_ADH = 4420, kFirstCheck = 4421, kFirstStyle = 4461 };

  explicit CDlgDispOptsADH(QWidget* parent = nullptr);
  // toPage: the page's copy takes the record; else the record takes the copy.
  void Exchange(bool toPage, adhdispoptsrec& record);
  void OnOK() override;

  adhdispoptsrec m_options;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};

// The page among the 3D mesh's display options while an ADH simulation exists; page code 14 opens
// the dialog on it.
void adInstallDisplayOptionsPage();
inline constexpr int kAdhDisplayPageCode = 14;
