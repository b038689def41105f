/*
 * Checks the one-line texts for the boundary conditions of a well and a node, with each condition
 * made by one of the two small builders, handed over to the record, and left out of the text once
 * reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/FemwaterMeshValues.h"
#include "models/femwater/FemwaterBcTexts.h"
#include "plots/series/XYSeries.h"

namespace {

std::unique_ptr<fwbcrec> constant(double value, int type = FW_CONSTANT) {
  auto bc = std::make_unique<fwbcrec>();
  bc->valueType = type;
  bc->value = value;
  return bc;
}

std::unique_ptr<fwbcrec> transient(int curve) {
  auto bc = std::make_unique<fwbcrec>();
  bc->valueType = FW_TRANSIENT;
  bc->curveId = curve;
  return bc;
}

TEST(FemwaterBcTextsTest, ConstantsAndCurvesOfWellsAndNodes) {
  const int c1 = xyNewSeries("", std::vector<double>{0, 1}, std::vector<double>{1, 2}, "c1");
  std::string text;
  fwwellrec well;
  well.flow = constant(2.5);
  well.conc = transient(c1);
  gnGetSourceSinkBCText(well, text);
  EXPECT_EQ(text, "SOURCE/SINK BC flow rate = constant = 2.5  SOURCE/SINK BC concentration = c1");
  well.flow = transient(c1);
  well.conc.reset();
  // The same string is passed in again, so this also shows that the call replaces the earlier text
  // and does not append to it.
  gnGetSourceSinkBCText(well, text);
  EXPECT_EQ(text, "SOURCE/SINK BC flow rate = c1");

  bdnoderec node;
  node.headBc = constant(12.345678);
  node.concBc = constant(0.5);
  gnGetDirichletBCText(node, text);
  EXPECT_EQ(text, "DIRICHLET BC head = constant = 12.346  DIRICHLET BC concentration = constant = 0.5");
  // An elevation head is a condition that exists, yet it yields no text, so the result is empty
  // although headBc is set.
  node.headBc = constant(3, FW_ELEVATION_HEAD);
  node.concBc.reset();
  gnGetDirichletBCText(node, text);
  EXPECT_EQ(text, "");
  int id = c1;
  xyDeleteSeries(id);
}

}  // namespace
