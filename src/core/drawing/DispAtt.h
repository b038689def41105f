#pragma once
// Display attributes: one small value object per drawable entity kind, saying whether the kind is
// shown and how. Held by value in the display options; the dirty flag tells the display-list
// builders to rebuild. Equality compares red, green, blue, kind, on flag and the class's own
// values; the dirty flag and the fourth colour byte never take part.
#include <cstdint>
#include <string>

#include "wingui/draw/Colors.h"
#include "wingui/draw/Fonts.h"

enum EDispAttKind { kAttPlain = 0, kAttPoint = 1, kAttLine = 2, kAttFont = 3, kAttSymbol = 4, kAttFill = 5, kAttRiver = 7 };

class EDispAtt {
 public:
  EDispAtt() = default;
  virtual ~EDispAtt() = default;
  EDispAtt(const EDispAtt&) = default;
  EDispAtt& operator=(const EDispAtt&) = default;

  // Mode 1 saves, 0 loads under keys made from the prefix; any other mode does nothing.
  virtual void Exchange(const std::string& section, const std::string& prefix, int mode);
  // Colour as red in the low byte, then green, blue, fourth byte.
  virtual void SetOnAndColor(unsigned char on, uint32_t color);
  virtual void SetDirty(unsigned char dirty);
  // Sets the dirty flag first while the rebuild-all switch is on.
  virtual unsigned char IsDirty();
  virtual void SetColorRef(uint32_t colorRef);
  virtual void SetColor(const drColor& color);
  virtual drColor GetColor() const;
  virtual uint32_t GetColorRef() const;
  virtual void SetOn(unsigned char on);
  virtual unsigned char IsOn() const;
  virtual int GetKind() const;
  // The legend entry's swatch left of (x, y) in window pixels, and its text at (x, y).
  virtual void DrawLegendSample(int x, int y, const std::string& text);
  virtual void SetAll(unsigned char on, uint32_t color);

  bool operator==(const EDispAtt& other) const;
  bool operator!=(const EDispAtt& other) const { return !(*this == other); }

 protected:
  explicit EDispAtt(int kind) : kind_(kind) {}
  // Frame, swatch and text of the legend entry; the swatch box in pixels.
  struct SwatchBox {
    int left, top, width, height;
  };
  static SwatchBox legendSwatch(int x, int y);
  void drawFramedText(const SwatchBox& box, int x, int y, const std::string& text);

  int kind_ = kAttPlain;
  unsigned char on_ = 1;
  drColor color_;
  unsigned char dirty_ = 1;
};

class EDispAttPoint : public EDispAtt {
 public:
  EDispAttPoint() : EDispAtt(kAttPoint) {}
  void Exchange(const std::string& section, const std::string& prefix, int mode) override;
  void SetAll(unsigned char on, uint32_t color, int radius);
  using EDispAtt::SetAll;
  int radius = 0;  // pixels
  bool operator==(const EDispAttPoint& other) const { return EDispAtt::operator==(other) && radius == other.radius; }
  bool operator!=(const EDispAttPoint& other) const { return !(*this == other); }
};

class EDispAttLine : public EDispAtt {
 public:
  EDispAttLine() : EDispAtt(kAttLine) {}
  void Exchange(const std::string& section, const std::string& prefix, int mode) override;
  void DrawLegendSample(int x, int y, const std::string& text) override;
  virtual void SetAll(unsigned char on, uint32_t color, int width, int style);
  using EDispAtt::SetAll;
  int width = 1;  // pixels
  int style = 0;  // pattern code, 0 solid
  bool operator==(const EDispAttLine& other) const {
    return EDispAtt::operator==(other) && width == other.width && style == other.style;
  }
  bool operator!=(const EDispAttLine& other) const { return !(*this == other); }
};

class EDispAttSymbol : public EDispAtt {
 public:
  EDispAttSymbol() : EDispAtt(kAttSymbol) {}
  void Exchange(const std::string& section, const std::string& prefix, int mode) override;
  void DrawLegendSample(int x, int y, const std::string& text) override;
  virtual void SetAll(unsigned char on, uint32_t color, int size, int id);
  using EDispAtt::SetAll;
  int size = 0;  // 1..10 as drawn
  int id = 0;    // glyph of the symbol font
  bool operator==(const EDispAttSymbol& other) const {
    return EDispAtt::operator==(other) && size == other.size && id == other.id;
  }
  bool operator!=(const EDispAttSymbol& other) const { return !(*this == other); }

