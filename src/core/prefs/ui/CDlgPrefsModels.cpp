/*
 * Shows the model executables in a table and lets the user type or browse for each path. Rows are
 * sorted by model name, so each name cell carries its model code, and Load and Store use that code
 * to reach the right executable. Unlike pages that work on record_, this one reads and writes the
 * program-wide model executables and the two switches kept with them.
 */
#include "core/prefs/ui/CDlgPrefsModels.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "base/io/ProgramFolders.h"
#include "core/prefs/ModelExecutables.h"
#include "wingui/dialogs/FileNames.h"

namespace {

// Data role of the name cell under which a row's model code is kept.
constexpr int kCodeRole = Qt::UserRole;

std::vector<int> codesByName() {
  std::vector<int> codes;
  for (int code = 0; code < MODEL_CODE_COUNT; ++code) codes.push_back(code);
  // If code 0 were named "B" and code 1 "A", the result would be 1, 0, and row 0 would stand for
  // code 1.
  std::sort(codes.begin(), codes.end(), [](int a, int b) { return GetModelName(a) < GetModelName(b); });
  return codes;
}

}  // namespace

CDlgPrefsModels::CDlgPrefsModels(PreferencesRecord& record, QWidget* parent) : CPrefsPage(record, parent) {
  grid_ = new QTableWidget(MODEL_CODE_COUNT, 3, this);
  grid_->setHorizontalHeaderLabels({"Model", "Executable", ""});
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  grid_->setColumnWidth(2, 80);
  // A long path loses its middle, so the executable's own name stays in view.
  grid_->setTextElideMode(Qt::ElideMiddle);
  const std::vector<int> codes = codesByName();
  for (int row = 0; row < MODEL_CODE_COUNT; ++row) {
    auto* name = new QTableWidgetItem(QString::fromStdString(GetModelName(codes[static_cast<size_t>(row)])));
    // Enabled without the editable or selectable flag, so a model's name cannot be changed. The
    // path cell below keeps the default flags and can be typed into.
    name->setFlags(Qt::ItemIsEnabled);
    name->setBackground(palette().button());
    name->setData(kCodeRole, codes[static_cast<size_t>(row)]);
    grid_->setItem(row, 0, name);
    grid_->setItem(row, 1, new QTableWidgetItem);
    auto* browse = new QPushButton("Browse...", grid_);
    // The row number is captured by value; it stays right as long as the rows are not reordered
    // after this loop.
    connect(browse, &QPushButton::clicked, this, [this, row] { Browse(row); });
    grid_->setCellWidget(row, 2, browse);
  }
  // Every model's row shows without scrolling.
  grid_->resizeColumnToContents(0);
  // The vertical header is hidden but still gives the summed height of the rows.
  grid_->setMinimumHeight(grid_->horizontalHeader()->sizeHint().height() + grid_->verticalHeader()->length() +
                          2 * grid_->frameWidth());
  // Leaves at least 320 pixels for the path column between the name and button columns.
  grid_->setMinimumWidth(grid_->columnWidth(0) + 320 + grid_->columnWidth(2) + 2 * grid_->frameWidth());
  form_->addRow(grid_);
  // Both switches share a row: the page with every model's row is as tall as a small screen allows.
  useWrapper_ = new QCheckBox("Use Model Wrapper", this);
  checkFlow_ = new QCheckBox("Check flow properties before running MODFLOW", this);
  auto* switches = new QHBoxLayout;
  switches->addWidget(useWrapper_);
  switches->addWidget(checkFlow_);
  switches->addStretch();
  form_->addRow(switches);
}

void CDlgPrefsModels::Browse(int row) {
  const QString path = grid_->item(row, 1)->text();
  // With no path defined the dialog starts in the program's models folder, otherwise in the folder
  // of the present executable.
  std::string folder = path == NOT_DEFINED_PATH ? ouGetProgramDirectory() + "models"
                                                : QFileInfo(path).absolutePath().toStdString();
  std::string name;
  // When the dialog returns false the cell keeps its path. Otherwise folder and name are joined
  // with nothing added between them. The choice stays in the grid until Store.
  if (ouGetOpenFileName("Select Model Executable", folder, name, "All Files (*.*)|*.*|", 0, "", false, false))
    grid_->item(row, 1)->setText(QString::fromStdString(folder + name));
}

void CDlgPrefsModels::Load() {
  for (int row = 0; row < MODEL_CODE_COUNT; ++row) {
    // The code comes from the row's name cell, since row numbers follow the sorted names and not
    // the codes.
    const int code = grid_->item(row, 0)->data(kCodeRole).toInt();
    grid_->item(row, 1)->setText(QString::fromStdString(GetModelExecutablePath(code)));
  }
  useWrapper_->setChecked(modelExecutables().useModelWrapper != 0);
  checkFlow_->setChecked(modelExecutables().checkFlowBeforeRun != 0);
}

bool CDlgPrefsModels::Store() {
  for (int row = 0; row < MODEL_CODE_COUNT; ++row)
    SetModelExecutablePath(grid_->item(row, 0)->data(kCodeRole).toInt(), grid_->item(row, 1)->text().toStdString());
  modelExecutables().useModelWrapper = useWrapper_->isChecked() ? 1 : 0;
  modelExecutables().checkFlowBeforeRun = checkFlow_->isChecked() ? 1 : 0;
  return true;
}
