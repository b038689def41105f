// Material names offered in dialogs.
#include "data/materials/ui/MaterialCombo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>

#include "data/materials/MaterialList.h"

namespace {
// QApplication keeps referring to argc and argv for as long as it lives, so they cannot be locals
// of the test.
int argc = 1;
char name[] = "zelt-test";
char* argv[] = {name, nullptr};

TEST(MaterialCombo, ReplacesItsItemsByTheNamesInListOrder) {
  // Qt allows one application object per process, so an existing one is reused.
  if (!qApp) new QApplication(argc, argv);
  mlDeleteAllMaterials();
  mlAddMaterial(4);
  // Adding 4 before 2 tells list order from id order.
  mlAddMaterial(2);
  QComboBox combo;
  combo.addItem("stale");
  mlFillMaterialCombo(&combo);
  ASSERT_EQ(combo.count(), 2);
  EXPECT_EQ(combo.itemText(0), "material_4");
  EXPECT_EQ(combo.itemText(1), "material_2");
  mlDeleteAllMaterials();
}

}  // namespace
