// The Variogram Editor shows the anisotropy ratios with two decimals, whether they come from the
// structure or from dragging their sliders, its list always shows the variogram its commands act on,
// and it enables its controls for what it holds.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QSlider>
#include <memory>

#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/ui/DlgKrigvariogram.h"
#include "geom/tin/VertexList.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

enum {
  kAnis1 = 9, kAnis2 = 10, kAnis1Slider = 1030, kNewVariogram = 5, kDeleteVariogram = 6, kEditVariogram = 15,
  kVariogramList = 1025
};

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

TEST(VariogramEditorGuiTest, AfterADeleteTheFirstVariogramIsSelectedInTheList) {
  ensureApplication();
  EKrigingData data;
  for (const char* name : {"first", "second", "third"}) {
    auto v = std::make_unique<EExpVariogram>();
    v->name = name;
    data.expVariograms.push_back(std::move(v));
  }
  scatterrec set{SCATTER_KIND_2D};
  CDlgKrigvariogram dialog(data, true, &set, false);
  dialog.show();
  auto* list = static_cast<QListWidget*>(kitDialogItem(&dialog, kVariogramList));
  list->setCurrentRow(1);
  static_cast<QAbstractButton*>(kitDialogItem(&dialog, kDeleteVariogram))->click();
  ASSERT_EQ(dialog.Data().expVariograms.size(), 2u);
  EXPECT_EQ(dialog.Data().expVariograms[1]->name, "third");
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->currentRow(), 0);
  dialog.hide();
}

// New selects the variogram it made and Edit... keeps the one it edited, so that the next Edit... or
// Delete acts on it.
TEST(VariogramEditorGuiTest, NewAndEditLeaveTheirVariogramSelected) {
  ensureApplication();
  EKrigingData data;
  for (const char* name : {"first", "second"}) {
    auto v = std::make_unique<EExpVariogram>();
    v->name = name;
    data.expVariograms.push_back(std::move(v));
  }
  scatterrec set{SCATTER_KIND_2D};
  for (const double value : {1.0, 4.0}) {
    vertexrec* p = nullptr;
    vrAddVertex(set.points, p, true);
    p->y = 10.0 * set.points.count;
    p->scalarValue = value;
  }
  CDlgKrigvariogram dialog(data, true, &set, false);
  dialog.show();
  auto* list = static_cast<QListWidget*>(kitDialogItem(&dialog, kVariogramList));
  const struct {
    int button, rowBefore, rowAfter, count;
  } steps[] = {{kNewVariogram, 0, 2, 3}, {kEditVariogram, 1, 1, 3}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.button);
    list->setCurrentRow(step.rowBefore);
    whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
    static_cast<QAbstractButton*>(kitDialogItem(&dialog, step.button))->click();
    ASSERT_EQ(static_cast<int>(dialog.Data().expVariograms.size()), step.count);
    EXPECT_EQ(list->currentRow(), step.rowAfter);
  }
  // Delete now takes the row Edit... left selected.
  static_cast<QAbstractButton*>(kitDialogItem(&dialog, kDeleteVariogram))->click();
  ASSERT_EQ(dialog.Data().expVariograms.size(), 2u);
  EXPECT_EQ(dialog.Data().expVariograms[0]->name, "first");
  dialog.hide();
  vrFreeVertexList(set.points);
}

// Which controls the editor enables for its set, variograms and structures: no set makes and edits no
// variogram, the nugget belongs to the first structure, the second anisotropy and the dip only to 3D.
TEST(VariogramEditorGuiTest, ControlsFollowTheSetTheVariogramsAndTheSelectedStructure) {
  ensureApplication();
  enum { kNew = 5, kEdit = 15, kDelete = 6, kList = 1025, kStructureDelete = 46, kModel = 7, kNugget = 26,
         kNuggetSlider = 1027, kContributionSlider = 1029, kDip = 35, kStandard = 2932 };
  const int ids[] = {kNew, kEdit, kDelete, kList, kStructureDelete, kModel, kNugget, kNuggetSlider,
                     kContributionSlider, kAnis2, kDip, kStandard};
  const struct Case {
    const char* name;
    bool withSet, is2D;
    int variograms, structures, selected;
    bool enabled[12];  // in the order of ids
  } cases[] = {
      {"nothing", false, true, 0, 0, -1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"a structure, no set", false, true, 0, 1, 0, {0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1}},
      {"a set, nothing made", true, false, 0, 0, -1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"2D, first structure", true, true, 1, 1, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}},
      {"3D, second structure", true, false, 1, 2, 1, {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EKrigingData data;
    for (int v = 0; v < c.variograms; ++v) data.expVariograms.push_back(std::make_unique<EExpVariogram>());
    for (int s = 0; s < c.structures; ++s) data.structures.push_back(std::make_unique<EVariogramStructure>());
    scatterrec set{c.is2D ? SCATTER_KIND_2D : SCATTER_KIND_3D};
    CDlgKrigvariogram dialog(data, c.is2D, c.withSet ? &set : nullptr, false);
    dialog.show();
    if (c.selected > 0) static_cast<QListWidget*>(kitDialogItem(&dialog, 1026))->setCurrentRow(c.selected);
    for (std::size_t k = 0; k < std::size(ids); ++k)
      EXPECT_EQ(kitDialogItem(&dialog, ids[k])->isEnabled(), c.enabled[k]) << "control " << ids[k];
    dialog.hide();
  }
}

}  // namespace