 protected:
  explicit EDispAttSymbol(int kind) : EDispAtt(kind) {}
};

class EDispAttFill : public EDispAtt {
 public:
  EDispAttFill() : EDispAtt(kAttFill) {}
  void Exchange(const std::string& section, const std::string& prefix, int mode) override;
  void SetAll(unsigned char on, uint32_t color, int pattern);
  using EDispAtt::SetAll;
  int pattern = 0;
  bool operator==(const EDispAttFill& other) const { return EDispAtt::operator==(other) && pattern == other.pattern; }
  bool operator!=(const EDispAttFill& other) const { return !(*this == other); }
};

// Fill modes of a text: 2 on a box of the background colour, 3 on a box of the fill colour.
class EDispAttFont : public EDispAtt {
 public:
  // The fill colour starts as the graphics window's background colour.
  EDispAttFont();
  void Exchange(const std::string& section, const std::string& prefix, int mode) override;
  void SetAll(unsigned char on, uint32_t color, FontHandle font);
  using EDispAtt::SetAll;
  FontHandle font = 0;
  drColor fillColor;
  int fillMode = 0;
  bool operator==(const EDispAttFont& other) const;
  bool operator!=(const EDispAttFont& other) const { return !(*this == other); }
};

class EDispAttFontKVX : public EDispAttFont {
 public:
  void Exchange(const std::string& section, const std::string& prefix, int mode) override;
  // A null fill colour takes the background colour at that moment.
  void SetAllFormat(unsigned char on, uint32_t color, FontHandle font, int autoformat, int scientific, int precision,
                    int fillMode, const drColor* fill);
  int autoformat = 0;
  int scientific = 0;
  int precision = 0;
  bool operator==(const EDispAttFontKVX& other) const {
    return EDispAttFont::operator==(other) && autoformat == other.autoformat && scientific == other.scientific &&
           precision == other.precision;
  }
  bool operator!=(const EDispAttFontKVX& other) const { return !(*this == other); }
};

// A symbol joined to a line: two complete attributes. Dirty, colour and on flag set through either
// part act on the symbol part; exchange and set-all act on the whole; the rest on the part called.
class EDispAttRiver : public EDispAttSymbol, public EDispAttLine {
 public:
  EDispAttRiver() : EDispAttSymbol(kAttRiver) {}
  void Exchange(const std::string& section, const std::string& prefix, int mode) override;
  void SetDirty(unsigned char dirty) override { EDispAttSymbol::SetDirty(dirty); }
  void SetColor(const drColor& color) override { EDispAttSymbol::SetColor(color); }
  void SetOn(unsigned char on) override { EDispAttSymbol::SetOn(on); }
  void DrawLegendSample(int x, int y, const std::string& text) override {
    EDispAttSymbol::DrawLegendSample(x, y, text);
  }
  // Through either part: the river's own on flag and colour, and its ext values.
  void SetAll(unsigned char on, uint32_t color, int extSize, int extId) override;
  drColor GetSymbolColor() const { return EDispAttSymbol::GetColor(); }
  unsigned char IsSymbolOn() const { return EDispAttSymbol::IsOn(); }
  int GetSymbolKind() const { return EDispAttSymbol::GetKind(); }
  EDispAttSymbol& symbol() { return *this; }
  EDispAttLine& line() { return *this; }

  unsigned char riverOn = 0;
  drColor riverColor;
  int extSize = 0;
  int extId = 0;
  bool operator==(const EDispAttRiver& other) const;
  bool operator!=(const EDispAttRiver& other) const { return !(*this == other); }
};

// The standard colour of legend frames and texts: 0 when the background is nearest to standard
// colour 1, else 1.
int dpGetLegendContrastColor();
void dpSetRebuildAll(unsigned char on);
unsigned char dpGetRebuildAll();
// While the switch is on, first ORs the bits into the word; whether any of the bits is set.
bool dpTestRebuildFlag(unsigned& word, unsigned bits);
EDispAttLine& dpGetEditLineAtt();
// On, standard colour 18, width 1, solid.
void dpInitEditLineAtt();
void dpResetDispAttState();
