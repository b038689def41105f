/*
 * Declares a dialog that takes its start values through the constructor and leaves the result in
 * its public members.
 */
#pragma once
// Symbol dialog: one of the layer font's symbols, its size 1..10 and colour, with a preview.
#include <cstdint>

#include "uikit/ui/ColourPickerNotices.h"
#include "uikit/ui/DialogZELT.h"

class QListWidget;
class CCanvasWindowZELT;
class CColorButton;
class CEditZELTInt;
class CSpinButtonCtrlZELT;

class CDlgChooseSymbol : public CDialogZELT, public ColourPickerParent {
 public:
  CDlgChooseSymbol(int size, int symbol, uint32_t colour, QWidget* parent = nullptr);

  void OnColourPickerNotice(ColourPickerNotice notice, uint32_t colour, int controlId) override;
  void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;

  int m_nSize;
  // Zero-based row in the symbol list. It follows the selection while the dialog is open, unlike
  // the size and colour, which change on OK.
  int m_nSymbol;
  uint32_t m_crColour;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CEditZELTInt* m_size;
  CSpinButtonCtrlZELT* m_spin;
  CColorButton* m_colour;
  QListWidget* m_symbols;
  CCanvasWindowZELT* m_preview;
};
