#pragma once
// "Feature Objects to Geodatabase Mapping": for one coverage and feature kind, a grid with one column
// per exportable attribute whose second row chooses the attribute itself or "Not mapped". The wizard's
// window (template 140) with only Finish left; Finish leaves the choices in Result().
#include <string>
#include <vector>

#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;
class QLabel;
class QPushButton;
class coveragerec;

class CDlgGeodatabaseMapping : public CDialogZELT {
 public:
  CDlgGeodatabaseMapping(const coveragerec* coverage, int kind, std::vector<std::string> names, QWidget* parent);

  void OnOK() override;
  void FillGrid();

  const std::vector<std::string>& Result() const { return m_result; }
  CSpreadSheetZELT* Grid() const { return m_grid; }
  QString Title() const;
  QString Subtitle() const;

 protected:
  bool OnInitDialog() override;

 private:
  int m_kind;
  const coveragerec* m_coverage;
  std::vector<std::string> m_names;
  std::vector<std::string> m_result;
  QLabel* m_title;
  QLabel* m_subtitle;
  CSpreadSheetZELT* m_grid;
  std::vector<QPushButton*> m_hidden;  // Cancel, "< Back" and "Next >"
};
