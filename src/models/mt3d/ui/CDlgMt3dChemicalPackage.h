#pragma once
// "MT3DMS Chemical Reaction Package": sorption, kinetic reaction and dual-domain settings, given
// layer by layer (one layer shown at a time) or cell by cell (through the array editor). Works on a
// copy of the record; Reset brings back the values the dialog opened with.
#include <memory>
#include <string>
#include <vector>

#include "map/conmod/ConceptModelRecords.h"
#include "models/mt3d/TransportPackages.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;
class QLabel;

class CDlgMt3dChemicalPackage : public CDialogZELT, public GridNotifyHandler {
 public:
  // Creates the record in the slot when it is empty.
  CDlgMt3dChemicalPackage(std::unique_ptr<chemicalrec>& record, const std::vector<EMtSpecies>& species, int flavour,
                          QWidget* parent = nullptr);

  // The working copy; after OK it holds the result.
  chemicalrec work;
  int layer = 1;  // the layer shown, from 1

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnOK() override;
  void OnReset();
  // The layer typed, held to 1..layers, becomes the one shown.
  void ShowLayer(int typed);
  CSpreadSheetZELT* Grid() const { return m_grid; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void FillGrid();
  void UpdateControls();
  // The edits and value rows into the shown layer's entries.
  void storeLayer();
  void showLayerValues();
  int layerCount() const { return static_cast<int>(work.bulkDensity.size()); }
  void editArray(int kind, int species);
  void onSorptionChosen(int index);

  std::vector<EMtSpecies> m_species;
  int m_flavour;
  chemicalrec m_opening;
  CSpreadSheetZELT* m_grid;
  // The labels grey with the controls they name.
  QLabel* m_layerLabel;
  QLabel* m_densityLabel;
  QLabel* m_porosityLabel;
  bool m_initialised = false;
};

// The Chemical Reaction command of MT3DMS and SEAM3D: the dialog on the simulation's record, its
// result written back on OK.
void mtChemicalReactionDialog();
