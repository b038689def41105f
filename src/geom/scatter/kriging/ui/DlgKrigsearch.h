#pragma once
// "Search Options": the neighbourhood counts, the input cutoffs and the search type.
#include "geom/scatter/kriging/KrigingOptions.h"
#include "uikit/ui/DialogZELT.h"

class CDlgKrigsearch : public CDialogZELT {
 public:
  explicit CDlgKrigsearch(QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void enableOctantLimit();
  krigingrec m_options;
};

void krRunSearchDialog(QWidget* parent);
