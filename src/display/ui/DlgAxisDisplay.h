#pragma once
// The "Axes Display" dialog: edits one plot axis (its line, label, ticks and numbers) on a copy;
// OK leaves the edited axis in m_axis for the caller to store.
#include "display/PlotAxes.h"
#include "uikit/ui/ColourPickerNotices.h"
#include "uikit/ui/DialogZELT.h"

class CColorButton;
class CColorButtonLineWOStyle;

class CDlgAxisDisplay : public CDialogZELT, public ColourPickerParent {
 public:
  explicit CDlgAxisDisplay(const plotaxisrec& axis, QWidget* parent = nullptr);

  void OnColourPickerNotice(ColourPickerNotice notice, uint32_t colour, int controlId) override {}
  // Enables each part's controls by "Display axis", the part's check box and the size boxes.
  void EnableControls();

  plotaxisrec m_axis;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  CColorButtonLineWOStyle* m_lineButton;
  CColorButtonLineWOStyle* m_ticksButton;
  CColorButton* m_labelButton;
  CColorButton* m_numbersButton;
};
