/*
 * Builds the WASH123D pages of the mesh Display Options dialogs from tables of rows, one table
 * each for the 3D, 2D and 1D boundary condition symbols. Each row pairs a check box with an
 * accessor to one display attribute, and the template page uses the same rows to create the
 * controls, show samples and exchange data. A page edits its own copy of the options;
 * ExchangeRecord copies the shared group in and the edited copy back. Installing registers a
 * factory for each mesh module, which offers a page only while a simulation exists.
 */
#include "models/wash123d/ui/CDlgDispOptsWash.h"

#include <QHBoxLayout>
#include <QLabel>

#include "core/drawing/ui/DispAttExchange.h"
#include "geom/mesh/display/ui/MeshDisplayOptionsPages.h"
#include "models/wash123d/WashSimulation.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELT.h"

namespace {

// Each code is used twice, in the page's constructor and in wsInstallDisplayOptionsPages, and has
// to name the same mesh in both.
constexpr int kMesh1DModule = 11, kMesh2DModule = 3, kMesh3DModule = 6;
const char* const kCaption = "WASH123D";
// The page code of Display Options that brings the 3D page to the front; the 1D and 2D pages have none.
constexpr int kWash3DPageCode = 10, kNoPageCode = -1;

// The accessor takes the group as void*, so rows of three different option types fit one row type.
// The cast is valid only if the page holds that same Group: a row made for G3 must not be used on
// a 2D page.
#define WS_ROW(Group, id, text, name) \
  WsBcPageRow { id, text, [](void* g) -> EDispAtt* { return &static_cast<Group*>(g)->name; } }
// A null accessor marks a heading, so each loop over the rows has to test it before calling it.
#define WS_HEADING(text) \
  WsBcPageRow { 0, text, nullptr }

// The list is passed by value, but its entries point at the attributes, so the marks reach the
// group it was taken from.
void markDirty(EWsNamedAtts members) {
  for (const auto& member : members) member.second->SetDirty(1);
}

// The page of one group while a simulation exists.
template <class Page, class Group>
class WashPages : public DisplayOptionsPages {
 public:
  WashPages(Group& (*group)(), int pageCode) : m_group(group), m_pageCode(pageCode) {}
  std::vector<CPropertyPageZELT*> Pages() override { return {m_page}; }
  // The group is fetched anew at each exchange instead of being kept, so the page works on the
  // options record that is current at that moment.
  void Exchange(DisplayOptionsDirection direction) override { m_page->ExchangeRecord(direction, m_group()); }
  // Another page code leaves the mesh's own page in front.
  int FirstPage(int pageCode) const override {
    // Index 0 is this object's only page. The first test matters for the 1D and 2D pages: without
    // it, a requested code of -1 would equal their own -1 and bring them to the front.
    return m_pageCode != kNoPageCode && pageCode == m_pageCode ? 0 : -1;
  }

 private:
  Group& (*m_group)();
  int m_pageCode;
  // Pages hands out this same pointer on each call.
  Page* m_page = new Page;  // owned by the tab control once attached
};

template <class Page, class Group>
void installPages(int moduleKind, Group& (*group)(), int pageCode) {
  // The factory captures just the function pointer and the page code. No widget is created until
  // it is called, and the check for a simulation is made at that time, not at installation.
  mdSetMeshModelPages(moduleKind, kCaption, [group, pageCode]() -> std::unique_ptr<DisplayOptionsPages> {
    if (!wsSimulationExists()) return nullptr;
    return std::make_unique<WashPages<Page, Group>>(group, pageCode);
  });
}

// The three groups are parts of one options record. They are returned by reference so that the
// copy back in ExchangeRecord changes that record.
EWs3DBcDisplayOptions& group3D() { return wsBcDisplayOptions().d3; }
EWs2DBcDisplayOptions& group2D() { return wsBcDisplayOptions().d2; }
EWs1DBcDisplayOptions& group1D() { return wsBcDisplayOptions().d1; }

}  // namespace

template <class Group>
CDlgDispOptsWashPage<Group>::CDlgDispOptsWashPage(int templateId, QWidget* parent, int moduleKind,
                                                  std::vector<WsBcPageRow> rows, std::vector<int> checkAllIds)
    : CDlgModelSymbolsPage(templateId, kCaption, parent, moduleKind), m_rows(std::move(rows)) {
  // Controls appear in the order of the rows, headings included.
  for (const WsBcPageRow& row : m_rows) {
    if (!row.member) {
      auto* heading = new QHBoxLayout;
      heading->addWidget(new QLabel(row.text, this));
      AddLayoutRow(heading);
      continue;
    }
    // Only the attribute's kind matters here; the values to show come later through
    // ExchangeRecord.
    EDispAtt* att = row.member(&m_options);
    // The style button's id is derived from the check box's id. OnInitDialog and DoDataExchange
    // repeat this sum to find the button, so all three must change together.
    const int button = row.checkId + kWsButtonOffset;
    QWidget* style = nullptr;
    // The kind picks the button class, and DoDataExchange switches on it in the same way. A new
    // kind needs a case in both; otherwise it is treated as a symbol.
    switch (att->GetKind()) {
      case kAttLine: style = new CColorButtonLine(button, this); break;
      case kAttFont: style = new CColorButtonText(button, this); break;
      default: style = new CColorButtonSymbol(button, this); break;
    }
    AddRow(row.checkId, row.text, style);
  }
  AddCheckButtons(std::move(checkAllIds));
}

