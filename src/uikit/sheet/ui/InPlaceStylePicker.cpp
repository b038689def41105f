/*
 * Edits a style cell in place with the matching style button laid over it.
 * createInPlaceStylePicker finds the cell's kind and builds a StylePicker, which loads the cell's
 * style into the button and replays the opening click on it. A key, a loss of focus or an outside
 * call to EndEdit finishes the edit and runs the callback once. The style returns to a cell only
 * when StoreInto is called.
 */
#include "uikit/sheet/ui/InPlaceStylePicker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "uikit/sheet/StyleCells.h"
#include "uikit/sheet/ui/EditorKeys.h"
#include "uikit/ui/ColorButtonStyles.h"

namespace {

constexpr int kInPlaceId = 8;  // the grid's in-place control id
constexpr int kArrowZone = 10;

// ---- Values between the cells and the style buttons. A button keeps its default for a value
// ---- outside its range; a cell without a record opens with colour 0 and the defaults below.

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

// The overloads of loadStyle and storeStyle pair each button with its cell, and StylePicker picks
// one through its template types. A new kind needs both, along with an entry in
// createInPlaceStylePicker.
void loadStyle(CColorButton& button, const CGridCellColorCtrl& cell) { button.SetColor(cell.GetData()); }
void storeStyle(const CColorButton& button, CGridCellColorCtrl& cell) { cell.SetData(button.GetColor()); }

void loadStyle(CColorButtonPattern& button, const CGridCellPatternCtrl& cell) {
  const PatternStyle style = cell.GetData().value_or(PatternStyle{});
  button.SetColor(uint32_t(style.color));
  button.m_nPattern = style.pattern;
}
void storeStyle(const CColorButtonPattern& button, CGridCellPatternCtrl& cell) {
  cell.SetData(PatternStyle{int(button.GetColor()), button.m_nPattern});
}

void loadStyle(CColorButtonLine& button, const CGridCellLineCtrl& cell) {
  const LineStyle style = cell.GetData().value_or(LineStyle{0, 0, 1});
  button.SetColor(uint32_t(style.color));
  // The button gets 1 only for a stored 1; any other number becomes 0.
  button.m_nStyle = style.style == 1 ? 1 : 0;
  // A stored width of 0 or 150 is skipped, and storeStyle then writes back the width the button
  // already had.
  if (inRange(style.width, 1, 100)) button.m_nWidth = style.width;
}
void storeStyle(const CColorButtonLine& button, CGridCellLineCtrl& cell) {
  cell.SetData(LineStyle{int(button.GetColor()), button.m_nStyle, button.m_nWidth});
}

void loadStyle(CColorButtonSymbol& button, const CGridCellSymbolCtrl& cell) {
  const SymbolStyle style = cell.GetData().value_or(SymbolStyle{});
  button.SetColor(uint32_t(style.color));
  button.m_nSymbol = style.symbol;
  if (inRange(style.size, 1, 49)) button.m_nSize = style.size;
}
void storeStyle(const CColorButtonSymbol& button, CGridCellSymbolCtrl& cell) {
  cell.SetData(SymbolStyle{int(button.GetColor()), button.m_nSymbol, button.m_nSize});
}

// A font chosen in the picker gets a handle of its own; an unchanged one keeps the cell's.
void loadStyle(CColorButtonText& button, const CGridCellTextCtrl& cell) {
  const TextStyle style = cell.GetData().value_or(TextStyle{});
  button.SetColor(uint32_t(style.color));
  button.SetFontHandle(style.font);
}
void storeStyle(const CColorButtonText& button, CGridCellTextCtrl& cell) {
  // Read again so that FontHandleFor gets the font the cell still holds; the new record replaces
  // it only afterwards.
  const TextStyle style = cell.GetData().value_or(TextStyle{});
  cell.SetData(TextStyle{int(button.GetColor()), button.FontHandleFor(style.font)});
}

void loadStyle(CColorButtonPoint& button, const CGridCellPointCtrl& cell) {
  const PointStyle style = cell.GetData().value_or(PointStyle{0, 1});
  button.SetColor(uint32_t(style.color));
  if (inRange(style.radius, 1, 20)) button.m_nRadius = style.radius;
}
void storeStyle(const CColorButtonPoint& button, CGridCellPointCtrl& cell) {
  cell.SetData(PointStyle{int(button.GetColor()), button.m_nRadius});
}

// Keys that end the edit and move on, as in the grid's own text editor.
bool endsEdit(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return true;
    default:
      return ctrlNavigationKey(event) != 0;
  }
}

// Joins one button class with the picker interface. Members of Button are reached through "this"
// because its type depends on the template parameter.
template <typename Button, typename Cell>
class StylePicker final : public Button, public InPlaceStylePicker {
 public:
  // The style is loaded before the callback can run. A negative x means that no click opened the
  // edit, so no press is replayed. The timer is tied to the picker and does not fire once it is
  // destroyed.
  StylePicker(QWidget* parent, const Cell& cell, QPoint clickPoint, PickerEnd onEnd)
      : Button(kInPlaceId, parent), m_onEnd(std::move(onEnd)) {
    loadStyle(*this, cell);
    this->setFocusPolicy(Qt::StrongFocus);
    // The press waits until the grid has placed and shown the picker.
    if (clickPoint.x() >= 0) QTimer::singleShot(0, this, [this, clickPoint] { pressAt(clickPoint); });
  }

