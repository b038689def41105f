// The palette dialogs: the colour table, the new palette dialog and the colour options dialog's
// palette edits, each run modally with the test acting on the dialog once it is up.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "display/ColorRampSettings.h"
#include "display/Palettes.h"
#include "display/ui/CDlgColorOptions.h"
#include "display/ui/CDlgNewPalette.h"
#include "display/ui/CDlgPaletteTable.h"
#include "platform/RecordingUserInterface.h"
#include "app/ui/graphics/SurfaceFormat.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/StyleCells.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

// A missing caption is recorded as a failure without leaving the function, so the caller still
// gets null.
QAbstractButton* button(QWidget* dialog, const QString& text) {
  for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
    if (b->text() == text) return b;
  ADD_FAILURE() << "no button " << text.toStdString();
  return nullptr;
}

// Tool buttons are also abstract buttons; searching for the narrower type keeps a push button with
// the same caption from being taken.
QToolButton* tool(QWidget* dialog, const QString& text) {
  for (QToolButton* b : dialog->findChildren<QToolButton*>())
    if (b->text() == text) return b;
  ADD_FAILURE() << "no tool " << text.toStdString();
  return nullptr;
}

// Reds run 10, 20, 30 and so on, so an entry can be recognised after it has moved; 25 entries are
// the most that fit in a byte. The list owns the palette, and the pointer returned must not be
// used once the palette is deleted.
paletterec* addFraction(const std::string& name, std::vector<double> values) {
  auto p = std::make_unique<paletterec>();
  p->name = name;
  for (size_t i = 0; i < values.size(); ++i) p->colors.push_back({static_cast<unsigned char>(10 * (i + 1)), 0, 0, 0});
  p->values = std::move(values);
  return paAddPalette(std::move(p));
}

std::vector<int> reds(const paletterec& p) {
  std::vector<int> result;
  for (const drColor& c : p.colors) result.push_back(c.red);
  return result;
}

// Only the palette list is emptied around each test. The count of new palettes carries on from
// test to test, so tests that depend on it read it first.
class PaletteDialogsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    drUseCompatibilityProfile();
    ensureApplication();
  }
  void SetUp() override { paDeleteAllPalettes(); }
  void TearDown() override { paDeleteAllPalettes(); }

  RecordingUserInterface ui;
};

