/*
 * Shows lines of text in a modal list and returns the index of the confirmed row, or -1 on Cancel;
 * the map code gets this function as its polygon chooser.
 */
#include "map/edit/ui/DlgChooseFeaturePolygon.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "map/edit/FeatureChoices.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

int choosePolygon(const std::vector<std::string>& lines) {
  // Qt widgets must be used in the GUI thread, so the dialog's whole life is inside this call.
  return ouCallInGuiThread([&lines] {
    QDialog dialog;
    dialog.setWindowTitle("Select Polygons");
    auto* list = new QListWidget(&dialog);
    for (const std::string& line : lines) list->addItem(QString::fromStdString(line));
    // OK without a click therefore returns 0; an empty list has no current row and gives -1, the
    // same as Cancel.
    list->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    return dialog.exec() == QDialog::Accepted ? list->currentRow() : -1;
  });
}

}  // namespace

void feInstallPolygonChooserDialog() { feSetPolygonChooser(choosePolygon); }
