/*
 * Edits the ADH symbol options on a private copy and offers the page to the 3D mesh's display
 * options through a factory. The record is copied into the page by Exchange, moved to and from the
 * controls by DoDataExchange, and copied back by Exchange in the other direction.
 */
#include "models/adh/ui/CDlgDispOptsADH.h"

#include <memory>

#include "core/drawing/ui/DispAttExchange.h"
#include "display/ui/DisplayOptionsKinds.h"
#include "geom/mesh/display/ui/MeshDisplayOptionsPages.h"
#include "models/adh/AdhSimulation.h"
#include "uikit/ui/ColorButtonStyles.h"

namespace {

constexpr int kMesh3DModule = 6;

class AdhDisplayPages : public DisplayOptionsPages {
 public:
  std::vector<CPropertyPageZELT*> Pages() override { return {m_page}; }
  void Exchange(DisplayOptionsDirection direction) override {
    m_page->Exchange(direction == kToDialog, adSimulation().dispOpts);
  }
  int FirstPage(int pageCode) const override { return pageCode == kAdhDisplayPageCode ? 0 : -1; }

 private:
  // Owned by the tab control once attached.
  CDlgDispOptsADH* m_page = new CDlgDispOptsADH;
};

}  // namespace

CDlgDispOptsADH::CDlgDispOptsADH(QWidget* parent)
    : CDlgModelSymbolsPage(IDD_DISPOPTS_ADH, "ADH", parent, kMesh3DModule) {
  // Control ids follow the index: attribute 2 gets check box 4423 and style button 4463. The two
  // ranges start 40 apart, so more than 40 attributes would make them overlap.
  for (int i = 0; i < AD_ATT_COUNT; ++i) {
    QWidget* style = adIsLineAttribute(i) ? static_cast<QWidget*>(new CColorButtonLine(kFirstStyle + i, this))
                               : new CColorButtonSymbol(kFirstStyle + i, this);
    AddRow(kFirstCheck + i, adDisplayAttName(i), style);
  }
  AddCheckButtons();
}

void CDlgDispOptsADH::Exchange(bool toPage, adhdispoptsrec& record) {
  // A caller may pass the page's own copy, in which case there is nothing to move.
  if (&record == &m_options) return;
  if (toPage)
    m_options = record;
  else
    record = m_options;
}

void CDlgDispOptsADH::DoDataExchange(CDataExchange& dx) {
  for (int i = 0; i < AD_ATT_COUNT; ++i) {
    // This test must agree with the constructor's, as it decides both the button type behind the
    // id and the cast of the attribute.
    if (adIsLineAttribute(i))
      DDX_DispAttLine(dx, kFirstStyle + i, kFirstCheck + i, static_cast<EDispAttLine&>(m_options.At(i)));
    else
      DDX_DispAttSymbol(dx, kFirstStyle + i, kFirstCheck + i, m_options.Symbol(i));
  }
}

void CDlgDispOptsADH::OnOK() {
  CDlgModelSymbolsPage::OnOK();
  // The lists are built anew whether or not anything changed; the copy carries the marks back.
  m_options.SetDirty(1);
}

void adInstallDisplayOptionsPage() {
  mdSetMeshModelPages(kMesh3DModule, "ADH", []() -> std::unique_ptr<DisplayOptionsPages> {
    // Checked before the pages are made, because their Exchange reads adSimulation().
    if (!adSimulationExists()) return nullptr;
    return std::make_unique<AdhDisplayPages>();
  });
}
