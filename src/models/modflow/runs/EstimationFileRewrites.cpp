/*
 * Edits small text files in place: each is read whole into lines, changed in memory and written
 * back. The copy, use and restore functions belong together: the first makes the temporary
 * sensitivity file, the second points the name file at it and the third points it back. The
 * sensitivity switch works on whichever path it is given.
 */
#include "models/modflow/runs/EstimationFileRewrites.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "base/io/FileNames.h"

namespace {

bool readLines(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  lines.clear();
  for (std::string line; std::getline(in, line);) {
    // The file is opened in binary, so a Windows line end leaves its carriage return here.
    // writeLines puts back a plain newline, so a rewritten file has Unix line ends.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return true;
}

bool writeLines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) out << line << '\n';
  return static_cast<bool>(out);
}

void replaceAll(std::string& line, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text. Otherwise the "snn" within a new "t_snn" would be
  // found again without end. from must not be empty.
  for (size_t at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size()))
    line.replace(at, from.size(), to);
}

void rewriteSenReference(const std::string& base, const std::string& from, const std::string& to) {
  std::string nameFile = base;
  ioRemoveExtension(nameFile);
  nameFile += ".mfn";
  std::vector<std::string> lines;
  if (!readLines(nameFile, lines)) return;
  for (std::string& line : lines)
    if (line.find("SEN") != std::string::npos) replaceAll(line, from, to);
  writeLines(nameFile, lines);
}

}  // namespace

void mfFixPestBatchFiles(const std::string& name) {
  for (const char* suffix : {"_bat1.bat", "_bat2.bat"}) {
    const std::string path = name + suffix;
    std::vector<std::string> lines;
    if (!readLines(path, lines)) continue;
    // An empty file still becomes two lines, a blank one and "exit".
    writeLines(path, {lines.empty() ? std::string() : lines.front(), "exit"});
    ::chmod(path.c_str(), 0755);
  }
}

void mfCopySenToTemporary(const std::string& base) {
  std::error_code ec;
  // With the error code argument a failed copy does not throw, and nothing is reported to the
  // caller.
  std::filesystem::copy_file(base + ".snn", base + ".t_snn", std::filesystem::copy_options::overwrite_existing, ec);
}

// The name file should hold the plain "snn" at this point: a "t_snn" already there would become
// "t_t_snn".
void mfUseTemporarySenFile(const std::string& base) { rewriteSenReference(base, "snn", "t_snn"); }

void mfRestoreSenFile(const std::string& base) { rewriteSenReference(base, "t_snn", "snn"); }

bool mfSetSenFileNoSensitivities(const std::string& path) {
  std::vector<std::string> lines;
  if (!readLines(path, lines) || lines.empty()) return false;
  std::istringstream first(lines.front());
  int nplist = 0, isenall = 0, iuhead = 0, mxsen = 0;
  if (!(first >> nplist >> isenall >> iuhead >> mxsen)) return false;
  // "3 1 0 50" becomes "3 -1 0 50". Whatever followed the four numbers on this line is dropped;
  // the other lines stay.
  lines.front() = std::to_string(nplist) + " -1 " + std::to_string(iuhead) + " " + std::to_string(mxsen);
  return writeLines(path, lines);
}
