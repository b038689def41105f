/*
 * Shows a warning text above a single name field and hands the name back when the dialog ends with
 * OK. The dialog works on its own copy in m_name, which DoDataExchange ties to the field.
 * Cancelling therefore leaves the caller's string as it was.
 */
#include "app/solid/ui/DlgFillBetweenTin.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELT.h"

namespace {

constexpr int IDC_NAME = 2848;
constexpr char kDisclaimer[] =
    "The \"Fill Between Tins -> Solids\" command is a nonsupported feature in KVX.  If you are interested in using "
    "KVX to create solid models of your stratigraphy then you should use the horizons approach.\n\nYou can learn "
    "more about the horizons approach in the KVX Help File. If you choose to use this command you do so at your own "
    "risk. The program may freeze or crash upon execution of this command.";

}  // namespace

CDlgFillBetweenTin::CDlgFillBetweenTin(const std::string& name, QWidget* parent)
    : CDialogZELT(513, parent), m_name(name) {
  setWindowTitle("Fill Between TINs");
  auto* disclaimer = new QGroupBox("Disclaimer", this);
  auto* text = new QLabel(kDisclaimer, disclaimer);
  // Without wrapping, each paragraph would be laid out as one line and stretch the dialog to its
  // width.
  text->setWordWrap(true);
  (new QVBoxLayout(disclaimer))->addWidget(text);
  auto* form = new QFormLayout;
  form->addRow("Solid Name:", new CEditZELT(IDC_NAME, this));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(disclaimer);
  layout->addLayout(form);
  layout->addLayout(kitHelpOkCancelRow(this));
}

void CDlgFillBetweenTin::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXText(dx, IDC_NAME, m_name);
}

bool spRunFillBetweenTinDialog(std::string& name) {
  CDlgFillBetweenTin dialog(name, QApplication::activeWindow());
  // A result of 1 means OK; with any other result the typed name is dropped along with the dialog.
  if (dialog.DoModal() != 1) return false;
  name = dialog.m_name;
  return true;
}