  int LastKey() const override { return m_lastKey; }
  // A cell of another kind is left untouched.
  void StoreInto(CGridCell& cell) const override {
    if (auto* styled = dynamic_cast<Cell*>(&cell)) storeStyle(*this, *styled);
  }
  void EndEdit() override {
    if (m_ended) return;
    // Set before the callback, since closing the picker can take its focus and lead back here
    // through focusOutEvent.
    m_ended = true;
    m_onEnd(this);
  }

 protected:
  // Tab would move the focus before the picker sees it.
  bool event(QEvent* event) override {
    // Ending keys go straight to keyPressEvent and are reported as handled, so Qt's focus handling
    // does not see them.
    if (event->type() == QEvent::KeyPress && endsEdit(*static_cast<QKeyEvent*>(event))) {
      keyPressEvent(static_cast<QKeyEvent*>(event));
      return true;
    }
    return Button::event(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (endsEdit(*event)) {
      // Stored before EndEdit, so the callback can already read through LastKey which key closed
      // the picker.
      m_lastKey = event->key();
      EndEdit();
      return;
    }
    // Escape stays here: it must not cancel the dialog round the spreadsheet.
    if (event->key() == Qt::Key_Escape) return event->accept();
    Button::keyPressEvent(event);
  }
  void mousePressEvent(QMouseEvent* event) override {
    Button::mousePressEvent(event);
    // A mouse press wipes out an earlier key, so LastKey tells of the latest kind of input.
    m_lastKey = GRID_KEY_MOUSE;
  }
  void focusOutEvent(QFocusEvent* event) override {
    Button::focusOutEvent(event);
    // The button's own popup or dialog has the focus while it is open.
    const bool pickerOpen = QApplication::activePopupWidget() || event->reason() == Qt::PopupFocusReason ||
                            event->reason() == Qt::ActiveWindowFocusReason;
    // Switching to another window also counts here, so the edit stays open until the focus leaves
    // for another reason.
    if (pickerOpen) return;
    EndEdit();
  }

 private:
  // A press in the right-most pixels drops the colour popup down, anywhere else opens the dialog.
  void pressAt(QPoint clickPoint) {
    // With a picker 80 wide and 20 high, a click at (75,8) lies beyond 70 and is replayed at
    // (79,10). A click at (70,8) does not, and is replayed at (1,10).
    const bool arrow = clickPoint.y() < this->height() && clickPoint.x() > this->width() - kArrowZone;
    const QPointF at(arrow ? this->width() - 1 : 1, this->height() / 2);
    const QPointF global = this->mapToGlobal(at);
    // Press and release go out as a pair to make a full click. On release no button is held any
    // more, hence NoButton. sendEvent delivers at once, so events on the stack are enough.
    QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(this, &down);
    QApplication::sendEvent(this, &up);
  }

  PickerEnd m_onEnd;
  int m_lastKey = GRID_KEY_MOUSE;
  bool m_ended = false;
};

using CInPlaceColorCtrl = StylePicker<CColorButton, CGridCellColorCtrl>;
using CInPlacePatternCtrl = StylePicker<CColorButtonPattern, CGridCellPatternCtrl>;
using CInPlaceLineCtrl = StylePicker<CColorButtonLine, CGridCellLineCtrl>;
using CInPlaceSymbolCtrl = StylePicker<CColorButtonSymbol, CGridCellSymbolCtrl>;
using CInPlaceTextCtrl = StylePicker<CColorButtonText, CGridCellTextCtrl>;
using CInPlacePointCtrl = StylePicker<CColorButtonPoint, CGridCellPointCtrl>;

// Builds the picker when the cell is of the given kind and returns null otherwise. The parent
// widget owns the new picker.
template <typename Picker, typename Cell>
QWidget* pickerIfKind(CGridCell& cell, QWidget* parent, QPoint clickPoint, const PickerEnd& onEnd) {
  const auto* styled = dynamic_cast<const Cell*>(&cell);
  return styled ? new Picker(parent, *styled, clickPoint, onEnd) : nullptr;
}

}  // namespace

QWidget* createInPlaceStylePicker(CGridCell& cell, QWidget* parent, QPoint clickPoint, PickerEnd onEnd) {
  using Maker = QWidget* (*)(CGridCell&, QWidget*, QPoint, const PickerEnd&);
  // The first kind that matches wins, so a cell class derived from another one listed here would
  // have to stand before it.
  for (Maker make : {&pickerIfKind<CInPlaceColorCtrl, CGridCellColorCtrl>,
                     &pickerIfKind<CInPlacePatternCtrl, CGridCellPatternCtrl>,
                     &pickerIfKind<CInPlaceLineCtrl, CGridCellLineCtrl>,
                     &pickerIfKind<CInPlaceSymbolCtrl, CGridCellSymbolCtrl>,
                     &pickerIfKind<CInPlaceTextCtrl, CGridCellTextCtrl>,
                     &pickerIfKind<CInPlacePointCtrl, CGridCellPointCtrl>})
    if (QWidget* picker = make(cell, parent, clickPoint, onEnd)) return picker;
  // The cell is none of the six style kinds, and callers must expect null.
  return nullptr;
}
