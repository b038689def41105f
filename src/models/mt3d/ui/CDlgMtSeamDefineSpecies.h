#pragma once
// "Define Species" for SEAM3D: the species defined by groups (how many tracers, substrates,
// nutrients, daughters and recalcitrant compounds), the microbial processes and the products to
// track, with the names of the numbered species editable in a list. "Finish" rebuilds the species
// list and the definition; "< Back" returns to the packages dialog without changes.
#include <vector>

#include "models/mt3d/Seam3dSpeciesGroups.h"
#include "models/mt3d/TransportSimulation.h"
#include "uikit/ui/DialogZELT.h"

class CEditZELTInt;
class CListCtrlZELT;
class CSpinButtonCtrlZELT;
class CToggleBoxZELT;
class QLabel;

class CDlgMtSeamDefineSpecies : public CDialogZELT {
 public:
  CDlgMtSeamDefineSpecies(const EMtSeam3DDefineSpecies& definition, const bool (&packages)[mtpkg::count],
                          const std::vector<EMtSpecies>& species, QWidget* parent = nullptr);

  // The working copies; after Finish the caller takes them.
  EMtSeam3DDefineSpecies definition;
  std::vector<EMtSpecies> species;

  CListCtrlZELT* Names() const { return m_names; }
  // The end of a label edit of the names list's row.
  void OnLabelEdited(int row);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void onCountChanged(int group);
  void onCometabolizeClicked();
  // The flags of the check boxes into the working definition.
  void readFlags();
  void rebuildNames();
  void updateEnabled();
  void onSelectionChanged();
  // Shows the count in the group's edit and spin.
  void showCount(int group);

  bool m_packages[mtpkg::count];
  MtSeam3DSpeciesGroups m_groups;
  std::vector<MtSeam3DName> m_shown;
  // The ranges of the counts; the daughters follow the substrates.
  int m_lowest[mtgroup::count] = {0, 0, 0, 0, 0};
  int m_highest[mtgroup::count] = {5, 8, 5, 0, 3};
  bool m_ready = false;
  bool m_filling = false;
  CEditZELTInt* m_counts[mtgroup::count];
  CSpinButtonCtrlZELT* m_spins[mtgroup::count];
  CListCtrlZELT* m_names;
  QLabel* m_ch4;
};
