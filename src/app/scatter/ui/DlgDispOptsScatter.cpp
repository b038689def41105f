/*
 * Builds the page of toggles and style buttons for scatter points and moves their settings between
 * the stored records and the page's own copies. ExchangeRecords loads the copies, OnInitDialog and
 * DoDataExchange carry them to and from the controls, and a second ExchangeRecords in the other
 * direction stores them. The colour combo stays outside DoDataExchange, so OnInitDialog sets it
 * and OnOK reads it by hand. ScatterPages ties one page to one kind for the display options.
 */
#include "app/scatter/ui/DlgDispOptsScatter.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

#include "app/scatter/ui/DlgScatterDataColorOptions.h"
#include "core/drawing/ui/DispAttExchange.h"
#include "geom/scatter/ScatterSet.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/StaticZELT.h"

namespace {

enum {
  IDC_ACTIVE_SET = 5, IDC_SYMBOLS = 18, IDC_SYMBOLS_BUTTON = 2173, IDC_COLOR = 1778, IDC_COLOR_OPTIONS = 14,
  IDC_INACTIVE = 2178, IDC_INACTIVE_COLOR = 2174, IDC_SCALARS = 15, IDC_SCALARS_FONT = 2064, IDC_LABELS = 2176,
  IDC_LABELS_FONT = 2175, IDC_NUMBERS = 242, IDC_NUMBERS_FONT = 2063, IDC_LEGEND = 2177,
};
// The combo's items in the order of the colour options they choose.
constexpr const char* kColorChoices[] = {"Specified", "Data"};

QComboBox* colorCombo(QWidget* page) { return qobject_cast<QComboBox*>(kitDialogItem(page, IDC_COLOR)); }

class ScatterPages : public DisplayOptionsPages {
 public:
  // Pages and Exchange work on this same page, so what is written back is what the user edited.
  explicit ScatterPages(int kind) : m_kind(kind), m_page(new CDlgDispOptsScatter) {}
  std::vector<CPropertyPageZELT*> Pages() override { return {m_page}; }
  void Exchange(DisplayOptionsDirection direction) override { m_page->ExchangeRecords(direction, m_kind); }

 private:
  int m_kind;
  CDlgDispOptsScatter* m_page;  // owned by the tab control once attached
};

}  // namespace

CDlgDispOptsScatter::CDlgDispOptsScatter(QWidget* parent) : CPropertyPageZELT(-1, parent) {
  SetPageTitle("Scatter Point Set");
  auto* active = new QHBoxLayout;
  active->addWidget(new QLabel("Active scatter point set:", this));
  active->addWidget(new CStaticZELT(IDC_ACTIVE_SET, this), 1);

  auto* grid = new QGridLayout;
  int row = 0;
  // Takes row by reference, and the colour line below advances the same counter with row++, so the
  // rows stay in sequence. A null button leaves the second column empty, as for the legend.
  auto addRow = [&](QWidget* check, QWidget* button) {
    grid->addWidget(check, row, 0);
    if (button) grid->addWidget(button, row, 1);
    ++row;
  };
  addRow(new CToggleBoxZELT("Scatter point symbols", IDC_SYMBOLS, this), new CColorButtonSymbol(IDC_SYMBOLS_BUTTON, this));
  auto* colorRow = new QHBoxLayout;
  colorRow->addWidget(new QLabel("Color:", this));
  auto* combo = new CComboBoxZELT(IDC_COLOR, this);
  for (const char* choice : kColorChoices) combo->AddString(choice);
  colorRow->addWidget(combo);
  colorRow->addWidget(new CButtonZELT("Options...", IDC_COLOR_OPTIONS, this));
  grid->addLayout(colorRow, row++, 0, 1, 2);
  addRow(new CToggleBoxZELT("Inactive scatter points", IDC_INACTIVE, this), new CColorButton(IDC_INACTIVE_COLOR, this));
  addRow(new CToggleBoxZELT("Scatter point scalar values", IDC_SCALARS, this), new CColorButtonText(IDC_SCALARS_FONT, this));
  addRow(new CToggleBoxZELT("Scatter point labels", IDC_LABELS, this), new CColorButtonText(IDC_LABELS_FONT, this));
  addRow(new CToggleBoxZELT("Scatter point numbers", IDC_NUMBERS, this), new CColorButtonText(IDC_NUMBERS_FONT, this));
  addRow(new CToggleBoxZELT("Symbol legend", IDC_LEGEND, this), nullptr);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(active);
  layout->addLayout(grid);
  layout->addStretch();

  // Connected only once the combo is filled and the "Options..." button exists, because
  // EnableControls looks that button up and an index change while items are added would come too
  // early.
  connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { EnableControls(); });
  connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_COLOR_OPTIONS)), &QAbstractButton::clicked, this,
          [this] { OnDataColorOptions(); });
}