TEST_F(PaletteDialogsTest, TypedValuesAreKeptOnTheScaleAndOkSortsTheRows) {
  paletterec* palette = addFraction("p", {0.1});
  CDlgPaletteTable dialog(0);
  // DoModal blocks until the dialog closes, so the actions on it are registered beforehand and run
  // once it is up. The same pattern is used in the tests below.
  whenModal([&](QWidget*) {
    CSpreadSheetZELT* grid = dialog.Grid();
    EXPECT_EQ(grid->GetItemText(1, 2), "0.1000");
    const struct {
      const char* typed;
      const char* shown;
    } edits[] = {{"1.5", "1.0000"}, {"-3", "0.0000"}, {"0.8", "0.8000"}, {"lots", "lots"}, {"nan", "nan"}};
    for (const auto& e : edits) {
      grid->SetItemText(1, 2, e.typed);
      // Writing a cell from code is not an end of editing, so the notice the grid would send is
      // passed on by hand. Numbers are then clamped and shown with four decimals, while text that
      // is no finite number stays as typed.
      dialog.OnGridNotify(grid, GRID_END_EDIT, 1, 2);
      EXPECT_EQ(grid->GetItemText(1, 2), e.shown) << e.typed;
    }
    // These cells get no end-of-edit notice, so OK has to read, filter and sort the rows itself.
    grid->SetItemText(1, 2, "0.8");
    grid->SetItemText(2, 2, "0.2");
    // Row 2 has no entry in the palette, so it is given a colour. Red is the lowest byte, which
    // makes this one pure red.
    dynamic_cast<CGridCellColorCtrl*>(grid->GetCell(2, 1))->SetData(0x0000FF);
    grid->SetItemText(3, 2, "");  // a colour without a value is dropped
    grid->SetItemText(4, 2, "nan");  // no value either: it has no place on the scale
    button(&dialog, "OK")->click();
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(palette->values, (std::vector<double>{0.2, 0.8}));
  // Sorting moves whole rows: the red 10 of the original entry goes along with 0.8 to the second
  // place.
  EXPECT_EQ(palette->colors[0].red, 255) << "0.2 keeps its own colour";
  EXPECT_EQ(palette->colors[1].red, 10);
}

TEST_F(PaletteDialogsTest, CancelLeavesThePaletteUnchanged) {
  paletterec* palette = addFraction("p", {0.1, 0.9});
  CDlgPaletteTable dialog(0);
  whenModal([&](QWidget*) {
    // Blanking the value would drop the row on OK; the palette keeping both entries shows that the
    // table works on its own copy until then.
    dialog.Grid()->SetItemText(1, 2, "");
    button(&dialog, "Cancel")->click();
  });
  EXPECT_EQ(dialog.DoModal(), 2);
  EXPECT_EQ(palette->values, (std::vector<double>{0.1, 0.9}));
}

// A values palette keeps typed values on its own scale and names that scale above the table; a
// fraction palette names the unit range.
TEST_F(PaletteDialogsTest, TheRangeLabelAndTheTypedValuesFollowThePaletteKind) {
  const struct {
    int useValues;
    const char* label;
    const char* below;
    const char* above;
  } cases[] = {{1, "Range of values (10.0000 to 90.0000)", "10.0000", "90.0000"},
               {0, "Range of values (0.0 to 1.0)", "0.0000", "1.0000"}};
  for (const auto& c : cases) {
    paDeleteAllPalettes();
    paletterec* palette = addFraction("p", {0.5});
    palette->useValues = c.useValues;
    // The range is set before the dialog is built, since the label and the limits come from it.
    // The value 50 lies inside, so nothing but the typed numbers gets clamped.
    if (c.useValues) palette->values = {50.0}, palette->minimum = 10.0, palette->maximum = 90.0;
    CDlgPaletteTable dialog(0);
    whenModal([&](QWidget* modal) {
      auto* label = qobject_cast<QLabel*>(kitDialogItem(modal, 1015));
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text().toStdString(), c.label);
      CSpreadSheetZELT* grid = dialog.Grid();
      // Both numbers lie outside either scale, so what is shown is the end of the scale itself.
      for (const auto& [typed, shown] : {std::pair{"-500", c.below}, std::pair{"500", c.above}}) {
        grid->SetItemText(1, 2, typed);
        dialog.OnGridNotify(grid, GRID_END_EDIT, 1, 2);
        EXPECT_EQ(grid->GetItemText(1, 2), shown) << c.label << " " << typed;
      }
      button(&dialog, "Cancel")->click();
    });
    dialog.DoModal();
  }
}

TEST_F(PaletteDialogsTest, NewPaletteDialogBuildsTheChosenRampAndProposesTheNextName) {
  // Earlier tests may have made palettes, so the expected name and the final count are taken
  // relative to this number.
  const int made = paGetNewPaletteCount();
  CDlgNewPalette dialog;
  whenModal([&](QWidget* modal) {
    auto* kinds = modal->findChild<QComboBox*>();
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(kinds->currentText(), "Intensity Ramp");
    kinds->setCurrentIndex(2);
    emit kinds->activated(2);
    auto* count = qobject_cast<QLineEdit*>(kitDialogItem(modal, 23));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), "10");
    dynamic_cast<CEditZELTFloat*>(count)->SetInt(7);
    // Qt does not emit textEdited for text set in code, so the signal stands in for the typing.
    emit count->textEdited("7");
    EXPECT_EQ(qobject_cast<QLineEdit*>(kitDialogItem(modal, 171))->text().toStdString(),
              "Palette" + std::to_string(made + 1));
    button(modal, "OK")->click();
  });
  const drColor blue{0, 0, 255, 0};
  // This call runs the dialog itself, so the callback above acts during it and no DoModal is
  // needed.
  std::unique_ptr<paletterec> palette = dialog.GetNewPalette(&blue);
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->count(), 7);
  // Seven hues lie 60 degrees apart: entry 1 is at 60, entry 4 at 240 and entry 6 at 360, which is
  // red again. The blue passed in does not tint a hue ramp.
  EXPECT_EQ(palette->colors[1].green, 255);  // yellow
  EXPECT_EQ(palette->colors[4].blue, 255);   // blue
  EXPECT_EQ(palette->colors[6].red, 255);    // red again
  EXPECT_EQ(palette->minimum, kPaletteNoRange);
  EXPECT_EQ(paGetNewPaletteCount(), made + 1);
}

