/*
 * Runs the two outputs of a list of particle sets, the modal report window and the text export,
 * leaving the table and file contents to PathlineReport.
 */
#include "models/modpath/particles/ui/PathlineReportView.h"

#include <filesystem>

#include "core/files/FileDialogs.h"
#include "models/modpath/particles/PathlineReport.h"
#include "models/modpath/particles/ui/CDlgMPPathlineReport.h"

namespace {

// The file types of the export: "Text Tab Delimited Pathline File (*.txt)" alone.
constexpr int kPathlineTextFileKind = 66;

}  // namespace

void mpViewPathlineReport(const std::vector<const EParticleSet*>& sets) {
  const EAttTable table = mpBuildPathlineReportTable(sets);
  // The dialog receives the table's address, so the table is declared first and outlives it.
  CDlgMPPathlineReport dialog(&table, table.GetNumRows());
  dialog.DoModal();
}

void mpExportParticleSets(const std::string& defaultName, const std::vector<const EParticleSet*>& sets) {
  std::string folder;
  std::string chosen = defaultName + ".txt";
  if (!fiGetSaveFileName("Export Particle Sets", folder, chosen, kPathlineTextFileKind, nullptr)) return;
  if (sets.empty()) return;
  // The result can be dropped because daWriteParticleFile itself reports a file it cannot open.
  daWriteParticleFile((std::filesystem::path(folder) / chosen).string(), sets);
}