void CDlgDispOptsScatter::ExchangeRecords(DisplayOptionsDirection direction, int kind) {
  m_kind = kind;
  // The active set is looked up on each call, not remembered, so the symbol is written to the set
  // that is active at that moment.
  scatterrec* active = scGetActiveScatterSet(scGetScatterList(kind));
  if (direction == kToDialog) {
    m_options = scGetDisplayOptions(kind);
    // Without an active set m_symbol keeps what it had, and the write back below skips it too.
    if (active) m_symbol = active->symbolAtt;
    dlgSetItemText(this, IDC_ACTIVE_SET, QString::fromStdString(active ? active->name : std::string()));
    return;
  }
  // Replaces the whole stored record. Fields with no control on this page return as they were
  // loaded, since m_options began as a full copy.
  scGetDisplayOptions(kind) = m_options;
  if (active) active->symbolAtt = m_symbol;
}

// Needs m_options already loaded, because the combo's index comes from it; ExchangeRecords with
// kToDialog therefore has to run first.
bool CDlgDispOptsScatter::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  // The unchecked cast holds because the constructor gives these three ids to CColorButtonText
  // controls; change the two together.
  for (int id : {IDC_SCALARS_FONT, IDC_LABELS_FONT, IDC_NUMBERS_FONT})
    static_cast<CColorButtonText*>(kitDialogItem(this, id))->m_strSample = "123";
  // Colouring by material has no item: the combo shows nothing and OK keeps it.
  const int option = m_options.colorOption;
  colorCombo(this)->setCurrentIndex(option == SCATTER_COLOR_SPECIFIED || option == SCATTER_COLOR_DATA ? option : -1);
  // Called directly because Qt sends no index signal when the combo already stands on the chosen
  // item.
  EnableControls();
  return true;
}

void CDlgDispOptsScatter::DoDataExchange(CDataExchange& dx) {
  DDX_DispAttSymbol(dx, IDC_SYMBOLS_BUTTON, IDC_SYMBOLS, m_symbol);
  DDX_DispAtt(dx, IDC_INACTIVE_COLOR, IDC_INACTIVE, m_options.inactivePoint);
  DDX_DispAttFont(dx, IDC_SCALARS_FONT, IDC_SCALARS, m_options.pointScalar);
  DDX_DispAttFont(dx, IDC_LABELS_FONT, IDC_LABELS, m_options.pointLabels);
  DDX_DispAttFont(dx, IDC_NUMBERS_FONT, IDC_NUMBERS, m_options.pointNumbers);
  // The legend row has a toggle and no style button, hence -1 for the button id.
  DDX_DispAtt(dx, -1, IDC_LEGEND, m_options.pointSymbolsLegend);
}

void CDlgDispOptsScatter::EnableControls() {
  dlgEnableItem(this, IDC_COLOR_OPTIONS, colorCombo(this)->currentIndex() == SCATTER_COLOR_DATA);
}

// Passes the page's copy, so the stored options of the kind are not touched until ExchangeRecords
// writes back.
void CDlgDispOptsScatter::OnDataColorOptions() { scEditDataColorOptions(m_options, m_kind == SCATTER_KIND_2D); }

void CDlgDispOptsScatter::OnOK() {
  const int choice = colorCombo(this)->currentIndex();
  // An index of -1 means the combo shows nothing, and the colour option loaded earlier then stays
  // in m_options.
  if (choice >= 0) m_options.colorOption = choice;
  for (scatterrec* set = scGetScatterList(m_kind).head; set; set = set->next) set->rebuildLists = SCATTER_REBUILD_ALL;
  CPropertyPageZELT::OnOK();
}

void scRegisterDisplayOptionsPages() {
  // Each lambda holds its own copy of kind because it is called long after this loop ends. The
  // list's head is tested at call time, so sets created or deleted later are taken into account.
  for (const auto& [entry, kind] : {std::pair{kDispOpts2DScatter, SCATTER_KIND_2D}, std::pair{kDispOpts3DScatter, SCATTER_KIND_3D}}) {
    dpRegisterDisplayOptionsKind({entry, [kind] { return scGetScatterList(kind).head != nullptr; },
                                  [kind] { return std::make_unique<ScatterPages>(kind); }});
  }
}