TEST_F(PaletteDialogsTest, NewPaletteControlsFollowTheRampKindAndAZeroCountMakesNoPalette) {
  struct Row {
    int kind;
    bool colour, count;
    const char* shownCount;
  };
  // Each row is chosen after the one before it; the fixed ramps show their own four entries.
  const Row rows[] = {
      {3, false, false, "4"}, {2, false, true, "10"}, {0, true, true, "10"}, {4, false, false, "4"}, {1, true, true, "10"},
  };
  const int made = paGetNewPaletteCount();
  CDlgNewPalette dialog;
  whenModal([&](QWidget* modal) {
    auto* kinds = modal->findChild<QComboBox*>();
    auto* count = qobject_cast<QLineEdit*>(kitDialogItem(modal, 23));
    ASSERT_NE(kinds, nullptr);
    ASSERT_NE(count, nullptr);
    for (const Row& row : rows) {
      kinds->setCurrentIndex(row.kind);
      emit kinds->activated(row.kind);
      SCOPED_TRACE(kinds->currentText().toStdString());
      for (int id : {70, 1006}) EXPECT_EQ(kitDialogItem(modal, id)->isEnabled(), row.colour) << id;
      for (int id : {17415, 23}) EXPECT_EQ(kitDialogItem(modal, id)->isEnabled(), row.count) << id;
      EXPECT_EQ(count->text().toStdString(), row.shownCount);
    }
    // The last row left a ramp with a free count selected, so the zero is taken as the wanted
    // number of entries.
    dynamic_cast<CEditZELTFloat*>(count)->SetInt(0);
    emit count->textEdited("0");
    button(modal, "OK")->click();
  });
  // OK was pressed, yet no palette comes back, and the count stays put so that the next proposed
  // name is not used up.
  EXPECT_EQ(dialog.GetNewPalette(nullptr), nullptr);
  EXPECT_EQ(paGetNewPaletteCount(), made);
}

// Starting values for the colour options dialog. It writes its results back into these members on
// OK, so the object has to be declared before the dialog and outlive it.
struct RampInputs {
  int method = kRampPalette;
  drColor color{0, 128, 0, 0};
  double low = 0.0, high = 1.0;
  bool legend = false;
};

TEST_F(PaletteDialogsTest, ReverseMirrorsTheSelectedPalette) {
  paletterec* palette = addFraction("p", {0.0, 0.25, 1.0});
  paSetCurrentPalette(palette);
  RampInputs in;
  CDlgColorOptions dialog(in.method, in.color, in.low, in.high, nullptr, nullptr, nullptr, in.legend);
  whenModal([&](QWidget* modal) {
    button(modal, "Reverse")->click();
    button(modal, "OK")->click();
  });
  EXPECT_EQ(dialog.DoModal(), 1);
  // Each fraction v becomes 1 - v and the order is turned round: 0, 0.25, 1 gives 0, 0.75, 1. The
  // reds come out as 30, 20, 10, so the colours moved along.
  EXPECT_EQ(palette->values, (std::vector<double>{0.0, 0.75, 1.0}));
  EXPECT_EQ(reds(*palette), (std::vector<int>{30, 20, 10}));
  EXPECT_EQ(in.method, kRampPalette);
}