template <class Group>
void CDlgDispOptsWashPage<Group>::ExchangeRecord(DisplayOptionsDirection direction, Group& group) {
  // Edits stay in m_options until the copy back, so the shared group is untouched while the user
  // works on the page.
  if (direction == kToDialog)
    m_options = group;
  else
    group = m_options;
}

template <class Group>
bool CDlgDispOptsWashPage<Group>::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  // Number samples are shown on the font buttons only, such as the one for "BC values" if its
  // attribute is a font.
  for (const WsBcPageRow& row : m_rows)
    if (row.member && row.member(&m_options)->GetKind() == kAttFont) ShowNumberSamples({row.checkId + kWsButtonOffset});
  return true;
}

// Moves each row's check box and style between the controls and m_options. The casts rely on
// GetKind telling the attribute's real type.
template <class Group>
void CDlgDispOptsWashPage<Group>::DoDataExchange(CDataExchange& dx) {
  for (const WsBcPageRow& row : m_rows) {
    if (!row.member) continue;
    EDispAtt* att = row.member(&m_options);
    const int button = row.checkId + kWsButtonOffset;
    switch (att->GetKind()) {
      case kAttLine: DDX_DispAttLine(dx, button, row.checkId, *static_cast<EDispAttLine*>(att)); break;
      case kAttFont: DDX_DispAttFont(dx, button, row.checkId, *static_cast<EDispAttFontKVX*>(att)); break;
      default: DDX_DispAttSymbol(dx, button, row.checkId, *static_cast<EDispAttSymbol*>(att)); break;
    }
  }
}

// The template's bodies are in this source file, so the instances other files link against have to
// be made here. A page for another options type needs its own line.
template class CDlgDispOptsWashPage<EWs3DBcDisplayOptions>;
template class CDlgDispOptsWashPage<EWs2DBcDisplayOptions>;
template class CDlgDispOptsWashPage<EWs1DBcDisplayOptions>;

namespace {

using G3 = EWs3DBcDisplayOptions;
using G2 = EWs2DBcDisplayOptions;
using G1 = EWs1DBcDisplayOptions;
using P3 = CDlgDispOptsWash3D;
using P2 = CDlgDispOptsWash2D;
using P1 = CDlgDispOptsWash1D;

}  // namespace

// The second list goes to AddCheckButtons and is kept by hand: a new row does not join it by
// itself. At present it names 11 of the 14 attribute rows, without the initial enforced head, the
// cross-section and the values.
CDlgDispOptsWash3D::CDlgDispOptsWash3D(QWidget* parent)
    : CDlgDispOptsWashPage(IDD_DISPOPTS_WASH3D, parent, kMesh3DModule,
                           {WS_HEADING("3D Flow BC"),
                            WS_ROW(G3, IDC_WELL, "Well", well),
                            WS_ROW(G3, IDC_WELL_SUPER_NODE, "Well (super pump node)", wellSuperNode),
                            WS_ROW(G3, IDC_HEAD, "Head", head),
                            WS_ROW(G3, IDC_EQUIV_HEAD, "Equivalent head", equivHead),
                            WS_ROW(G3, IDC_SPEC_FLUX, "Spec. flux", specFlux),
                            WS_ROW(G3, IDC_VAR_FLUX, "Variable flux", varFlux),
                            WS_ROW(G3, IDC_ENFORCED_HEAD, "Enforced total head", enforcedHead),
                            WS_ROW(G3, IDC_ENFORCED_HEAD_INIT, "Init. enforced total head", enforcedHeadInit),
                            WS_ROW(G3, IDC_XSECT, "Discharge x-sect.", xsect),
                            WS_HEADING("3D Transport BC"),
                            WS_ROW(G3, IDC_WELL_CONC, "Well conc.", wellConc),
                            WS_ROW(G3, IDC_SPEC_CONC, "Spec. conc.", specConc),
                            WS_ROW(G3, IDC_MASS_FLUX, "Spec. mass flux", massFlux),
                            WS_ROW(G3, IDC_VAR_CONC, "Variable conc.", varConc),
                            WS_ROW(G3, IDC_BC_VALUES, "BC values", values)},
                           {IDC_WELL, IDC_WELL_SUPER_NODE, IDC_HEAD, IDC_EQUIV_HEAD, IDC_SPEC_FLUX, IDC_VAR_FLUX,
                            IDC_ENFORCED_HEAD, IDC_WELL_CONC, IDC_SPEC_CONC, IDC_MASS_FLUX, IDC_VAR_CONC}) {
  // The well radius goes below the rows.
  auto* radius = new QHBoxLayout;
  radius->addWidget(new QLabel("Radius:", this));
  radius->addWidget(new CEditZELT(IDC_RADIUS, this), 1);
  AddLayoutRow(radius);
}

