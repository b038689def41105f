#pragma once
// The page of a SEAM3D package sheet: one to three labelled value tables in group boxes, with the
// begin/end edit notices routed to the table they came from and "Edit..." buttons of a column to
// the page. A page writes its tables back in its OnOK only; a page never shown writes nothing.
#include <memory>
#include <string>
#include <vector>

#include "models/mt3d/ui/Seam3dValueTable.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/PropertyPageZELT.h"

class QBoxLayout;

class Seam3dTablePage : public CPropertyPageZELT, public GridNotifyHandler {
 public:
  Seam3dTablePage(int templateId, const std::string& title);

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  // The table of a spreadsheet id; null for an id the page has none of.
  Seam3dValueTable* Table(int id) const;

 protected:
  // A spreadsheet in a group box with the caption, added to the layout.
  Seam3dValueTable& AddTable(int id, const char* caption, QBoxLayout* layout);
  // The button of a row (from 1) of a table's button column was clicked.
  virtual void OnButton(int /*id*/, int /*row*/) {}
  // The radio buttons 15 "Calculated by model", 12 "No death" and 13 "Constant" of a death option.
  void AddDeathOptionRadios(QBoxLayout* layout);
  void SetDeathOption(int option);
  int DeathOption() const;

 private:
  struct Entry {
    int id;
    std::unique_ptr<Seam3dValueTable> table;
  };
  std::vector<Entry> m_tables;
};

// Death rates are typed only while "Constant" is chosen: the value cells of the table follow.
void mtiEnableDeathRateCells(Seam3dValueTable& table, bool constant);
// "Edit..." buttons in the value column of every row.
void mtiSetEditButtons(Seam3dValueTable& table, int column);