// The inputs ask for the palette method while the list is empty, so the dialog has to fall back to
// a ramp it can show.
TEST_F(PaletteDialogsTest, UserDefinedWithoutPalettesOpensAsTheIntensityRamp) {
  RampInputs in;
  in.high = 0.8;
  CDlgColorOptions dialog(in.method, in.color, in.low, in.high, nullptr, nullptr, nullptr, in.legend);
  whenModal([&](QWidget* modal) {
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(kitDialogItem(modal, 13))->isChecked());
    EXPECT_FALSE(kitDialogItem(modal, 2006)->isEnabled()) << "solid colour is never offered";
    button(modal, "Hue ramp")->click();
    button(modal, "OK")->click();
  });
  EXPECT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(in.method, kRampHue);
  EXPECT_EQ(in.low, 0.0);
  // The 0.8 belonged to the previous scale. Choosing the hue ramp sets that ramp's own range, 0 to
  // 240, instead of carrying the number over.
  EXPECT_EQ(in.high, 240.0);
}

// Opening on an empty list leaves no palette current, so palettes read later (a project, a
// palette file) do not make one current by the index a deleted list left behind.
TEST_F(PaletteDialogsTest, OpeningWithoutPalettesLeavesNoneCurrent) {
  addFraction("a", {0.0});
  // This makes index 1 current. If it outlived the deletion, "d" below would take that index and
  // become current without being chosen.
  paSetCurrentPalette(addFraction("b", {0.0}));
  paDeleteAllPalettes();
  RampInputs in;
  CDlgColorOptions dialog(in.method, in.color, in.low, in.high, nullptr, nullptr, nullptr, in.legend);
  whenModal([&](QWidget* modal) { button(modal, "Cancel")->click(); });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(paGetCurrentPaletteIndex(), -1);
  addFraction("c", {0.0});
  addFraction("d", {0.0});
  EXPECT_EQ(paGetCurrentPalette(), nullptr);
}

TEST_F(PaletteDialogsTest, DeletingEveryPaletteThenOkStoresTheIntensityRamp) {
  paSetCurrentPalette(addFraction("only", {0.0, 1.0}));
  RampInputs in;
  // Both ends are set to 0.5 so that the 0 and 1 stored at the end can only come from the dialog's
  // return to the intensity ramp.
  in.low = 0.5, in.high = 0.5;
  CDlgColorOptions dialog(in.method, in.color, in.low, in.high, nullptr, nullptr, nullptr, in.legend);
  whenModal([&](QWidget* modal) {
    button(modal, "Delete Palette")->click();
    // Item 173 is the delete button itself: with the last palette gone there is nothing more for
    // it to delete.
    EXPECT_FALSE(kitDialogItem(modal, 173)->isEnabled());
    button(modal, "OK")->click();
  });
  EXPECT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(paGetPaletteCount(), 0);
  EXPECT_EQ(in.method, kRampIntensity);
  EXPECT_EQ(in.low, 0.0);
  EXPECT_EQ(in.high, 1.0);
}

// A new palette named as an existing one asks a yes/no question: Yes puts it in the old one's
// place, No keeps the old one.
TEST_F(PaletteDialogsTest, NewPaletteOfAnExistingNameAsksWhetherToRedefineIt) {
  const struct {
    // Yes leaves the new palette with the default 10 entries in the first place, and No leaves the
    // old one with its 2.
    int answer;
    size_t firstEntries;
  } cases[] = {{IDYES, 10}, {IDNO, 2}};
  for (const auto& c : cases) {
    paDeleteAllPalettes();
    // Messages pile up over the passes; clearing them makes the count of one below speak for this
    // pass alone.
    ui.messages.clear();
    // The name is the one the new palette dialog will propose. It is worked out in each pass
    // because a palette made in the pass before moves the number on.
    const std::string name = "Palette" + std::to_string(paGetNewPaletteCount() + 1);
    addFraction(name, {0.0, 1.0});
    addFraction("other", {0.5});
    ui.queueAnswer(c.answer);
    RampInputs in;
    CDlgColorOptions dialog(in.method, in.color, in.low, in.high, nullptr, nullptr, nullptr, in.legend);
    whenModal([&](QWidget* modal) {
      // The click on "New Palette" blocks until the inner dialog closes, so the action for that
      // dialog is registered before the click.
      whenModal([&](QWidget* newPalette) { button(newPalette, "OK")->click(); });
      button(modal, "New Palette")->click();
      button(modal, "OK")->click();
    });
    EXPECT_EQ(dialog.DoModal(), 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Are you sure you want to redefine palette '" + name + "'?");
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Question);
    ASSERT_EQ(paGetPaletteCount(), 2);
    // "other" was added second, so finding the name at index 0 shows that a replacement goes in
    // the old place and not to the end.
    EXPECT_EQ(paGetPalette(0)->name, name);
    EXPECT_EQ(paGetPalette(0)->values.size(), c.firstEntries) << c.answer;
  }
}

