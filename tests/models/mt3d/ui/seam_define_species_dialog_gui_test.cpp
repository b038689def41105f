// The SEAM3D "Define Species" on screen: the counts and their limits, the process boxes and the
// products they allow, label edits of the numbered species only, Finish and "< Back".
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>

#include "models/mt3d/ui/CDlgMtSeamDefineSpecies.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ListCtrlZELT.h"

namespace {

// Ids of the count fields, the process boxes and the two closing buttons. The dialog's result
// equals the id of the button pressed, 1 for Finish and 2 for "< Back".
enum {
  kTracers = 27, kSubstrates = 29, kNutrients = 45, kDaughters = 28, kRecalcitrant = 35, kIncludePce = 30,
  kCometabolizeTce = 37, kCometabolizeDce = 38, kCometabolizeVc = 39, kNo3 = 16, kMethanogenesis = 18,
  kMethanotrophs = 21, kNox = 22, kMnII = 23, kFinish = 1, kBack = 2,
};

class SeamDefineSpeciesDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  static QAbstractButton* button(QWidget* dialog, int id) {
    return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id));
  }
  static QLineEdit* edit(QWidget* dialog, int id) { return qobject_cast<QLineEdit*>(kitDialogItem(dialog, id)); }
  // Joins the list's rows in their order. A comma follows the last name too, so the expected
  // strings end in one.
  static std::string names(const CDlgMtSeamDefineSpecies& d) {
    std::string out;
    for (int i = 0; i < d.Names()->count(); ++i) out += d.Names()->item(i)->text().toStdString() + ",";
    return out;
  }
  // Ends a label edit of the row with the text, as the list view's editor does.
  static void label(CDlgMtSeamDefineSpecies& d, int row, const char* text) { d.Names()->item(row)->setText(text); }
  // Taking the texts empties the recorder, so each call gives only what came since the last.
  std::vector<std::string> texts() { return ui.takeMessageTexts(); }
  RecordingUserInterface ui;
};

// The package switches of the simulation the dialog serves.
struct Packages {
  Packages(bool bio, bool cmt, bool rdp) {
    // The reaction package is on in every case; the tests vary only the three that decide which
    // controls can be used.
    on[mtpkg::rct] = true;
    on[mtpkg::bio] = bio;
    on[mtpkg::cmt] = cmt;
    on[mtpkg::rdp] = rdp;
  }
  bool on[mtpkg::count] = {};
};

TEST_F(SeamDefineSpeciesDialogTest, CountsCometabolismAndProductsShapeTheNames) {
  EMtSeam3DDefineSpecies definition;
  CDlgMtSeamDefineSpecies dialog(definition, Packages(true, true, true).on, {});
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Define Species");
  EXPECT_EQ(button(&dialog, kFinish)->text(), "Finish");
  EXPECT_EQ(button(&dialog, kBack)->text(), "< Back");
  EXPECT_FALSE(button(&dialog, kMethanotrophs)->isEnabled());
  // The default definition brings one substrate and aerobic degradation, and the dechlorination
  // package adds TCE to Chloride and two reducers. PCE is missing until its box is ticked. The
  // populations stand last.
  EXPECT_EQ(names(dialog), "Substrate1,O2,TCE,DCE,VC,Ethene,Chloride,Aerobes,PCE/TCE Reducers,DCE/VC Reducers,");

  // Recalcitrant and cometabolised compounds share three places: after two boxes the count of 3
  // drops to 3 - 2 = 1, and after the third to 0.
  edit(&dialog, kRecalcitrant)->setText("3");
  for (int id : {kCometabolizeTce, kCometabolizeDce}) button(&dialog, id)->click();
  EXPECT_EQ(edit(&dialog, kRecalcitrant)->text(), "1") << "two cometabolised compounds leave room for one";
  button(&dialog, kCometabolizeVc)->click();
  EXPECT_EQ(edit(&dialog, kRecalcitrant)->text(), "0");

  // Daughters cannot outnumber substrates, so lowering the substrates from 3 to 1 pulls the
  // daughters down from 2 to 1.
  edit(&dialog, kSubstrates)->setText("3");
  edit(&dialog, kDaughters)->setText("2");
  edit(&dialog, kSubstrates)->setText("1");
  EXPECT_EQ(edit(&dialog, kDaughters)->text(), "1");

  // A product box opens only with its own reduction: nitrate frees NOX, while MnII waits for
  // manganese.
  button(&dialog, kNo3)->click();
  EXPECT_TRUE(button(&dialog, kNox)->isEnabled());
  EXPECT_FALSE(button(&dialog, kMnII)->isEnabled());
  button(&dialog, kNox)->click();
  button(&dialog, kMethanogenesis)->click();
  // PCE goes in ahead of TCE, not at the end, so the names keep a fixed order however the boxes
  // were clicked.
  button(&dialog, kIncludePce)->click();
  EXPECT_EQ(names(dialog), "Substrate1,O2,NO3,NOX,CH4 (product),Daughter1,PCE,TCE,DCE,VC,Ethene,Chloride,Aerobes,"
                           "NO3 Reducers,Methanogens,PCE/TCE Reducers,DCE/VC Reducers,");
  // Clearing nitrate also unticks NOX, so both names and the NO3 reducers are gone from the
  // result.
  button(&dialog, kNo3)->click();
  EXPECT_FALSE(button(&dialog, kNox)->isChecked()) << "a product goes with its reduction";

  button(&dialog, kFinish)->click();
  EXPECT_EQ(dialog.result(), 1);
  std::vector<std::string> species;
  for (const EMtSpecies& s : dialog.species) species.push_back(s.name);
  // The list on screen also names the populations, but these are not species: the aerobes,
  // methanogens and reducers are left out here.
  EXPECT_EQ(species, (std::vector<std::string>{"Substrate1", "O2", "CH4 (product)", "Daughter1", "PCE", "TCE", "DCE",
                                               "VC", "Ethene", "Chloride"}));
  EXPECT_EQ(dialog.definition.numSubstrates, 1);
  EXPECT_EQ(dialog.definition.numDaughters, 1);
  EXPECT_EQ(dialog.definition.numRecalcitrant, 0);
  EXPECT_EQ(dialog.definition.cometabolizeVC, 1);
  EXPECT_EQ(dialog.definition.methanogenesis, 1);
  // NOX was ticked once, but clearing its reduction must also reach the stored definition.
  EXPECT_EQ(dialog.definition.trackNOX, 0);
  EXPECT_EQ(dialog.definition.aerobicDegradation, 1);
}

