// A boundary-condition dialog whose OK cannot write into the simulation's working file (gone from
// the disk while the dialog was up) says so and closes as cancelled: the project is not marked changed.
#include <filesystem>

#include "PackageFixture.h"
#include "core/project/ProjectState.h"
#include "models/modflow/packages/ui/ArealLaunchers.h"
#include "models/modflow/packages/ui/SourceSinkLaunchers.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/DialogZELT.h"

namespace {

class BcWriteFailureTest : public PackageFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
};

TEST_F(BcWriteFailureTest, OkThatCannotWriteWarnsAndClosesAsCancelled) {
  struct Case {
    const char* dialog;
    bool (*launch)();
  };
  const Case cases[] = {{"rivers", mfEditRivers},
                        {"wells", mfEditWells},
                        {"recharge", mfEditRecharge},
                        {"ET", [] { return mfEditET(-11); }}};
  transient(3, 2, 2, 2);
  addCells(0, {1});
  addCells(3, {2});
  ASSERT_TRUE(mfInitializeRecharge());
  ASSERT_TRUE(mfInitializeET());
  const std::filesystem::path store = mfModelData()->GetBcStore()->StorePath();
  const std::filesystem::path away = store.string() + ".away";
  for (const Case& c : cases) {
    setProjectModifiedFlags(PM_ALL, 0);
    ui.messages.clear();
    whenModal([&](QWidget* w) {
      std::filesystem::rename(store, away);
      static_cast<CDialogZELT*>(w)->OnOK();
    });
    EXPECT_FALSE(c.launch()) << c.dialog;
    std::filesystem::rename(away, store);
    ASSERT_EQ(ui.messages.size(), 1u) << c.dialog;
    EXPECT_EQ(ui.messages[0].text, "The boundary conditions could not be written to the model's working file.") << c.dialog;
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 0) << c.dialog;
  }
  EXPECT_EQ(storedIds(0), (std::vector<int>{1}));
  EXPECT_EQ(storedIds(3), (std::vector<int>{2}));
}

}  // namespace