// The enabling and showing of the colour options controls, by method and by what the user-defined
// method has to work on: a palette, a selected entry, a data range.
TEST_F(PaletteDialogsTest, ColourOptionControlsFollowTheMethodAndTheSelection) {
  enum { REVERSE = 52, COLOR = 1006, LOW = 160, NEW = 172, LOAD = 174, LIST = 176, DEL = 173, SAVE = 175,
         TOOLS = 62, VALUE = 44, TABLE = 55, VALUES_AS = 20 };
  // 'E' shown and enabled, 'D' shown and disabled, 'H' hidden.
  const struct {
    const char* state;
    int method;
    bool palette, entry, range;
    const char* expected;  // in the order of kControls
  } cases[] = {
      {"intensity", kRampIntensity, true, false, true, "EEEDDDDDHHHH"},
      {"hue", kRampHue, true, false, true, "EDEDDDDDHHHH"},
      {"user, no palette", kRampPalette, false, false, true, "DDDEEEDDDDDD"},
      {"user, palette", kRampPalette, true, false, true, "EDEEEEEEEDEE"},
      {"user, entry", kRampPalette, true, true, true, "EDEEEEEEEEEE"},
      {"user, no range", kRampPalette, true, false, false, "EDEEEEEEEDEH"},
  };
  // The order has to match the letters in the table. For the hue ramp "EDED..." reads: Reverse
  // enabled, the colour disabled, the low end enabled, New disabled.
  const int kControls[] = {REVERSE, COLOR, LOW, NEW, LOAD, LIST, DEL, SAVE, TOOLS, VALUE, TABLE, VALUES_AS};
  for (const auto& c : cases) {
    paDeleteAllPalettes();
    if (c.palette) paSetCurrentPalette(addFraction("p", {0.0, 0.5, 1.0}));
    RampInputs in;
    // Without palettes the dialog opens on the intensity ramp; the user then picks "User defined".
    in.method = c.method == kRampPalette && !c.palette ? kRampIntensity : c.method;
    const double dataLow = 2.0, dataHigh = 8.0;
    // Without a data range there is nothing to convert fractions onto, so null pointers are passed
    // and the control that switches to values is expected to be hidden.
    CDlgColorOptions dialog(in.method, in.color, in.low, in.high, c.range ? &dataLow : nullptr,
                            c.range ? &dataHigh : nullptr, nullptr, in.legend);
    whenModal([&](QWidget* modal) {
      if (in.method != c.method) button(modal, "User defined")->click();
      // The left end of the scale is x = 0 at any canvas width, so this click hits the entry at
      // 0.0.
      if (c.entry) dialog.CanvasButtonDown(41, 0, 5, nullptr);  // on the entry at 0.0
      std::string shown;
      for (int id : kControls) {
        QWidget* control = kitDialogItem(modal, id);
        // Hidden is tested before enabled, because a hidden control can still be enabled. isHidden
        // reports the control's own state and does not depend on whether its parent is on screen.
        // A missing control gives '?', which matches no expected text.
        shown += !control ? '?' : control->isHidden() ? 'H' : control->isEnabled() ? 'E' : 'D';
      }
      EXPECT_EQ(shown, c.expected) << c.state;
      button(modal, "Cancel")->click();
    });
    dialog.DoModal();
  }
}

