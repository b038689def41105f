#pragma once
// "Map -> Model": which coverages a transfer of a conceptual model to a model takes part.
#include "uikit/ui/DialogZELT.h"

class CDlgMapToModel : public CDialogZELT {
 public:
  explicit CDlgMapToModel(QWidget* parent = nullptr);

  // 0 "Active coverage only", 1 "All applicable coverages", 2 "All visible coverages".
  int m_scope = 0;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
};

// Opens on the incoming scope; OK writes the choice back, marks the project modified and gives true.
// Cancel leaves the scope as it was and gives false.
bool feDoMapToModelDialog(int& scope);
