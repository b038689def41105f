/*
 * Builds the two-page wizard from an import run and installs it as the sheet of the text import.
 * runSheet shows it modally through a call in the GUI thread and hands out the mapping of step 2
 * only after Finish, so any other way out leaves the caller's mapping as it was.
 */
#include "io/textimport/ui/CTextImportWiz.h"

#include <QApplication>

#include "io/project/OpenFile.h"
#include "io/textimport/TextImportDriver.h"
#include "io/textimport/TextImportRun.h"
#include "io/textimport/ui/CDlgTextImportWiz1.h"
#include "io/textimport/ui/CDlgTextImportWiz2.h"
#include "platform/BusyLift.h"
#include "wingui/os/GuiThreadCall.h"

// m_step2 is declared before m_step1 and is therefore created first; step 1 needs its pointer.
CTextImportWiz::CTextImportWiz(const ETextImportRun& run, QWidget* parent)
    : CPropertySheetZELT("File Import Wizard", SHEET_WIZARD, parent),
      m_step2(new CDlgTextImportWiz2(this)),
      m_step1(new CDlgTextImportWiz1(m_step2, this)) {
  m_step2->SetKinds(run.Kinds());
  m_step2->SetFile(run.FileName(), run.BaseName(), run.File());
  m_step1->SetFile(run.File(), run.FileName(), run.Options());
  AddPage(m_step1);
  AddPage(m_step2);
}

namespace {

// Text files by extension, the delimited kind and the four kinds named after their tables.
constexpr int kTextKinds[] = {41, 75, 76, 77, 78};

bool runSheet(const ETextImportRun& run, ETextImportMapping& mapping) {
  return ouCallInGuiThread([&] {
           BusyLift idle;
           CTextImportWiz wizard(run, QApplication::activeWindow());
           if (wizard.DoModal() != ID_WIZFINISH) return 0;
           // Copied here because the wizard and its pages are gone once the lambda returns.
           mapping = wizard.Step2()->Mapping();
           return 1;
         }) == 1;
}

}  // namespace

void tiInstallTextImport() {
  tiSetTextImportSheet(runSheet);
  for (int kind : kTextKinds)
    daSetFileReader(kind, [](const FileReadRequest& request) { return daImportTextFile(request.fullPath); });
}
