/*
 * Supplies the SEEP2D page of the mesh display options and registers it for the 2D mesh module. A
 * factory builds the page set while a simulation exists; the set copies the display options into
 * the page's m_options and back again. In between, the controls work on that copy alone, and OnOK
 * settles the base material and the flow-line switch in it.
 */
#include "models/seep2d/ui/CDlgDispOptsSEEP2D.h"

#include <QHBoxLayout>
#include <QLabel>

#include "base/Messages.h"
#include "core/drawing/ui/DispAttExchange.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "geom/mesh/display/ui/MeshDisplayOptionsPages.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/ComboBoxZELT.h"

namespace {

constexpr int kMesh2DModule = 3;

bool hasZeroConductivity(int materialId) {
  const materialrec* material = mlFindMaterialById(materialId);
  // A material that is not found, or that has no SEEP2D record, counts as not zero, so it causes
  // no warning. One zero value is enough: k1 = 2 with k2 = 0 gives true.
  return material && material->seep2d && (material->seep2d->k1 == 0.0 || material->seep2d->k2 == 0.0);
}

class Seep2dDisplayPages : public DisplayOptionsPages {
 public:
  std::vector<CPropertyPageZELT*> Pages() override { return {m_page}; }
  void Exchange(DisplayOptionsDirection direction) override { m_page->ExchangeRecord(direction, spDisplayOptions()); }
  // Any page code other than this page's own gives -1, meaning that the code does not belong to
  // this set.
  int FirstPage(int pageCode) const override { return pageCode == kSeep2dDisplayPageCode ? 0 : -1; }

 private:
  CDlgDispOptsSEEP2D* m_page = new CDlgDispOptsSEEP2D;  // owned by the tab control once attached
};

}  // namespace

CDlgDispOptsSEEP2D::CDlgDispOptsSEEP2D(QWidget* parent)
    : CDlgModelSymbolsPage(IDD_DISPOPTS_SEEP2D, "SEEP2D", parent, kMesh2DModule),
      m_baseMaterial(new CComboBoxZELT(IDC_BASE_MATERIAL, this)) {
  // Each row pairs a switch with its style button. DoDataExchange names the same pairs of ids, so
  // a row added or changed here needs its counterpart there.
  AddRow(IDC_HEAD, "Head BC", new CColorButtonSymbol(IDC_HEAD_STYLE, this));
  AddRow(IDC_EXIT_FACE, "Exit face BC", new CColorButtonSymbol(IDC_EXIT_FACE_STYLE, this));
  AddRow(IDC_FLOW_RATE, "Flow rate BC", new CColorButtonSymbol(IDC_FLOW_RATE_STYLE, this));
  AddRow(IDC_FLUX, "Flux BC", new CColorButtonSymbol(IDC_FLUX_STYLE, this));
  AddRow(IDC_BC_VALUES, "BC Values", new CColorButtonText(IDC_BC_VALUES_STYLE, this));
  AddRow(IDC_FLOW_LINES, "Flow Lines", new CColorButtonLine(IDC_FLOW_LINES_STYLE, this));
  AddRow(IDC_TITLE, "Title", new CColorButtonText(IDC_TITLE_STYLE, this));
  AddRow(IDC_TOTAL_FLOW_RATE, "Total flow rate", new CColorButtonText(IDC_TOTAL_FLOW_RATE_STYLE, this));
  AddRow(IDC_PHREATIC, "Phreatic surface", new CColorButtonLine(IDC_PHREATIC_STYLE, this));
  auto* material = new QHBoxLayout;
  material->addWidget(new QLabel("Base material:", this));
  material->addWidget(m_baseMaterial, 1);
  AddLayoutRow(material);
  AddCheckButtons();
  // Another base material changes the flow lines.
  connect(m_baseMaterial, QOverload<int>::of(&QComboBox::activated), this, [this] { m_options.flowLines.SetDirty(1); });
}

void CDlgDispOptsSEEP2D::ExchangeRecord(DisplayOptionsDirection direction, seep2ddispoptsrec& record) {
  // Nothing is to be copied when the caller passes the page's own copy.
  if (&record == &m_options) return;
  if (direction == kToDialog)
    m_options = record;
  else
    record = m_options;
}

bool CDlgDispOptsSEEP2D::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  ShowNumberSamples({IDC_BC_VALUES_STYLE, IDC_TOTAL_FLOW_RATE_STYLE});
  // Emptying the list first keeps the materials from appearing twice if the page is initialized
  // again.
  m_baseMaterial->clear();
  for (int i = 0; i < mlGetNumMaterials(); ++i) {
    m_baseMaterial->AddString(QString::fromStdString(mlGetMaterialByIndex(i)->name));
    // Entries are added in material-list order, so the combo index is also the material index, and
    // OnOK relies on this to get the id back. Selecting from code does not emit activated, so the
    // flow lines are not marked dirty by filling the page.
    if (mlGetMaterialId(i) == m_options.baseMaterial) m_baseMaterial->setCurrentIndex(i);
  }
  return true;
}

void CDlgDispOptsSEEP2D::DoDataExchange(CDataExchange& dx) {
  DDX_DispAttSymbol(dx, IDC_HEAD_STYLE, IDC_HEAD, m_options.headSymbols);
  DDX_DispAttSymbol(dx, IDC_EXIT_FACE_STYLE, IDC_EXIT_FACE, m_options.exitFaceSymbols);
  DDX_DispAttSymbol(dx, IDC_FLOW_RATE_STYLE, IDC_FLOW_RATE, m_options.flowRateSymbols);
  DDX_DispAttSymbol(dx, IDC_FLUX_STYLE, IDC_FLUX, m_options.fluxSymbols);
  DDX_DispAttFont(dx, IDC_BC_VALUES_STYLE, IDC_BC_VALUES, m_options.bcValues);
  DDX_DispAttLine(dx, IDC_FLOW_LINES_STYLE, IDC_FLOW_LINES, m_options.flowLines);
  DDX_DispAttFont(dx, IDC_TITLE_STYLE, IDC_TITLE, m_options.title);
  DDX_DispAttFont(dx, IDC_TOTAL_FLOW_RATE_STYLE, IDC_TOTAL_FLOW_RATE, m_options.totalFlowRate);
  DDX_DispAttLine(dx, IDC_PHREATIC_STYLE, IDC_PHREATIC, m_options.phreaticSurface);
}

void CDlgDispOptsSEEP2D::OnOK() {
  // The base class goes first, because the test below reads the flow-line switch from m_options.
  CDlgModelSymbolsPage::OnOK();
  const int index = m_baseMaterial->currentIndex();
  // The index is -1 when nothing is selected, as with an empty material list; the stored base
  // material is then kept.
  if (index >= 0) m_options.baseMaterial = mlGetMaterialId(index);
  if (hasZeroConductivity(m_options.baseMaterial) && m_options.flowLines.IsOn()) {
    utMessage(MSG_WARNING, "No flow lines will be displayed because at least one k value equals zero.");
    m_options.flowLines.SetOn(0);
  }
}

void spInstallDisplayOptionsPage() {
  mdSetMeshModelPages(kMesh2DModule, "SEEP2D", []() -> std::unique_ptr<DisplayOptionsPages> {
    // The test runs at each call of the factory, not at installation, so the page follows
    // simulations created or deleted later.
    if (!spSimulationExists()) return nullptr;
    return std::make_unique<Seep2dDisplayPages>();
  });
}