// Clicks on the scale of a user-defined palette: the add tool beeps on an entry and adds between
// entries, the select tool selects or beeps on a miss, a typed value moves the entry into place,
// Delete removes it, and a drag past the left end makes it the first entry at the low end.
TEST_F(PaletteDialogsTest, ScaleClicksAddSelectMoveAndDeleteEntries) {
  paletterec* palette = addFraction("p", {0.0, 0.5, 0.8});
  paSetCurrentPalette(palette);
  RampInputs in;
  in.method = kRampPalette;
  const double dataLow = 2.0, dataHigh = 8.0;
  CDlgColorOptions dialog(in.method, in.color, in.low, in.high, &dataLow, &dataHigh, nullptr, in.legend);
  whenModal([&](QWidget* modal) {
    QImage image(100, 20, QImage::Format_RGB32);
    {
      QPainter painter(&image);
      // Drawing at 100 by 20 gives the dialog the size that clicks are measured against, so x = 25
      // below means the fraction 0.25.
      dialog.OnCanvasDraw(41, 100, 20, &painter, nullptr);
    }
    tool(modal, "Add color")->click();
    // The point x = 50 is already taken by the entry at 0.5, so nothing is added and one beep is
    // counted.
    dialog.CanvasButtonDown(41, 50, 5, nullptr);
    EXPECT_EQ(palette->count(), 3);
    EXPECT_EQ(ui.beeps, 1);
    dialog.CanvasButtonDown(41, 25, 5, nullptr);
    EXPECT_EQ(palette->values, (std::vector<double>{0.0, 0.25, 0.5, 0.8}));
    EXPECT_EQ(dialog.SelectedEntry(), 1);
    tool(modal, "Select")->click();
    dialog.CanvasButtonDown(41, 25, 5, nullptr);
    EXPECT_EQ(dialog.SelectedEntry(), 1);
    auto* edit = dynamic_cast<CEditZELTFloat*>(kitDialogItem(modal, 44));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isEnabled());
    edit->SetDouble(0.9, -1);
    dialog.OnValueEdited();
    // The selected entry goes from 0.25 to 0.9 and so passes two others; the selection follows it
    // from index 1 to 3.
    EXPECT_EQ(palette->values, (std::vector<double>{0.0, 0.5, 0.8, 0.9}));
    EXPECT_EQ(dialog.SelectedEntry(), 3);
    dialog.OnCanvasKeyDown(41, Qt::Key_Delete, 1, 0);
    EXPECT_EQ(palette->values, (std::vector<double>{0.0, 0.5, 0.8}));
    // Index 3 no longer exists after the deletion, so the selection steps back to the new last
    // entry.
    EXPECT_EQ(dialog.SelectedEntry(), 2);
    auto* valuesAs = qobject_cast<QComboBox*>(kitDialogItem(modal, 20));
    valuesAs->setCurrentIndex(1);
    dialog.OnDisplayValuesAs();
    // Each fraction f becomes 2 + 6 * f. The last value is written as the same calculation because
    // the comparison is exact and 6.8 as a literal might differ in its last bit.
    EXPECT_EQ(palette->values, (std::vector<double>{2.0, 5.0, 2.0 + 6.0 * 0.8}));
    EXPECT_EQ(qobject_cast<QLabel*>(kitDialogItem(modal, 160))->text().toStdString(), "2.0000");
    EXPECT_EQ(qobject_cast<QLabel*>(kitDialogItem(modal, 170))->text().toStdString(), "8.0000");
    EXPECT_EQ(edit->text().toStdString(), "6.8");
    // Under the drag threshold nothing moves; past the left end the entry goes first at the low end.
    dialog.CanvasButtonDown(41, 80, 5, nullptr);
    EXPECT_EQ(dialog.SelectedEntry(), 2);
    dialog.OnCanvasDrag(41, 79, 5, nullptr);
    EXPECT_EQ(palette->values, (std::vector<double>{2.0, 5.0, 2.0 + 6.0 * 0.8}));
    // A position of -5 is held at the low end, 2.0. The dragged entry goes before the one already
    // there, so equal values are ordered by the drag and the selection becomes 0.
    dialog.OnCanvasDrag(41, -5, 5, nullptr);
    EXPECT_EQ(palette->values, (std::vector<double>{2.0, 2.0, 5.0}));
    EXPECT_EQ(dialog.SelectedEntry(), 0);
    // At x = 70 the value would be 6.2, and the nearest entry, 5.0, lies at x = 50. The miss
    // clears the selection, adds the second beep and disables the value field.
    dialog.CanvasButtonDown(41, 70, 5, nullptr);
    EXPECT_EQ(dialog.SelectedEntry(), -1);
    EXPECT_EQ(ui.beeps, 2);
    EXPECT_FALSE(edit->isEnabled());
    button(modal, "Cancel")->click();
  });
  dialog.DoModal();

  // Deleting the only entry of a palette deletes the palette.
  paDeleteAllPalettes();
  paSetCurrentPalette(addFraction("single", {0.5}));
  CDlgColorOptions single(in.method, in.color, in.low, in.high, nullptr, nullptr, nullptr, in.legend);
  whenModal([&](QWidget* modal) {
    QImage image(100, 20, QImage::Format_RGB32);
    {
      QPainter painter(&image);
      single.OnCanvasDraw(41, 100, 20, &painter, nullptr);
    }
    single.CanvasButtonDown(41, 50, 5, nullptr);
    // The click before this selected the entry at 0.5, half of the 100 pixels; the key then
    // removes it and, with it, the palette.
    single.OnCanvasKeyDown(41, Qt::Key_Delete, 1, 0);
    EXPECT_EQ(paGetPaletteCount(), 0);
    EXPECT_FALSE(kitDialogItem(modal, 173)->isEnabled());
    button(modal, "Cancel")->click();
  });
  single.DoModal();
}

