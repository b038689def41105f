// The "Data" group of the cell shading and layer-contour options: a transport array that has a
// species, reaction parameter or acceptor-substrate pair to pick offers them under its own label; a
// MODFLOW array with stress periods offers the simulation's periods and shows the range at the one
// entered.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <string>
#include <vector>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/ui/GridDataSourceGroup.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

// Tests the data source group as a widget of its own, without the running program, by giving it
// made-up models through global hooks and reading its controls back by id. The hooks and the
// source record are filled in first, then the group is built on the record and Init called, and
// only then are the controls looked up. The group writes the user's choice back into the record it
// was given. The hooks outlive a test, so they are reset after each one.
class GridDataSourceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    fdiSetGridModelHooks(GridModel::Transport, {[] { return true; }, {}});
    fdiSetTransportKindQuery([] { return TransportKind::Rt3d; });
    // Array 36 gets two names and any other code three, so the number of entries in the picker
    // tells which list it asked for.
    fdiSetTransportPickerNames([](int code) {
      return code == 36 ? std::vector<std::string>{"k1", "k2"} : std::vector<std::string>{"a", "b", "c"};
    });
  }
  void TearDown() override { fdiResetGridModelHooks(); }
};

TEST_F(GridDataSourceTest, TheSpeciesPickerFollowsTheTransportArray) {
  struct Case {
    int code, species;
    const char* label;
    int entries, selected;
  };
  // Species 5 lies beyond the three names and falls back to the last index, 2. Array 22 has a
  // label but nothing to pick, although the hook would return three names for it, so the picker
  // stays empty and disabled at index -1.
  const Case cases[] = {
      {24, 1, "Species:", 3, 1},
      {24, 5, "Species:", 3, 2},
      {36, 0, "Reaction parameters:", 2, 0},
      {22, 0, "Species name:", 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    datasourcerec source;
    source.source = kSourceTransport, source.arrayCode = c.code, source.species = c.species;
    CGridDataSourceGroup group(source, false, nullptr);
    group.Init();
    auto* picker = qobject_cast<QComboBox*>(kitDialogItem(&group, CGridDataSourceGroup::IDC_SPECIES));
    auto* label = qobject_cast<QLabel*>(kitDialogItem(&group, CGridDataSourceGroup::IDC_SPECIES_LABEL));
    ASSERT_TRUE(picker && label);
    EXPECT_EQ(label->text().toStdString(), c.label);
    EXPECT_EQ(picker->count(), c.entries);
    EXPECT_EQ(picker->isEnabled(), c.entries > 0);
    EXPECT_EQ(picker->currentIndex(), c.selected);
    // Without entries there is no index to write back, so the record is compared only where a
    // choice exists.
    if (c.entries > 0) {
      EXPECT_EQ(source.species, c.selected) << "the index picked is the one asked for";
    }
    auto* transport = qobject_cast<QAbstractButton*>(kitDialogItem(&group, CGridDataSourceGroup::IDC_TRANSPORT));
    EXPECT_EQ(transport->text().toStdString(), "RT3D");
  }
}

TEST_F(GridDataSourceTest, AStressPeriodArrayOffersTheSimulationsPeriodsAndShowsTheRangeAtTheOneEntered) {
  // Two cells, with ids 1 and 2, so the maximum is always the value of cell 2: 10 x 1 + 2 = 12 in
  // period 1.
  ASSERT_TRUE(fdiBuildUnit3DGrid(2, 1, 1));
  fdiSetGridModelHooks(GridModel::Modflow, {[] { return true; }, {}});
  // Recharge of cell c in period p is 10 p + c.
  fdiSetGridModelArrayValues(GridModel::Modflow, [](int cellId, const datasourcerec& s, double& value) {
    value = 10.0 * s.stressPeriod + cellId;
    return true;
  });
  // With three periods, entering 2 gives 22, and entering 7 is held at period 3 and gives 32. With
  // no periods the field is disabled and the maximum stays at 12.
  const struct {
    int periods;
    bool offered;
    int entered;
    const char* maximum;
  } cases[] = {{0, false, 2, "12"}, {3, true, 2, "22"}, {3, true, 7, "32"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.periods * 10 + c.entered);
    fdiSetModflowStressPeriodCountQuery([&c] { return c.periods; });
    datasourcerec source;
    source.source = kSourceModflow, source.arrayCode = 8, source.stressPeriod = 1;
    CGridDataSourceGroup group(source, false, nullptr);
    int changes = 0;
    // Attached before Init, so the single change counted below also shows that Init reports none.
    group.onChanged = [&changes] { ++changes; };
    group.Init();
    auto* period = dynamic_cast<CEditZELTInt*>(kitDialogItem(&group, CGridDataSourceGroup::IDC_STRESS_PERIOD));
    auto* maximum = qobject_cast<QLabel*>(kitDialogItem(&group, CGridDataSourceGroup::IDC_MAX));
    ASSERT_TRUE(period && maximum);
    EXPECT_EQ(period->isEnabled(), c.offered);
    EXPECT_EQ(maximum->text().toStdString(), "12");
    if (!c.offered) continue;
    // The edit takes no period beyond the simulation's last.
    period->SetInt(c.entered);
    // Raised by hand, because setting the number from code does not end the edit.
    emit period->editingFinished();
    EXPECT_EQ(maximum->text().toStdString(), c.maximum);
    EXPECT_EQ(changes, 1);
  }
  // TearDown resets only the hooks, so the grid is removed here.
  daDelete3DGridData(0);
}

}  // namespace
