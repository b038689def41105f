/*
 * Builds the block of rows common to the grid pages, in the order in which the calls stand. Ids
 * shared by both pages come from the class's enum, and those that differ come from the caller's
 * GridRows. Each id must be the one that the derived page uses for the same control elsewhere.
 */
#include "geom/grid/ui/GridDispOptsPage.h"

#include <QHBoxLayout>
#include <QLabel>

#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/EditZELTInt.h"

void CDlgGridDispOptsPage::AddGridRows(const GridRows& rows) {
  AddRow(IDC_NODES, "Nodes", new CColorButtonPoint(IDC_NODES_COLOR, this));
  AddRow(IDC_CELLS, "Cell edges", new CColorButtonLine(IDC_CELLS_COLOR, this));
  AddColorCombo(rows.edgeColoring, {"Auto", "Specified", "Material"});
  AddRow(IDC_CELL_NUMBERS, "Cell numbers", new CColorButtonText(IDC_CELL_NUMBERS_COLOR, this));
  AddRow(IDC_NODE_NUMBERS, "Node numbers", new CColorButtonText(IDC_NODE_NUMBERS_COLOR, this));
  AddRow(rows.scalars, "Scalar values", new CColorButtonText(rows.scalarsColor, this));
  AddRow(rows.indices, rows.indicesText, new CColorButtonText(rows.indicesColor, this));
  AddRow(rows.triad, rows.triadText, new CColorButtonLine(rows.triadColor, this));
  // The triad's font button, label and size field share one line, which AddRow's pairing of a
  // check box with one button does not cover.
  auto* triad = new QHBoxLayout;
  triad->addWidget(new CColorButtonText(rows.triadFont, this));
  triad->addWidget(new QLabel("Triad size (pixels):", this));
  triad->addWidget(new CEditZELTInt(rows.triadSize, this));
  AddLayoutRow(triad);
  // Comes last, when the five text buttons it names have been created.
  ShowNumberSamples(
      {IDC_CELL_NUMBERS_COLOR, IDC_NODE_NUMBERS_COLOR, rows.scalarsColor, rows.indicesColor, rows.triadFont});
}
