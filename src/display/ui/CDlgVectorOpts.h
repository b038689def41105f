#pragma once
// The "Vector Options" dialog: arrow length and shape, length and colour by magnitude, and every
// nth vector, edited on a copy of the options that the caller takes back on OK.
#include "display/VectorOptions.h"
#include "uikit/ui/DialogZELT.h"

class CEditZELTFloat;
class CEditZELTInt;
class CToggleBoxZELT;
class QLabel;

class CDlgVectorOpts : public CDialogZELT {
 public:
  explicit CDlgVectorOpts(const vectoroptionsrec& options, QWidget* parent = nullptr);

  vectoroptionsrec m_options;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void UpdateEnabling();
  void UpdateSuffix();

  CToggleBoxZELT* m_autoLength;
  CToggleBoxZELT* m_timeStepRange;
  CToggleBoxZELT* m_varyLength;
  CToggleBoxZELT* m_autoRatio;
  CToggleBoxZELT* m_varyColor;
  CToggleBoxZELT* m_everyNth;
  CToggleBoxZELT* m_specifiedRange;
  CEditZELTFloat* m_length;
  CEditZELTFloat* m_headWidth;
  CEditZELTFloat* m_headLength;
  CEditZELTFloat* m_stemWidth;
  CEditZELTFloat* m_ratio;
  CEditZELTFloat* m_rangeMin;
  CEditZELTFloat* m_rangeMax;
  CEditZELTInt* m_nth;
  QLabel* m_suffix;
};
