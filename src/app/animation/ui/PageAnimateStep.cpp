/*
 * Holds what the wizard's later pages share: saving before a page change, and a frame count field
 * with its spin control. Pages that show the field call flFrameCountField while building their
 * layout and flInitFrameCountSpin from OnInitDialog, once the controls exist.
 */
#include "app/animation/ui/PageAnimateStep.h"

#include <QHBoxLayout>
#include <limits>

#include "app/animation/ui/SheetAnimate.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/LabelledField.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

enum { IDC_FRAME_COUNT = 2763, IDC_FRAME_SPIN = 2764 };

}  // namespace

CPageAnimateStep::CPageAnimateStep(int templateId, int pageIndex, CSheetAnimate* sheet)
    : CPropertyPageZELT(templateId, sheet), m_sheet(sheet), m_pageIndex(pageIndex) {}

// Moves on only if the controls could be saved into the options. The result is -1 either way, so
// the sheet's GetNextPage makes the move.
int CPageAnimateStep::OnWizardNext() {
  if (UpdateData(true)) m_sheet->GetNextPage(m_pageIndex);
  return -1;
}

int CPageAnimateStep::OnWizardBack() {
  if (UpdateData(true)) m_sheet->GetPrevPage(m_pageIndex);
  return -1;
}

bool CPageAnimateStep::OnWizardFinish() { return UpdateData(true); }

// The byte carries the bool into dlgDDXCheckByte and back; any nonzero byte becomes true.
void flExchangeCheck(CDataExchange& dx, int id, bool& value) {
  unsigned char byte = value ? 1 : 0;
  dlgDDXCheckByte(dx, id, byte);
  value = byte != 0;
}

QWidget* flFrameCountField(QWidget* page) {
  auto* row = new QWidget(page);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* edit = new CEditZELTInt(IDC_FRAME_COUNT, page);
  // The spin control gets the same limits in flInitFrameCountSpin, so the two have to change
  // together.
  edit->SetIntRange(1, std::numeric_limits<int>::max());
  layout->addWidget(kitLabelledField(page, "Number of frames:", edit));
  layout->addWidget(new CSpinButtonCtrlZELT(IDC_FRAME_SPIN, page));
  return row;
}

void flInitFrameCountSpin(QWidget* page, int frames) {
  auto* spin = dynamic_cast<CSpinButtonCtrlZELT*>(kitDialogItem(page, IDC_FRAME_SPIN));
  if (!spin) return;
  spin->SetRange(1, std::numeric_limits<int>::max());
  dlgPairControls(page, IDC_FRAME_SPIN, IDC_FRAME_COUNT);
  spin->SetPos(frames);
}
