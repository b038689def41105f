// The Variogram Editor shows the anisotropy ratios with two decimals, whether they come from the
// structure or from dragging their sliders.
#include <gtest/gtest.h>

#include <QSlider>
#include <memory>

#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/ui/DlgKrigvariogram.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

enum { kAnis1 = 9, kAnis2 = 10, kAnis1Slider = 1030 };

QString textOf(QWidget& dialog, int id) { return static_cast<CEditZELTFloat*>(kitDialogItem(&dialog, id))->text(); }

TEST(VariogramEditorGuiTest, AnisotropyRatiosShowTwoDecimals) {
  ensureApplication();
  EKrigingData data;
  auto structure = std::make_unique<EVariogramStructure>();
  structure->anis1 = 0.5;
  structure->anis2 = 0.3;
  data.structures.push_back(std::move(structure));
  CDlgKrigvariogram dialog(data, false, nullptr, false);
  dialog.show();
  EXPECT_EQ(textOf(dialog, kAnis1), "0.50");
  EXPECT_EQ(textOf(dialog, kAnis2), "0.30");

  auto* slider = static_cast<QSlider*>(kitDialogItem(&dialog, kAnis1Slider));
  slider->setSliderDown(true);
  slider->setSliderPosition(5123);  // a drag of the thumb
  slider->setSliderDown(false);
  EXPECT_EQ(textOf(dialog, kAnis1), "0.51");
  EXPECT_NEAR(dialog.Data().structures.front()->anis1, 0.5123, 1e-9) << "the structure follows the slider";
  dialog.hide();
}

}  // namespace
