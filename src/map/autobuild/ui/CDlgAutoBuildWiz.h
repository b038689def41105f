/*
 * Declares pages that all refer to one EAutoBuildState owned by the caller, so a choice made on
 * one page is visible to the next without any transfer between them. That state must outlive the
 * sheet.
 */
#pragma once
// The "Auto-Build Wizard": the boreholes, the boundary coverage with the new arcs' vertex spacing, and
// the horizons to build coverages for. The sheet holds the run's working state; each page edits it.
#include "map/autobuild/AutoBuildState.h"
#include "uikit/ui/PropertyPageZELT.h"
#include "uikit/ui/PropertySheetZELT.h"

class CETreeItemCtrl;
class CEditZELTFloat;
class CRadioButtonZELT;
class CToggleBoxZELT;
class ETreeItem;
class QListWidget;

class CDlgAutoBuildWiz;

class CDlgAutoBuildBHFolder : public CPropertyPageZELT {
 public:
  explicit CDlgAutoBuildBHFolder(EAutoBuildState& state);
  bool OnSetActive() override;

 private:
  bool OnInitDialog() override;
  void Choose(ETreeItem* item);
  void UpdateControls();

  EAutoBuildState& m_state;
  // The controls are Qt children of the page, which deletes them; these pointers only give access.
  CRadioButtonZELT* m_all;
  CRadioButtonZELT* m_folder;
  CETreeItemCtrl* m_tree;
};

class CDlgAutoBuildBoundCov : public CPropertyPageZELT {
 public:
  explicit CDlgAutoBuildBoundCov(EAutoBuildState& state);
  bool OnSetActive() override;
  int OnWizardNext() override;
  int OnWizardBack() override;

 private:
  bool OnInitDialog() override;
  // May settle on the first child of the clicked item when the item itself is refused.
  void Choose(ETreeItem* item);

  EAutoBuildState& m_state;
  CETreeItemCtrl* m_tree;
  CEditZELTFloat* m_spacing;
};

class CDlgAutoBuildHorizons : public CPropertyPageZELT {
 public:
  explicit CDlgAutoBuildHorizons(EAutoBuildState& state);
  bool OnSetActive() override;
  int OnWizardBack() override;
  bool OnWizardFinish() override;

 private:
  // Rebuilds the list from the state, so ticks not yet saved by StoreTicks are lost.
  void FillList();
  void StoreTicks();

  EAutoBuildState& m_state;
  CToggleBoxZELT* m_useCrossSections;
  CRadioButtonZELT* m_each;
  CRadioButtonZELT* m_selected;
  QListWidget* m_list;
};

class CDlgAutoBuildWiz : public CPropertySheetZELT {
 public:
  explicit CDlgAutoBuildWiz(EAutoBuildState& state, QWidget* parent = nullptr);

  // Borrowed: a local variable of the function that runs the sheet modally.
  EAutoBuildState& m_state;
};
