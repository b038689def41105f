#pragma once
// "Find Feature Object": a point, node, arc, polygon or arc group of a coverage by its id; OK
// selects the object found (an id that matches nothing changes nothing).
#include <array>
#include <map>
#include <vector>

#include "uikit/ui/DialogZELT.h"

class CRadioButtonZELT;
class coveragerec;

class CDlgFindFeatureObject : public CDialogZELT {
 public:
  explicit CDlgFindFeatureObject(const coveragerec* coverage, QWidget* parent = nullptr);

  int kind = 0;  // kFindPoint .. kFindArcGroup
  int id = 0;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  // The id edit's range becomes that of the chosen kind.
  void KindChanged();

  const coveragerec* coverage_;
  std::map<int, std::vector<int>> idsByKind_;
  std::array<CRadioButtonZELT*, 5> kindButtons_{};
};

// Runs the dialog on the active coverage; true after OK.
bool seFindFeatureObject();
