#pragma once
// "Extrude/Offset Tin->Solid": the TINs' elevation range, and either a base elevation or an offset
// distance in one shared edit.
#include "app/solid/TinExtrusion.h"
#include "uikit/ui/DialogZELT.h"

class CEditZELTFloat;
class QLabel;

class CDlgExtrudeTin : public CDialogZELT {
 public:
  CDlgExtrudeTin(const ExtrudeTinValues& values, QWidget* parent);
  ExtrudeTinValues m_values;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  // The edit keeps the number of the mode left and shows the one of the mode chosen.
  void switchMode(bool offset);
  QLabel* m_valueLabel;
  CEditZELTFloat* m_valueEdit;
};

bool spRunExtrudeTinDialog(ExtrudeTinValues& values);
