/*
 * Gives tests of the shared palette list a clean start, a short way to build a palette and a way
 * to compare the list's contents by name.
 */
#pragma once
// Palette tests start and end with an empty palette list; helpers make palettes and list names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/Palettes.h"

// The caller owns the result; it joins no list until it is passed on.
inline std::unique_ptr<paletterec> makePalette(const std::string& name, int useValues = 0,
                                               std::vector<double> values = {}, std::vector<drColor> colors = {}) {
  auto p = std::make_unique<paletterec>();
  p->name = name;
  p->useValues = useValues;
  p->values = std::move(values);
  p->colors = std::move(colors);
  return p;
}

// Names come in list order, so a comparison checks the order too.
inline std::vector<std::string> paletteNames() {
  std::vector<std::string> result;
  for (int i = 0; i < paGetPaletteCount(); ++i) result.push_back(paGetPalette(i)->name);
  return result;
}

class PaletteListTest : public ::testing::Test {
 protected:
  void SetUp() override { paDeleteAllPalettes(); }
  void TearDown() override { paDeleteAllPalettes(); }
};
