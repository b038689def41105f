#pragma once
// The list in which the user picks one entry or, with check boxes, ticks several. The record is the
// caller's: the dialog fills the list from it and writes the choice back only on OK.
#include "uikit/ui/DialogZELT.h"

struct SelectFromListRecord;
class QListWidget;

class CDlgSelectFromList : public CDialogZELT {
 public:
  explicit CDlgSelectFromList(SelectFromListRecord& record, QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  SelectFromListRecord& m_record;
  QListWidget* m_list;
};

// Runs the dialog; on OK marks the project modified (bit 1) and answers true. Cancel leaves the
// record and answers false.
bool gnSelectFromList(SelectFromListRecord& record);
