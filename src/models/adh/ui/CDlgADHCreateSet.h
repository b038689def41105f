#pragma once
// "Create Node/Face/Edge Set": names a new ADH set made from what the current 3D mesh tool has
// selected (nodes, boundary faces or node strings). "View Sets..." makes the set at once and opens
// View Sets over the dialog; the set is made only once, whatever follows.
#include "uikit/ui/DialogZELT.h"

class CEditZELT;

enum {
  IDD_ADH_CREATE_SET = 3183, IDC_ADH_CREATE_NAME_LABEL = 2005, IDC_ADH_CREATE_NAME = 4,
  IDC_ADH_CREATE_COUNT_LABEL = 13, IDC_ADH_CREATE_COUNT = 6, IDC_ADH_CREATE_VIEW_SETS = 7,
};

class CDlgADHCreateSet : public CDialogZELT {
 public:
  explicit CDlgADHCreateSet(QWidget* parent = nullptr);
  bool Created() const { return m_created; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnViewSets();

 private:
  void createOnce();

  CEditZELT* m_name;
  bool m_created = false;
};
