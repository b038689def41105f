#pragma once
// The "Color Options" dialog: the colour ramp's method (intensity of one colour, hues, or a
// palette), its colour and ends, the colour legend switch and text, and the palette list: new,
// delete, load, save, rename, select, and the entries of the selected palette edited on a scale.
// The method, colour, ends and legend switch change in place and count only when the caller keeps
// them after OK; palette edits act on the palette list at once.
#include <QRect>

#include "core/drawing/DispAtt.h"
#include "uikit/ui/ColourPickerNotices.h"
#include "uikit/ui/DialogZELT.h"
#include "wingui/draw/Colors.h"

class CColorButton;
class CColorButtonText;
class CComboBoxZELT;
class CEditZELTFloat;
class QListWidget;
class QListWidgetItem;
class QToolButton;
struct paletterec;

class CDlgColorOptions : public CDialogZELT, public ColourPickerParent {
 public:
  // The data range counts only when both ends are given and differ by 1e-6 or more.
  CDlgColorOptions(int& method, drColor& color, double& low, double& high, const double* dataLow,
                   const double* dataHigh, QWidget* parent, bool& displayLegend);

  void OnColourPickerNotice(ColourPickerNotice notice, uint32_t colour, int controlId) override;
  void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;
  void OnCanvasButtonDown(int controlId, int x, int y, mouseeventrec* event) override { CanvasButtonDown(controlId, x, y, event); }
  void CanvasButtonDown(int controlId, int x, int y, mouseeventrec* event);
  void OnCanvasButtonUp(int controlId, int x, int y, mouseeventrec* event) override;
  void OnCanvasDrag(int controlId, int x, int y, mouseeventrec* event) override;
  void OnCanvasKeyDown(int controlId, unsigned key, unsigned repeat, unsigned flags) override;

  // The method buttons, palette buttons and the rest, as the controls call them.
  void OnMethod(int method);
  void OnNewPalette();
  void OnDeletePalette();
  void OnLoadPalettes();
  void OnSavePalettes();
  void OnEditTable();
  void OnReverse();
  void OnDisplayValuesAs();
  void OnValueEdited();
  int SelectedEntry() const { return m_selected; }

  // The legend text attribute, copied in before the dialog opens and out after OK by the caller.
  EDispAttFontKVX m_legendText;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  bool hasDataRange() const;
  // The scale's ends: degrees 0 to 720 for hues, 1 for intensities.
  double rampSpan() const;
  // The ends of the selected palette's scale: its range for a values palette, else 0 and 1.
  void paletteScale(const paletterec& palette, double& low, double& high) const;
  void setRampForMethod();
  void showEnds();
  void applyControlStates();
  void redraw();
  void fillPaletteList();
  void makeCurrent(int index);
  void selectEntry(int entry);
  void showSelectedValue();
  void deleteCurrentPalette();
  void onPaletteRenamed(QListWidgetItem* item);
  void drawScale(QPainter& painter, int width, int height);
  void drawMarkers(QPainter& painter, int width, int height);
  void drawPreview(QPainter& painter, int width, int height);
  int entryAt(const paletterec& palette, int x) const;
  void addEntryAt(paletterec& palette, int x);
  void dragEntryTo(paletterec& palette, int x);

  int& m_method;
  drColor& m_color;
  double& m_low;
  double& m_high;
  double m_dataLow = 0.0, m_dataHigh = 0.0;
  bool m_hasRange = false;
  bool& m_displayLegend;

  int m_selected = -1;
  int m_dragged = 0;  // 0 none, 1 the low end, 2 the high end
  int m_pressX = -1;
  QRect m_lowMarker, m_highMarker;
  int m_scaleWidth = 1;
  bool m_filling = false;

  CColorButton* m_colorButton;
  CColorButtonText* m_textStyle;
  QListWidget* m_paletteList;
  CEditZELTFloat* m_valueEdit;
  CComboBoxZELT* m_valuesAs;
  QToolButton* m_addTool;
  QToolButton* m_selectTool;
};
