#pragma once
// The "New Palette" dialog: a named fraction palette from one of the initial ramps (one colour,
// intensity, hue, "Elevation", "Ocean"), with a preview. The caller adds the palette to the list.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/Palettes.h"
#include "uikit/ui/ColourPickerNotices.h"
#include "uikit/ui/DialogZELT.h"

class CColorButton;
class CComboBoxZELT;
class CEditZELTInt;

class CDlgNewPalette : public CDialogZELT, public ColourPickerParent {
 public:
  explicit CDlgNewPalette(QWidget* parent = nullptr);

  // Runs the dialog from the initial colour (none keeps the dialog's own); the new palette on OK
  // with at least one colour, else null. Counts the palette as made with this dialog.
  std::unique_ptr<paletterec> GetNewPalette(const drColor* initialColor);
  // Takes the kind, count and colour from the controls and rebuilds the entries.
  void iResetColorArrays();

  void OnColourPickerNotice(ColourPickerNotice notice, uint32_t colour, int controlId) override;
  void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;

  int m_kind = 1;
  int m_count = 10;
  drColor m_color;
  std::string m_name;
  std::vector<double> m_values;
  std::vector<uint32_t> m_colors;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  void OnKindChanged();
  void OnCountChanged();
  void enableControls();
  void redrawPreview();

  CComboBoxZELT* m_kindList;
  CColorButton* m_colorButton;
  CEditZELTInt* m_countEdit;
};