// The well radius is a plain number and not a display attribute, so the row table cannot carry it
// and it is exchanged separately after the rows.
void CDlgDispOptsWash3D::DoDataExchange(CDataExchange& dx) {
  CDlgDispOptsWashPage::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_RADIUS, m_options.wellRadius, -1);
}

// The marks are set on the page's own copy after the base class has handled OK, and reach the
// shared group when ExchangeRecord copies it back.
void CDlgDispOptsWash3D::OnOK() {
  CDlgDispOptsWashPage::OnOK();
  markDirty(m_options.Members());
}

// Takes an empty list for the check buttons, as the 1D page does.
CDlgDispOptsWash2D::CDlgDispOptsWash2D(QWidget* parent)
    : CDlgDispOptsWashPage(IDD_DISPOPTS_WASH2D, parent, kMesh2DModule,
                           {WS_HEADING("2D Flow BC"),
                            WS_ROW(G2, IDC_RAIN, "Rainfall", rain),
                            WS_ROW(G2, IDC_ET, "ET", et),
                            WS_ROW(G2, IDC_SOURCE_SINK, "Pt. source/sink", sourceSink),
                            WS_ROW(G2, IDC_STAGE, "Spec. stage", stage),
                            WS_ROW(G2, IDC_DEPTH, "Spec. depth", depth),
                            WS_ROW(G2, IDC_STAGE_TIDAL, "Spec. stage tidal", stageTidal),
                            WS_ROW(G2, IDC_DEPTH_TIDAL, "Spec. depth tidal", depthTidal),
                            WS_ROW(G2, IDC_UPSTREAM, "Upstream flux boundary", upstream),
                            WS_ROW(G2, IDC_DOWNSTREAM, "Downstream flux boundary", downstream),
                            WS_ROW(G2, IDC_RIVER, "River flux boundary", river),
                            WS_ROW(G2, IDC_XSECT, "Discharge x-sect.", xsect),
                            WS_ROW(G2, IDC_DOWNSTREAM_VARIABLE, "Downstream variable bndy", downstreamVariable),
                            WS_ROW(G2, IDC_VARIABLE, "Variable", variable),
                            WS_ROW(G2, IDC_BC_VALUES, "BC values", values)},
                           {}) {}

// Beyond marking its own members, as the 3D page does, this calls wsSetAllDisplayAttsDirty, which
// is not limited to this page's copy.
void CDlgDispOptsWash2D::OnOK() {
  CDlgDispOptsWashPage::OnOK();
  markDirty(m_options.Members());
  wsSetAllDisplayAttsDirty(1);
}

CDlgDispOptsWash1D::CDlgDispOptsWash1D(QWidget* parent)
    : CDlgDispOptsWashPage(IDD_DISPOPTS_WASH1D, parent, kMesh1DModule,
                           {WS_HEADING("1D Flow BC"),
                            WS_ROW(G1, IDC_RAIN, "Rainfall", rain),
                            WS_ROW(G1, IDC_ET, "ET", et),
                            WS_ROW(G1, IDC_SOURCE_SINK, "Source/sink", sourceSink),
                            WS_ROW(G1, IDC_STAGE, "Spec. stage", stage),
                            WS_ROW(G1, IDC_DEPTH, "Spec. depth", depth),
                            WS_ROW(G1, IDC_UPFLOW, "Upstream spec. flow", upflow),
                            WS_ROW(G1, IDC_DOWNFLOW, "Downstream spec. flow", downflow),
                            WS_ROW(G1, IDC_STAGE_TIDAL, "Spec. stage tidal", stageTidal),
                            WS_ROW(G1, IDC_DEPTH_TIDAL, "Spec. depth tidal", depthTidal),
                            WS_ROW(G1, IDC_DEAD_END, "Dead end", deadEnd),
                            WS_ROW(G1, IDC_BC_VALUES, "BC values", values)},
                           {}) {}

void CDlgDispOptsWash1D::OnOK() {
  CDlgDispOptsWashPage::OnOK();
  markDirty(m_options.Members());
  wsSetAllDisplayAttsDirty(1);
}

// Page and group types are given explicitly and must belong together, since ExchangeRecord takes
// exactly the page's own Group. Calling this before a simulation exists is fine, because the
// factories check for one themselves.
void wsInstallDisplayOptionsPages() {
  installPages<P3, G3>(kMesh3DModule, &group3D, kWash3DPageCode);
  installPages<P2, G2>(kMesh2DModule, &group2D, kNoPageCode);
  installPages<P1, G1>(kMesh1DModule, &group1D, kNoPageCode);
}
