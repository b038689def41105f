#pragma once
// The style picker buttons: each draws a sample of its values and opens its style dialog from the
// main part; on OK it takes the dialog's values, repaints and sends CPN_SELCHANGE.
#include <QString>
#include <optional>

#include "uikit/ui/ColorButton.h"
#include "wingui/draw/Fonts.h"

class CColorButtonLine : public CColorButton {
 public:
  using CColorButton::CColorButton;
  int m_nStyle = 0;  // 0 solid, 1 dotted
  int m_nWidth = 1;

 protected:
  void ChooseValue() override;
  void DrawSample(QPainter& painter, const QRect& rect) override;
};

class CColorButtonPoint : public CColorButton {
 public:
  using CColorButton::CColorButton;
  int m_nRadius = 2;

 protected:
  void ChooseValue() override;
  void DrawSample(QPainter& painter, const QRect& rect) override;
};

class CColorButtonPattern : public CColorButton {
 public:
  using CColorButton::CColorButton;
  int m_nPattern = 0;
  bool m_bOpaque = false;

 protected:
  void ChooseValue() override;
  void DrawSample(QPainter& painter, const QRect& rect) override;
};

class CColorButtonSymbol : public CColorButton {
 public:
  using CColorButton::CColorButton;
  int m_nSize = 1;
  int m_nSymbol = 0;

 protected:
  void ChooseValue() override;
  void DrawSample(QPainter& painter, const QRect& rect) override;
};

class CColorButtonText : public CColorButton {
 public:
  using CColorButton::CColorButton;
  bool m_bPlainFont = false;  // the plain font chooser only, without number format or fill
  int m_nPrecision = 2;
  bool m_bScientific = false;
  bool m_bAutoPrecision = true;
  int m_nFillMode = 1;  // 1 none, 2 background, 3 the fill colour
  uint32_t m_crFill = 0xFFFFFF;
  std::optional<drFont> m_font;  // none: the kit's default font
  QString m_strSample = "AaBbCc";

  // Shows the font behind a handle; a stock font leaves the kit's default.
  void SetFontHandle(FontHandle handle);
  // The handle of the button's font: the given one while its font is unchanged, else a new one.
  FontHandle FontHandleFor(FontHandle handle) const;

 protected:
  void ChooseValue() override;
  void DrawSample(QPainter& painter, const QRect& rect) override;
};