// A range marker follows its drag until the button is released; Reverse then swaps the ends.
TEST_F(PaletteDialogsTest, RangeMarkersDragTheirEndOnlyWhileHeld) {
  RampInputs in;
  in.method = kRampHue;
  in.low = 0.0;
  in.high = 240.0;
  CDlgColorOptions dialog(in.method, in.color, in.low, in.high, nullptr, nullptr, nullptr, in.legend);
  whenModal([&](QWidget* modal) {
    EXPECT_EQ(qobject_cast<QLabel*>(kitDialogItem(modal, 170))->text().toStdString(), "720");
    QImage image(144, 20, QImage::Format_RGB32);
    {
      QPainter painter(&image);
      // The scale runs to 720 over 144 pixels, so one pixel is 5 degrees. Both canvases are drawn
      // first so that the dialog knows these widths.
      dialog.OnCanvasDraw(41, 144, 20, &painter, nullptr);
      dialog.OnCanvasDraw(42, 144, 12, &painter, nullptr);
    }
    // The high end, 240, has its marker at 240 / 5 = 48. Dragging it to 72 makes it 360.
    dialog.CanvasButtonDown(42, 48, 6, nullptr);
    dialog.OnCanvasDrag(42, 72, 6, nullptr);
    dialog.OnCanvasButtonUp(42, 72, 6, nullptr);
    // The button is already up, so this move must not count; otherwise the end would become 500.
    dialog.OnCanvasDrag(42, 100, 6, nullptr);
    button(modal, "Reverse")->click();
    button(modal, "OK")->click();
  });
  EXPECT_EQ(dialog.DoModal(), 1);
  // Reverse swaps 0 and 360, so the low end may be the larger number, and OK stores the ends in
  // that order.
  EXPECT_EQ(in.low, 360.0);
  EXPECT_EQ(in.high, 0.0);
}

}  // namespace
