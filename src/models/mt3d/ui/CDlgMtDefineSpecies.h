#pragma once
// "Define Species" for MT3DMS and RT3D: one row per species of a working copy of the list, its
// Mobile check and its name, with New and Delete. The mobile species stay first; the Mobile column
// is editable only for an RT3D reaction model that has immobile species. Import... takes the species
// of a super file once the transport files install their reader.
#include <string>
#include <vector>

#include "map/conmod/ConceptModelRecords.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;
class QPushButton;

class CDlgMtDefineSpecies : public CDialogZELT, public GridNotifyHandler {
 public:
  CDlgMtDefineSpecies(const std::vector<EMtSpecies>& species, int flavour, int reactionModel,
                      QWidget* parent = nullptr);

  // The working copy; after OK the caller takes it.
  std::vector<EMtSpecies> species;

  CSpreadSheetZELT* Grid() const { return m_grid; }
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnNew();
  void OnDelete();
  void OnImport();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void buildGrid();
  // Enabling, the Mobile column's editing, the mobile-first order and the rows filled again.
  void refresh();
  void endNameEdit(int row);

  int m_flavour, m_reactionModel;
  std::string m_editedText;
  CSpreadSheetZELT* m_grid;
  QPushButton* m_new;
  QPushButton* m_delete;
  QPushButton* m_import;
};
