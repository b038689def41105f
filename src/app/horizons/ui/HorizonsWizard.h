#pragma once
// The horizons wizards: three pages that edit a copy of the conversion's options (which inputs carry
// the horizons, where the top and bottom come from, how to interpolate and build). The sheet shows
// Back, Next and Finish side by side; Finish ends it from any page.
#include "app/horizons/HorizonsOptions.h"
#include "uikit/ui/PropertySheetZELT.h"

class CDlgHorizonsInputs;
class CDlgHorizonsTopBot;
class CPropertyPageZELT;

// A wizard sheet whose Next and Finish stand side by side; Back is enabled past the first page.
class CPropertyPage_Next_Finish : public CPropertySheetZELT {
 public:
  CPropertyPage_Next_Finish(const QString& caption, QWidget* parent);
  // The buttons a page asks for (WizardButtons bits); Next and Finish always show.
  void RefreshButtons(unsigned buttons);
};

class CDlgHorizonsWiz : public CPropertyPage_Next_Finish {
 public:
  CDlgHorizonsWiz(const EHorizonsOptions& options, QWidget* parent = nullptr);
  int DoModal() override;
  // The index of the second and third pages.
  static constexpr int kTopBottomPage = 1, kBuildPage = 2;

  EHorizonsOptions m_options;
  CDlgHorizonsInputs* m_inputs;

  // Finish, after the active page has saved its data: refused while top and bottom name one TIN.
  bool FinishAllowed();

 private:
  void ValidateOptions();
};

// Horizons -> Solids: inputs, top and bottom with the primary TIN, interpolation and solids.
class CDlgHorizonsToSolidWiz : public CDlgHorizonsWiz {
 public:
  explicit CDlgHorizonsToSolidWiz(const EHorizonsOptions& options, QWidget* parent = nullptr);
};

// Horizons -> 3D Mesh: inputs, top and bottom with the primary mesh, interpolation and meshing.
class CDlgHorizonsToMeshWiz : public CDlgHorizonsWiz {
 public:
  explicit CDlgHorizonsToMeshWiz(const EHorizonsOptions& options, QWidget* parent = nullptr);
};

// Horizons -> HUF: inputs, top and bottom with the HUF settings, interpolation.
class CDlgHorizonsToHUFWiz : public CDlgHorizonsWiz {
 public:
  explicit CDlgHorizonsToHUFWiz(const EHorizonsOptions& options, QWidget* parent = nullptr);
};

// Runs the solids (mesh, HUF) wizard on the options; true, with the options changed, on Finish.
bool bhRunSolidsWizard(EHorizonsOptions& options);
bool bhRunMeshWizard(EHorizonsOptions& options);
bool bhRunHufWizard(EHorizonsOptions& options);

// The name made unique among the folders of the Solids root (" (2)", " (3)" ... appended).
void bhMakeUniqueSolidsFolderName(std::string& name);

// Item paths below a module root, as the options keep them.
std::string bhItemPath(int moduleKind, const class ETreeItem* item);
// The path of the tree control's selected item when it is of the kind; empty otherwise.
std::string bhSelectedItemPath(int moduleKind, class CETreeItemCtrl* tree, int kind);
