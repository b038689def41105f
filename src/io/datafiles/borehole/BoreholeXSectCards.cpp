/*
 * Writes the project's borehole cross sections as cards and rebuilds them from cards into the same
 * global list. While reading, one section is open at a time: Begin appends its record, HoleIds
 * links two boreholes, Coverage attaches the panel, and End keeps or removes the record. New
 * records go to the end of the list, so the list size noted at the first Begin separates this
 * read's sections from the project's for naming and for Undo.
 */
#include "io/datafiles/borehole/BoreholeXSectCards.h"

#include <iterator>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/GuidText.h"
#include "data/tree/ObjectGuidRegister.h"
#include "data/tree/TreeKinds.h"
#include "geom/borehole/Borehole.h"
#include "io/datafiles/map/MapFileReader.h"
#include "io/datafiles/map/MapFileWriter.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectArcs.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/coverages/CoverageDeletion.h"

namespace {

const char* const kMissingBoreholes =
    "Error reading borehole cross section. KVX is unable to find boreholes associated with cross section. This cross "
    "section will not be read.";
const char* const kOneBorehole =
    "Error reading borehole cross section. A cross section is only associated with one borehole. This cross section "
    "will not be read.";

}  // namespace

void bxWriteXSectCards(std::FILE* file) {
  const bhxsectlist& list = bxGetXSectList();
  if (list.empty()) return;
  std::fputs("XSECT\n", file);
  for (const bhxsectrec& r : list) {
    // A record lacking a borehole or its panel is skipped, so XSECT can stand with fewer blocks
    // than the list has records, or with none.
    if (!r.leftHole || !r.rightHole || !r.panel) continue;
    std::fputs("BEGX\n", file);
    if (!r.visible) std::fputs("XHIDDEN\n", file);
    std::fputs("BHOLE\n", file);
    std::fprintf(file, "HOLEIDS2 %s %s\n", utGuidToText(r.leftHole->guid).c_str(), utGuidToText(r.rightHole->guid).c_str());
    feWriteCoverageCards(r.panel, file, true);
    std::fputs("ENDX\n", file);
  }
}

// A GUID twice in one file names its first borehole.
void EXSectCardReader::AddFileBorehole(const Guid& guid, boreholerec* borehole) {
  m_fileBoreholes.emplace(guid, borehole);
}

// Boreholes registered from this file win over the project's; the project lookup serves only GUIDs
// the file did not register.
boreholerec* EXSectCardReader::BoreholeOfGuid(const Guid& guid) const {
  const auto found = m_fileBoreholes.find(guid);
  return found != m_fileBoreholes.end() ? found->second : bhGetBoreholeByGuid(guid);
}

void EXSectCardReader::Damaged(int line) {
  utMessage(MSG_WARNING, "The borehole cross section ending on line " + std::to_string(line) + " of " + m_fileName +
                             " is damaged and was not read.");
  DropCurrent();
}

void EXSectCardReader::DropCurrent() {
  if (m_current) bxDeleteXSect(m_current);
  m_current = nullptr;
  m_drop = false;
}

void EXSectCardReader::Begin(int line) {
  if (!m_started) {
    m_before = bxGetXSectList().size();
    m_started = true;
  }
  // A section still open here never reached its end. It must be removed before m_current moves on,
  // or its unfinished record would stay in the list.
  if (m_current) Damaged(line);
  bhxsectlist& list = bxGetXSectList();
  m_current = &list.emplace_back();
  m_drop = false;
  m_hadIds = false;
}

void EXSectCardReader::Hidden() {
  if (m_current) m_current->visible = 0;
}

void EXSectCardReader::HoleIds(std::string& rest, bool guids, int line) {
  if (!m_current) return;
  Guid left, right;
  if (guids) {
    std::string a, b;
    if (!ioReadToken(rest, a) || !ioReadToken(rest, b)) return Damaged(line);
    left = utParseGuid(a), right = utParseGuid(b);
  } else {
    int a = 0, b = 0;
    if (!ioReadInt(rest, a) || !ioReadInt(rest, b)) return Damaged(line);
    left = ptLookupObjectGuid(TI_BRHOLE, a), right = ptLookupObjectGuid(TI_BRHOLE, b);
  }
  m_hadIds = true;
  boreholerec* l = BoreholeOfGuid(left);
  boreholerec* r = BoreholeOfGuid(right);
  if (!l || !r) {
    utMessage(MSG_WARNING, kMissingBoreholes);
    // The record stays open although it is rejected, so that its panel block is still read for it.
    // Coverage or End then removes it without a second warning.
    m_drop = true;
    return;
  }
  if (l == r) {
    utMessage(MSG_WARNING, kOneBorehole);
    m_drop = true;
    return;
  }
  // XHIDDEN may come first; the fresh state of the new record must not undo it.
  const unsigned char visible = m_current->visible;
  bxNewXSect(*m_current, l, r);
  m_current->visible = visible;
  bxEnsureTreeItem(*m_current);
}

void EXSectCardReader::Coverage(std::FILE* file, int& line) {
  const int before = ioGetLineNumber(file);
  coveragerec* panel = nullptr;
  const bool ended = feReadMapFileCoverage(file, &panel);
  // The map reader consumes lines on its own, so the caller's count advances by the difference:
  // from 120 to 180 in the file adds 60.
  line += ioGetLineNumber(file) - before;
  if (!m_current) {
    // A coverage outside a section is read and let go.
    if (panel) feDeleteCoverage(panel, nullptr);
    return;
  }
  if (m_current->panel) feDeleteCoverage(m_current->panel, nullptr);
  m_current->panel = panel;
  // Ids read after a feature was made leave its row behind: the rows follow the features read.
  if (ECovAtts* atts = fcGetCoverageAtts(panel)) atts->SyncRowsWithFeatures(panel);
  if (!ended) return Damaged(line);
  if (m_drop) return DropCurrent();
  // The block took the section's closing line with it.
  End(line);
}

void EXSectCardReader::End(int line) {
  if (!m_current) return;
  if (m_drop || !m_hadIds || !m_current->leftHole) {
    // Without m_drop nothing has been reported yet, so missing ids count as damage and get a
    // warning. A rejected section was already reported and goes quietly.
    if (!m_drop) return Damaged(line);
    DropCurrent();
  }
  // DropCurrent clears m_current, so only a section that was kept has its arcs classified.
  if (m_current) bxClassifyArcs(*m_current);
  m_current = nullptr;
}

void EXSectCardReader::Finish() {
  if (m_current) DropCurrent();
}

void EXSectCardReader::NameAfterBoreholes() {
  // Without a Begin, m_before is still 0 and the loop would rename the project's own sections too.
  if (!m_started) return;
  bhxsectlist& list = bxGetXSectList();
  for (auto it = std::next(list.begin(), static_cast<std::ptrdiff_t>(m_before)); it != list.end(); ++it)
    if (it->leftHole && it->rightHole) bxNameAfterBoreholes(*it);
}

void EXSectCardReader::Undo() {
  // This guard protects the project: with m_before at 0 the loop below would empty the whole list.
  // After a Begin with 3 sections present, a list of 5 loses its last two.
  if (!m_started) return;
  bhxsectlist& list = bxGetXSectList();
  while (list.size() > m_before) bxDeleteXSect(&list.back());
  m_current = nullptr;
}
