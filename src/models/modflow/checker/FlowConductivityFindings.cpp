/*
 * Runs the LPF or BCF check on the current simulation, keeps only the records with the zero and
 * negative codes listed here, and has the shared MODFLOW build turn them into texts. The texts are
 * copied out, because the records and lines behind them are local.
 */
#include "models/modflow/checker/FlowConductivityFindings.h"

#include <algorithm>
#include <iterator>

#include "models/modflow/checker/ModflowChecks.h"
#include "models/modflow/checker/ModflowMessages.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

// Cell and layer codes of the zero and negative tests.
constexpr int kLpfCodes[] = {85, 86, 95, 96};
constexpr int kBcfCodes[] = {1, 2, 3, 4, 11, 12, 13, 14};

template <std::size_t N>
bool listed(const int (&codes)[N], int code) {
  return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

}  // namespace

std::vector<std::string> mfFlowConductivityFindings(int maxMessages) {
  const EMfSimulation* sim = mfSimulation().get();
  if (!sim || sim->UsesHUF()) return {};
  mcErrorList list;
  if (!mcStartErrorList(list, 20, "mfFlowConductivityFindings")) return {};
  const bool lpf = sim->UsesLPF();
  (lpf ? mfiCheckLPF : mfiCheckBCF)(list, {});
  // Filtering comes before the build because the cap counts neighbouring records of one code:
  // dropping a header or another code between two of them joins their runs.
  std::vector<mcErrorRecord> found;
  for (const mcErrorRecord& record : list.records)
    if (lpf ? listed(kLpfCodes, record.code) : listed(kBcfCodes, record.code)) found.push_back(record);
  if (found.empty()) return {};
  mcCheckOptions options;
  // Without this the build would ignore maxMessages and list every record.
  options.displayAllErrors = 0;
  options.maxMessages = maxMessages;
  mcReportLines lines;
  const int n = mfBuildModflowCheck(found.data(), static_cast<int>(found.size()), lines, options);
  std::vector<std::string> texts;
  for (int line = 0; line < n; ++line) texts.emplace_back(lines.text[static_cast<size_t>(line)].data());
  return texts;
}
