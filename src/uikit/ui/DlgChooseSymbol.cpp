/*
 * Offers a list of glyph icons, a size and a colour, and draws the resulting symbol on a preview
 * canvas. The list row is the symbol number. Choosing a row stores it in m_nSymbol at once,
 * because the preview draws from that member; size and colour are read from their controls and
 * reach the members in OnOK.
 */
#include "uikit/ui/DlgChooseSymbol.h"

#include <algorithm>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

#include "uikit/StyleValues.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/ColorButton.h"
#include "uikit/ui/ColourValue.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"
#include "uikit/ui/StyleSamples.h"
#include "wingui/draw/LayerFont.h"

namespace {

enum { IDC_SIZE = 17306, IDC_COLOUR = 17307, IDC_SPIN = 17648, IDC_SYMBOLS = 17649, IDC_PREVIEW = 61 };
constexpr int kSymbolCount = 15;  // the glyphs "A" to "O" of the layer font
constexpr int kListGlyphHeight = 30;

}  // namespace

CDlgChooseSymbol::CDlgChooseSymbol(int size, int symbol, uint32_t colour, QWidget* parent)
    : CDialogZELT(4484, parent),
      m_nSize(size),
      m_nSymbol(symbol),
      m_crColour(colour),
      m_size(new CEditZELTInt(IDC_SIZE, this)),
      m_spin(new CSpinButtonCtrlZELT(IDC_SPIN, this)),
      m_colour(new CColorButton(IDC_COLOUR, this)),
      m_symbols(new QListWidget(this)),
      m_preview(new CCanvasWindowZELT(IDC_PREVIEW, this)) {
  setWindowTitle("Symbol");
  setKitControlId(m_symbols, IDC_SYMBOLS);
  m_symbols->setViewMode(QListView::IconMode);
  m_symbols->setIconSize(QSize(kListGlyphHeight, kListGlyphHeight));
  m_symbols->setMovement(QListView::Static);
  // Giving m_symbols as parent appends the item and makes the list its owner, so the loop order is
  // what makes row i stand for symbol i.
  for (int i = 0; i < kSymbolCount; ++i)
    new QListWidgetItem(QIcon(QPixmap::fromImage(kitSymbolImage(i, kListGlyphHeight, Qt::black))), QString(), m_symbols);
  auto* sizeRow = new QHBoxLayout;
  sizeRow->setSpacing(0);
  sizeRow->addWidget(m_size);
  sizeRow->addWidget(m_spin);
  auto* form = new QFormLayout;
  form->addRow("Size:", sizeRow);
  form->addRow("Color:", m_colour);
  m_colour->setMinimumSize(70, 24);
  m_preview->setMinimumSize(60, 60);
  auto* top = new QHBoxLayout;
  top->addLayout(form);
  top->addWidget(m_preview);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(m_symbols);
  layout->addLayout(kitOkCancelRow(this));
  connect(m_symbols, &QListWidget::currentRowChanged, this, [this](int row) {
    // The row is -1 when the list has no current item; the last symbol is kept, so the preview
    // still has one to draw.
    if (row >= 0) m_nSymbol = row;
    m_preview->update();
  });
  // QWidget::update has several overloads. qOverload<> picks the one without arguments, and the
  // text the signal carries is dropped.
  connect(m_size, &QLineEdit::textChanged, m_preview, qOverload<>(&QWidget::update));
}

bool CDlgChooseSymbol::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_size->SetIntRange(kMinSymbolSize, kMaxSymbolSize);
  m_size->SetInt(m_nSize);
  m_spin->SetRange(kMinSymbolSize, kMaxSymbolSize);
  dlgPairControls(this, IDC_SIZE, IDC_SPIN);
  m_colour->SetColor(m_crColour);
  // Rows run from 0 to 14, so a symbol of 20 selects row 14, and the row handler then puts 14 into
  // m_nSymbol.
  m_symbols->setCurrentRow(std::clamp(m_nSymbol, 0, kSymbolCount - 1));
  return true;
}

void CDlgChooseSymbol::OnOK() {
  m_nSize = m_size->GetInt();
  m_crColour = m_colour->GetColor();
  CDialogZELT::OnOK();
}

void CDlgChooseSymbol::OnColourPickerNotice(ColourPickerNotice notice, uint32_t, int) {
  if (notice == CPN_SELCHANGE) m_preview->update();
}

// The preview shows the symbol at the cell height the layer draws its size with.
void CDlgChooseSymbol::OnCanvasDraw(int, int width, int height, QPainter* painter, CCanvasWindowZELT*) {
  const QImage glyph = kitSymbolImage(m_nSymbol, drLayerFontCellHeight(m_size->GetInt(), 1.0), kitQColor(m_colour->ShownColor()));
  // Centres the glyph: one 24 wide on a canvas 60 wide starts at x 18. One 80 wide starts at -10
  // and loses 10 pixels on each side.
  painter->drawImage((width - glyph.width()) / 2, (height - glyph.height()) / 2, glyph);
}