TEST_F(SeamDefineSpeciesDialogTest, OnlyTheNumberedSpeciesTakeNewNames) {
  EMtSeam3DDefineSpecies definition;
  // One tracer and the default single substrate account for the two species passed in, whose names
  // the list takes over in that order.
  definition.numTracers = 1;
  std::vector<EMtSpecies> species(2);
  species[0].name = "tracer";
  species[1].name = "benzene";
  CDlgMtSeamDefineSpecies dialog(definition, Packages(true, false, false).on, species);
  dialog.show();
  EXPECT_EQ(names(dialog), "tracer,benzene,O2,Aerobes,");
  // Whether a label can be edited is decided anew at each selection, through the list's edit
  // triggers.
  dialog.Names()->SelectItem(2, true);
  EXPECT_EQ(dialog.Names()->editTriggers(), QAbstractItemView::NoEditTriggers) << "O2 keeps its name";
  dialog.Names()->SelectItem(0, true);
  EXPECT_NE(dialog.Names()->editTriggers(), QAbstractItemView::NoEditTriggers);

  // A blank name brings a warning and "tracer" comes back, whereas the slash in "A/B" is simply
  // dropped, leaving "AB".
  label(dialog, 0, "");
  label(dialog, 1, "A/B");
  EXPECT_EQ(texts().at(0), "Please refrain from using blank names for species descriptions");
  EXPECT_EQ(names(dialog), "tracer,AB,O2,Aerobes,");
  // Nothing is left once the forbidden characters are removed, so the name falls back to a
  // numbered default, here written with a space.
  label(dialog, 1, "**");
  EXPECT_EQ(names(dialog), "tracer,Substrate 1,O2,Aerobes,");

  button(&dialog, kFinish)->click();
  // Tracer, substrate and O2; the aerobes in the fourth row are a population and do not count.
  EXPECT_EQ(dialog.species.size(), 3u);
  EXPECT_EQ(dialog.species[1].name, "Substrate 1");
}

TEST_F(SeamDefineSpeciesDialogTest, WithoutBiodegradationOnlyTracersAndBackChangesNothing) {
  EMtSeam3DDefineSpecies definition;
  // The default definition has a substrate and aerobic degradation, so both are cleared for the
  // list to start empty.
  definition.numSubstrates = 0;
  definition.aerobicDegradation = 0;
  CDlgMtSeamDefineSpecies dialog(definition, Packages(false, true, false).on, {});
  dialog.show();
  EXPECT_TRUE(edit(&dialog, kTracers)->isEnabled());
  // These counts and processes belong to biodegradation, which is off here.
  for (int id : {kSubstrates, kNutrients, kDaughters, kNo3}) EXPECT_FALSE(kitDialogItem(&dialog, id)->isEnabled()) << id;
  EXPECT_TRUE(edit(&dialog, kRecalcitrant)->isEnabled()) << "cometabolism on";
  EXPECT_FALSE(button(&dialog, kCometabolizeTce)->isEnabled()) << "needs dechlorination too";
  EXPECT_FALSE(dialog.Names()->isEnabled()) << "no names yet";
  // The first tracers give the list its names; with no typed names they are numbered from 1.
  edit(&dialog, kTracers)->setText("2");
  EXPECT_EQ(names(dialog), "Tracers1,Tracers2,");
  button(&dialog, kBack)->click();
  EXPECT_EQ(dialog.result(), 2);
  // The two tracers were already on screen, yet after "< Back" neither the species nor the
  // definition has taken them.
  EXPECT_TRUE(dialog.species.empty());
  EXPECT_EQ(dialog.definition, definition);
}

}  // namespace
