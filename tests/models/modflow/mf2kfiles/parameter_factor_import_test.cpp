// Parameter lines of foreign well and river files: MODFLOW-2000 gives each cell Parval times the
// line's factor (Qfact, Condfact), so an imported cell carries that flow, and the model written and
// read again keeps it; a parameter no cell keeps is not written.
#include "models/modflow/mf2kfiles/Mf2kBcFixture.h"

#include "models/modflow/mf2kfiles/RivFile.h"
#include "models/modflow/mf2kfiles/WelFile.h"

namespace {

constexpr int kFactorRiver = 0, kFactorWell = 3;

class ParameterFactorImport : public Mf2kBcFixture {
 protected:
  // The one cell's flow term as MODFLOW-2000 computes it from the store: a well's rate, or a river's
  // conductance, which for a parameter's key is the parameter's value times the cell's factor.
  double flowTerm(int type) {
    std::vector<BcCellSeries> values;
    std::vector<double> factors;
    EXPECT_TRUE(type == kFactorWell ? mfModelData()->GetWellValues(&values) : mfModelData()->GetRiverValues(&values));
    mfModelData()->GetBcFactors(type, &factors);
    const std::size_t row = type == kFactorWell ? 0 : 1;
    if (values.size() <= row || values[row].size() != 1 || factors.size() != 1) return 0.0;
    const double v = values[row][0][0];
    for (const EMf2kParam& p : mfSimulation()->parameters)
      if (p.key == static_cast<int>(v)) return p.currentValue * (type == kFactorWell ? 1.0 : factors[0]);
    return v;
  }
  bool import(int type, const std::string& name, const std::string& text) {
    write(name, text);
    const mfnamefile files = table(type == kFactorWell ? "WEL" : "RIV", name);
    return type == kFactorWell ? ReadWelFile(files, *mfSimulation()) : ReadRivFile(files, *mfSimulation());
  }
};

TEST_F(ParameterFactorImport, EachParameterCellComesInAtParvalTimesItsFactorAndKeepsItWritten) {
  const struct {
    const char* name;
    int type;
    const char* file;
    double flow;
    bool definitionWritten;  // false: no cell keeps the parameter, whose empty definition MODFLOW-2000 refuses
  } cases[] = {
      {"well, Qfact 2", kFactorWell, "PARAMETER 1 1\n1 40\nQ_1 Q -50.0 1\n1 1 2 2.0\n0 1\nQ_1\n", -100.0, false},
      {"well, Qfact 1", kFactorWell, "PARAMETER 1 1\n1 40\nQ_1 Q -50.0 1\n1 1 2 1.0\n0 1\nQ_1\n", -50.0, true},
      {"well, Qfact 1 scaled by SFAC 2", kFactorWell,
       "PARAMETER 1 1\n1 40\nQ_1 Q -50.0 1\nSFAC 2.0\n1 1 2 1.0\n0 1\nQ_1\n", -100.0, false},
      {"river, Condfact 2", kFactorRiver, "PARAMETER 1 1\n1 40\nRIV_1 RIV 3.0 1\n1 1 2 4.0 2.0 1.0\n0 1\nRIV_1\n",
       6.0, true},
      {"river, own file's CONDFACT", kFactorRiver,
       "PARAMETER 1 1\n1 40 AUX IFACE AUX CONDFACT AUX CELLGRP\nRIV_1 RIV 3.0 1\n1 1 2 4.0 0.5 1.0 6 0.5 -1\n0 1\n"
       "RIV_1\n",
       1.5, true},
      {"river parameter no period uses", kFactorRiver,
       "PARAMETER 1 1\n1 40\nRIV_1 RIV 3.0 1\n1 1 2 4.0 2.0 1.0\n1 0\n1 1 2 4.0 5.0 1.0\n", 5.0, false},
  };
  for (const auto& c : cases) {
    simulation(3, 2, 1, 1);
    ASSERT_TRUE(import(c.type, "foreign", c.file)) << c.name;
    EXPECT_DOUBLE_EQ(flowTerm(c.type), c.flow) << c.name;
    ASSERT_TRUE(c.type == kFactorWell ? WriteWelFile(*mfSimulation(), base()) : WriteRivFile(*mfSimulation(), base()))
        << c.name;
    const std::string written = read(c.type == kFactorWell ? "model.wel" : "model.riv");
    EXPECT_EQ(written.find("PARAMETER") != std::string::npos, c.definitionWritten) << c.name << "\n" << written;
    emptyAgain(3, 2, 1, 1);
    ASSERT_TRUE(import(c.type, c.type == kFactorWell ? "model.wel" : "model.riv", written)) << c.name;
    EXPECT_DOUBLE_EQ(flowTerm(c.type), c.flow) << c.name << "\n" << written;
    dropSimulation();
  }
}

}  // namespace
