// The recharge and ET dialogs on screen: the array list follows the option, the first array shown
// follows the launcher's code, and "Use previous" locks the array and its buttons.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "PackageFixture.h"
#include "models/modflow/packages/ui/ArealDialogs.h"
#include "models/modflow/packages/ui/ArealLaunchers.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

class ArealDialogsTest : public PackageFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    PackageFixture::SetUp();
    transient(3, 2, 2, 2);
    if (!mfPackages().recharge) ASSERT_TRUE(mfInitializeRecharge());
    if (!mfPackages().evapotranspiration) ASSERT_TRUE(mfInitializeET());
  }
  static QComboBox* combo(QWidget* dialog, int id) { return qobject_cast<QComboBox*>(kitDialogItem(dialog, id)); }
  static QStringList texts(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
  }
};

TEST_F(ArealDialogsTest, TheLayerIndicatorIsListedOnlyForSpecifiedVerticalCells) {
  mfPackages().recharge->option = 1;
  CDlgMfRch dialog(std::make_unique<EMfBcRech>());
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "MODFLOW Recharge Package");
  QComboBox* arrays = combo(&dialog, CDlgMfAreal::IDC_ARRAY);
  EXPECT_EQ(texts(arrays), QStringList{"Flux"});
  combo(&dialog, CDlgMfAreal::IDC_OPTION)->setCurrentIndex(1);
  EXPECT_EQ(texts(arrays), (QStringList{"Flux", "Layer indicator"}));
  arrays->setCurrentIndex(1);
  EXPECT_EQ(dialog.Edit().Kind(), 5);
  EXPECT_EQ(dialog.Sheet()->GetItemText(1, 1), "1");
  combo(&dialog, CDlgMfAreal::IDC_OPTION)->setCurrentIndex(0);
  EXPECT_EQ(dialog.Edit().Kind(), 4);
  EXPECT_EQ(arrays->currentText(), "Flux");
  dialog.OnCancel();
}

TEST_F(ArealDialogsTest, EtShowsTheArrayOfTheCodeItWasOpenedWith) {
  for (auto [code, text] : {std::pair{-11, "Max ET rate"}, {-6, "ET extinction depth"}, {-8, "Elevation"}}) {
    QString shown, title;
    whenModal([&](QWidget* w) {
      title = w->windowTitle();
      shown = combo(w, CDlgMfAreal::IDC_ARRAY)->currentText();
      static_cast<CDialogZELT*>(w)->OnCancel();
    });
    EXPECT_FALSE(mfEditET(code));
    EXPECT_EQ(title, "MODFLOW ET Package");
    EXPECT_EQ(shown, text);
  }
  mfDeleteET();
  EXPECT_FALSE(mfEditET(-11));
}

TEST_F(ArealDialogsTest, UsePreviousShowsPeriodOneReadOnlyAndDisablesTheArrayButtons) {
  ASSERT_TRUE(mfModelData()->SetArealPeriodArray(0, 4, {{1, 2, 3}, {4, 5, 6}}, 1.0));
  mfModelData()->SetArealUseLast(1, 4, true);
  CDlgMfRch dialog(std::make_unique<EMfBcRech>());
  dialog.show();
  QWidget* usePrevious = kitDialogItem(&dialog, CDlgMfAreal::IDC_USE_PREVIOUS);
  EXPECT_FALSE(usePrevious->isEnabled());
  EXPECT_TRUE(kitDialogItem(&dialog, CDlgMfAreal::IDC_CONSTANT)->isEnabled());
  // No 2D grid of the arrays' size: no dataset exchange.
  EXPECT_FALSE(kitDialogItem(&dialog, CDlgMfAreal::IDC_FROM_DATASET)->isEnabled());
  EXPECT_FALSE(kitDialogItem(&dialog, CDlgMfAreal::IDC_TO_DATASET)->isEnabled());
  qobject_cast<QLineEdit*>(kitDialogItem(&dialog, CDlgMfAreal::IDC_PERIOD))->setText("2");
  EXPECT_EQ(dialog.Edit().CurrentPeriod(), 2);
  EXPECT_TRUE(usePrevious->isEnabled());
  EXPECT_EQ(dialog.Sheet()->GetItemText(2, 3), "6.0");
  EXPECT_FALSE(isEditableCell(*dialog.Sheet()->GetCell(2, 3)));
  for (int id : {CDlgMfAreal::IDC_MULTIPLIER, CDlgMfAreal::IDC_CONSTANT, CDlgMfAreal::IDC_FROM_DATASET,
                 CDlgMfAreal::IDC_TO_DATASET})
    EXPECT_FALSE(kitDialogItem(&dialog, id)->isEnabled()) << id;
  dialog.OnCancel();
}

}  // namespace
