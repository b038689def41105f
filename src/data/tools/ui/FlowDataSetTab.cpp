/*
 * Runs the steps common to the calculator's pages: choosing datasets in a tree, naming the result
 * and starting the computation. A field holds its choice as path text, which MapSelection writes
 * and OnCreateDataSet resolves to a dataset again. Compute, supplied by the derived page, is
 * reached only when every field has resolved. After a successful computation the project is marked
 * modified and a redraw requested.
 */
#include "data/tools/ui/FlowDataSetTab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Messages.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/ETreeItemCtrl.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/EditZELT.h"

namespace {
enum { IDC_TREE = 2963, IDC_NAME = 125, IDC_CREATE = 3137 };

// The dataset of the node the path names, when the node is a dataset of that kind.
functionrec* resolvePath(const std::string& path, int kind) {
  // The cast yields null both for a path that names nothing and for a node that is no
  // ETreeItemFunc, so either counts as an invalid path.
  const auto* node = dynamic_cast<const ETreeItemFunc*>(ptFindItemByPath(nullptr, path));
  return node && node->GetKind() == kind ? node->GetDataSet() : nullptr;
}
}  // namespace

CFlowDataSetTab::CFlowDataSetTab(int templateId, const char* title, std::vector<PathField> fields,
                                 const char* initialName, std::vector<int> treeKinds, QWidget* parent)
    : CPropertyPageZELT(templateId, parent),
      m_fields(std::move(fields)),
      m_treeKinds(std::move(treeKinds)),
      m_tree(new CETreeItemCtrl(IDC_TREE, this)),
      m_fieldLayout(new QVBoxLayout),
      m_name(new CEditZELT(IDC_NAME, this)),
      m_create(new CButtonZELT("Create Data Set", IDC_CREATE, this)) {
  SetPageTitle(title);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(m_tree, 1);
  // m_maps and m_paths grow in step with m_fields, so one index stands for the same field in all
  // three; MapSelection and OnCreateDataSet rely on it.
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    const PathField& field = m_fields[i];
    m_fieldLayout->addWidget(new QLabel(field.label, this));
    auto* row = new QHBoxLayout;
    auto* map = new CButtonZELT("Map >", field.buttonId, this);
    auto* path = new CEditZELT(field.editId, this);
    row->addWidget(map);
    row->addWidget(path, 1);
    m_fieldLayout->addLayout(row);
    m_maps.push_back(map);
    m_paths.push_back(path);
    // The index is captured by value, as the loop variable is gone by the time the button is
    // clicked.
    connect(map, &QAbstractButton::clicked, this, [this, i] { MapSelection(static_cast<int>(i)); });
  }
  auto* right = new QVBoxLayout;
  // The layout becomes part of the page here but stays reachable through FieldLayout, so a derived
  // constructor can still append fields above the name row.
  right->addLayout(m_fieldLayout);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel("Name of new data set:", this));
  nameRow->addWidget(m_name, 1);
  right->addLayout(nameRow);
  right->addWidget(m_create);
  right->addStretch();
  layout->addLayout(right, 1);
  m_name->SetText(initialName);
  connect(m_create, &QAbstractButton::clicked, this, [this] { OnCreateDataSet(); });
}

bool CFlowDataSetTab::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  // Emptied first so that a repeated initialisation does not list the datasets twice.
  m_tree->clear();
  // Folders come along with the datasets they hold, so that like-named datasets of two solutions
  // can be told apart; folders without such datasets are left out.
  m_tree->AddSubtreeMatching(ptGetModuleRoot(MK_GRID3D), [this](const ETreeItem* node) {
    // A node is accepted for its own kind or for a descendant of one of the kinds; the second test
    // brings in the folders.
    return std::any_of(m_treeKinds.begin(), m_treeKinds.end(),
                       [node](int kind) { return node->GetKind() == kind || node->HasDescendantOfKind(kind); });
  }, true, nullptr);
  m_tree->ExpandAll();
  return true;
}

void CFlowDataSetTab::MapSelection(int index) {
  const PathField& field = m_fields[index];
  const ETreeItem* selected = CETreeItemCtrl::GetNode(m_tree->currentItem());
  // Having nothing selected is treated like a wrong kind: the field keeps its text, and a warning
  // appears only if the field has one.
  if (!selected || selected->GetKind() != field.kind) {
    if (field.wrongSelection) utMessage(MSG_WARNING, field.wrongSelection);
    return;
  }
  m_paths[index]->SetText(QString::fromStdString(ptGetItemNamePath(selected)));
}

// Fields are checked in order and the first invalid one ends the attempt with its own message,
// before anything is computed. On success, datasets[i] belongs to field i.
void CFlowDataSetTab::OnCreateDataSet() {
  std::vector<functionrec*> datasets;
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    functionrec* dataset = resolvePath(m_paths[i]->text().toStdString(), m_fields[i].kind);
    if (!dataset) {
      utMessage(MSG_WARNING, m_fields[i].invalidPath);
      return;
    }
    datasets.push_back(dataset);
  }
  // A refused computation has told the user why and left the project as it was.
  if (!Compute(datasets, m_name->text().toStdString())) return;
  // Both callbacks are optional; one that is not set is skipped.
  const DataSetItemServices& services = fnGetDataSetItemServices();
  if (services.setProjectModified) services.setProjectModified();
  if (services.requestRedraw) services.requestRedraw();
}
