/*
 * Supplies the recharge and ET variants of the areal dialog: option texts, array lists and the
 * mapping between list rows and array kinds. The option is kept from 0 here and from 1 in the
 * package record. Option 1 adds the layer indicator as the last row, so the other rows keep their
 * numbers whichever option is chosen.
 */
#include "models/modflow/packages/ui/ArealDialogs.h"

#include <QGroupBox>

#include "models/modflow/simulation/PackageRecords.h"
#include "uikit/ui/ComboBoxZELT.h"

namespace {

// Array kinds in list order; the layer indicator, last, only with option 1.
constexpr int kRechargeKinds[] = {4, 5};
// Row order differs from kind order: row 1, the maximum rate, is kind 2, and kind 1 is row 2.
constexpr int kEtKinds[] = {0, 2, 1, 3};

// Inverse of the kind tables; -1 when the package has no such array.
template <size_t N>
int indexOf(const int (&kinds)[N], int kind) {
  for (size_t i = 0; i < N; ++i)
    if (kinds[i] == kind) return static_cast<int>(i);
  return -1;
}

}  // namespace

CDlgMfRch::CDlgMfRch(std::unique_ptr<EMfBcAreal> working, QWidget* parent)
    : CDlgMfAreal(4, std::move(working), parent) {
  // Set here because a virtual call made in the base constructor would not reach this class's
  // override.
  m_option = RecordOption();
}

// Record option 2 becomes 1, the choice that shows the layer indicator; without a record the first
// option is taken.
int CDlgMfRch::RecordOption() const { return mfPackages().recharge ? mfPackages().recharge->option - 1 : 0; }

bool CDlgMfRch::OnInitDialog() {
  CDlgMfAreal::OnInitDialog();
  setWindowTitle("MODFLOW Recharge Package");
  m_optionGroup->setTitle("Recharge option");
  return true;
}

void CDlgMfRch::FillOptionList() {
  for (const char* text : {"Recharge only at top layer", "Recharge at specified vertical cells",
                           "Recharge at highest active cell"})
    m_optionList->AddString(text);
}

void CDlgMfRch::FillArrayList() {
  m_arrayList->clear();
  m_arrayList->AddString("Flux");
  if (m_option == 1) m_arrayList->AddString("Layer indicator");
  SelectArrayListItem();
}

// Every row but 1 means the flux, including -1 for no selection.
int CDlgMfRch::GetArrayKind(int listIndex) { return kRechargeKinds[listIndex == 1 ? 1 : 0]; }
int CDlgMfRch::ListIndexOfKind(int kind) { return indexOf(kRechargeKinds, kind); }

CDlgMfET::CDlgMfET(int kind, std::unique_ptr<EMfBcAreal> working, QWidget* parent)
    : CDlgMfAreal(kind, std::move(working), parent) {
  m_option = RecordOption();
}

int CDlgMfET::RecordOption() const {
  return mfPackages().evapotranspiration ? mfPackages().evapotranspiration->option - 1 : 0;
}

bool CDlgMfET::OnInitDialog() {
  CDlgMfAreal::OnInitDialog();
  setWindowTitle("MODFLOW ET Package");
  m_optionGroup->setTitle("ET option");
  return true;
}

void CDlgMfET::FillOptionList() {
  for (const char* text : {"ET only at top layer", "ET at specified vertical cells", "ET at highest active cell"})
    m_optionList->AddString(text);
}

void CDlgMfET::FillArrayList() {
  m_arrayList->clear();
  for (const char* text : {"Elevation", "Max ET rate", "ET extinction depth"}) m_arrayList->AddString(text);
  if (m_option == 1) m_arrayList->AddString("Layer indicator");
  SelectArrayListItem();
}

// A row outside the table falls back to the elevation.
int CDlgMfET::GetArrayKind(int listIndex) { return kEtKinds[listIndex >= 0 && listIndex < 4 ? listIndex : 0]; }
int CDlgMfET::ListIndexOfKind(int kind) { return indexOf(kEtKinds, kind); }
