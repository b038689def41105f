#pragma once
// "Import Sample Data": the name and location of a sounding whose file names none, and the unit of
// its depths (locked when the file's layout fixes it).
#include "geom/borehole/SampleImport.h"
#include "uikit/ui/DialogZELT.h"

class CDlgImportSampleData : public CDialogZELT {
 public:
  CDlgImportSampleData(SampleImportLocation& location, bool depthUnitLocked, QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  SampleImportLocation& m_location;
  bool m_depthUnitLocked;
};

// Runs the dialog modally on the location; true on OK, when the values are copied back.
bool bhShowImportSampleDataDialog(SampleImportLocation& location, bool depthUnitLocked);
