#pragma once
// "RT3D Chemical Reaction Package": sorption and its constants for the mobile species, the reaction
// solver with each species' tolerances, and the values of the reaction model's parameters, given
// layer by layer or cell by cell. Works on copies that OK writes back.
#include <string>
#include <vector>

#include "map/conmod/ConceptModelRecords.h"
#include "models/mt3d/TransportPackages.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgRt3dChemReaction : public CDialogZELT, public GridNotifyHandler {
 public:
  explicit CDlgRt3dChemReaction(QWidget* parent = nullptr);

  // The working copies; after OK they hold the result.
  rt3dchemicalrec work;
  bool variableParameters = false;
  std::vector<EMtSpecies> species;
  std::vector<EMtReactionParameter> parameters;
  int layer = 1;  // the layer shown, from 1

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnReset();
  void OnDefineParameters();
  void OnVaryAll();
  // The layer typed, held to 1..layers, becomes the one shown.
  void ShowLayer(int typed);
  CSpreadSheetZELT* SpeciesGrid() const { return m_species; }
  CSpreadSheetZELT* ParameterGrid() const { return m_parameters; }

 protected:
  bool OnInitDialog() override;

 private:
  void LoadData();
  void FillParameterGrid();
  void UpdateControls();
  void updateParameterGrid(int model);
  void showLayerValues();
  int layerCount() const { return static_cast<int>(work.bulkDensity.size()); }
  int mobileCount() const;
  void endSpeciesEdit(int row, int column);
  void endParameterEdit(int row);

  CSpreadSheetZELT* m_species;
  CSpreadSheetZELT* m_parameters;
  std::string m_editedText;
  bool m_initialised = false;
};

// The Chemical Reaction command of RT3D: the dialog, and on OK the record, the species tolerances,
// the reaction parameters and their spatial variation written back.
void mtRt3dChemicalReactionDialog();
