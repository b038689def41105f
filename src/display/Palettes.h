#pragma once
// The program's list of user-defined colour palettes, one of which may be current. The colour ramp
// reads the current palette through the drawing layer's palette hook; palette files, projects, the
// palette dialogs and the contour code's specified-colour palettes add to and delete from the list.
#include <memory>
#include <string>
#include <vector>

#include "wingui/draw/Colors.h"

constexpr int kPaletteNameLength = 255;
// Minimum and maximum of a palette made as a fraction palette.
constexpr double kPaletteNoRange = -999.0;

struct paletterec {
  std::string name;              // at most kPaletteNameLength characters
  std::vector<drColor> colors;   // fourth byte 0
  std::vector<double> values;    // one per colour, ascending (equal neighbours allowed)
  int useValues = 0;             // 0: values are fractions of the drawn range; 1: data values
  double minimum = kPaletteNoRange;  // for a values palette, the data range its scale spans
  double maximum = kPaletteNoRange;

  int count() const { return static_cast<int>(colors.size()); }
};

// Appends the palette; an unnamed one first gets "Palette%d" with the smallest k from 1 that no
// palette in the list bears. Returns the palette as stored in the list.
paletterec* paAddPalette(std::unique_ptr<paletterec> palette);
// Makes a palette of the list current and returns true; a record not in the list changes nothing
// (false). The owning form appends a palette from outside, makes it current and returns false.
bool paSetCurrentPalette(paletterec* palette);
bool paSetCurrentPalette(std::unique_ptr<paletterec> palette);
// Makes the palette at the index current; an index outside the list leaves no palette current.
void paSetCurrentPaletteIndex(int index);
// The current palette; null when the list is empty or the current index lies outside it.
paletterec* paGetCurrentPalette();
int paGetCurrentPaletteIndex();
// Index of the first palette of exactly this name, or -1.
int paFindPalette(const std::string& name);
int paGetPaletteCount();
paletterec* paGetPalette(int index);  // null outside the list
// Puts the palette in place of the one at the index, which is freed; null when no palette has it.
paletterec* paReplacePalette(int index, std::unique_ptr<paletterec> palette);
// Removes the palette; a current index at or beyond the new last index moves to it. False when
// no palette has the index.
bool paDeletePalette(int index);
// Empties the list; the current index is kept and designates nothing until the list grows again.
void paDeleteAllPalettes();
// After a reader appended palettes from index firstLoaded on: an older palette named like a loaded
// one is removed, so the loaded one replaces it (at the end of the list).
void paReplacePalettesOnLoad(int firstLoaded);
// Takes back an append that failed half-way: the palettes from index first on are removed and the
// current index is left exactly as it was.
void paRemovePalettesFrom(int first);
// Palette files quote names and have no escape, so a name may not hold a double quote.
bool paIsValidPaletteName(const std::string& name);
// Palettes made with the new palette dialog since the program started; never reset.
int paGetNewPaletteCount();
void paCountNewPalette();

// The colour ramp's palette hook: the drawing layer reads the current palette from this list.
void paInstallPaletteSource();
