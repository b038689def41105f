/*
 * Writes boreholes as a text card file: a header with the display width and dataset names, one
 * BEGH to ENDH block per borehole, then cross sections and simulation cards. Dataset values are
 * collected before the first borehole is written, and each sample row takes its columns from them
 * in the order of the names on the DSETS line. A subset export leaves out datasets and sample
 * points.
 */
#include "io/datafiles/borehole/BoreholeCardFile.h"

#include <cerrno>

#include "base/Messages.h"
#include "base/text/GuidText.h"
#include "core/files/CardFiles.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "geom/borehole/SampleData.h"
#include "geom/borehole/tprogs/TprogsCards.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "io/datafiles/borehole/BoreholeXSectCards.h"

namespace {

void writeBorehole(std::FILE* file, const boreholerec& b, bool subset,
                   const std::vector<std::vector<float>>& values) {
  std::fputs("BEGH\n", file);
  if (!b.visible) std::fputs("HIDDEN\n", file);
  std::fprintf(file, "BNAM \"%s\"\n", b.name.c_str());
  std::fprintf(file, "GUID %s\n", utGuidToText(b.guid).c_str());
  if (b.hasWaterTable) std::fprintf(file, "WTE %s\n", daFormatCardReal(b.waterTableElevation).c_str());
  std::fprintf(file, "CONT %d\n", bhCountBoreholeContacts(&b));
  for (const contactrec* c = b.contacts; c; c = c->below) {
    std::fprintf(file, "  %s\t%s\t%s\t%d\t%d\t%d\n", daFormatCardReal(c->x).c_str(), daFormatCardReal(c->y).c_str(),
                 daFormatCardReal(c->z).c_str(), c->soilId, c->hguId, c->horizonId);
  }
  if (!subset) {
    std::fprintf(file, "SAMPPTS %d\n", b.SampleCount());
    for (int i = 0; i < b.SampleCount(); ++i) {
      const Point3d& p = b.samplePoints[i];
      std::fprintf(file, "%s\t%s\t%s", daFormatCardReal(p.x).c_str(), daFormatCardReal(p.y).c_str(),
                   daFormatCardReal(p.z).c_str());
      // Dataset arrays are indexed across boreholes, so the local index is shifted by the
      // borehole's first sample. With firstSampleIndex 10, sample 2 reads entry 12; an array of 12
      // values ends at entry 11, so 0 is written and the row keeps its column count.
      const std::size_t k = static_cast<std::size_t>(b.firstSampleIndex + i);
      for (const std::vector<float>& dataset : values)
        std::fprintf(file, "\t%s", daFormatCardReal(k < dataset.size() ? dataset[k] : 0.0f).c_str());
      std::fputc('\n', file);
    }
  }
  std::fputs("ENDH\n", file);
}

}  // namespace

// The flag is set on failure but not cleared on success, so the caller must initialise it.
void bhWriteBoreholeFile(bool& failed, const std::string& path, const std::vector<boreholerec*>& boreholes,
                         bool subset) {
  CardFile file = daOpenCardFileForWriting(path);
  if (!file) {
    failed = true;
    return;
  }
  functionlisttype& datasets = bhGetSampleDataSets();
  std::vector<std::vector<float>> values;
  std::fputs("BHOLE\n", file.get());
  std::fprintf(file.get(), "DISW %s\n", daFormatCardReal(bhGetDisplayOptions().width).c_str());
  if (subset) {
    std::fputs("DSETS 0\n", file.get());
  } else {
    std::fprintf(file.get(), "DSETS %d", datasets.count());
    for (const functionrec* d = datasets.head(); d; d = d->next.get())
      std::fprintf(file.get(), " \"%s\"", d->GetName().c_str());
    std::fputc('\n', file.get());
    if (functionrec* active = datasets.GetActive(true))
      std::fprintf(file.get(), "ACTDS \"%s\"\n", active->GetName().c_str());
    for (functionrec* d = datasets.head(); d; d = d->next.get()) {
      std::vector<unsigned char> flags;
      values.emplace_back();
      // A negative current timestep is taken as step 0. The arrays must stay in list order, since
      // the sample columns have no names of their own.
      d->GetScalarValues(std::max(0, d->GetCurrentTimestep()), values.back(), flags);
    }
  }
  for (const boreholerec* b : boreholes) writeBorehole(file.get(), *b, subset, values);
  // The sections name their boreholes, so they go along only when every borehole does.
  if (!subset || static_cast<int>(boreholes.size()) == bhCountBoreholes(bhGetBoreholeList()))
    bxWriteXSectCards(file.get());
  if (!subset && tpIsSimulationDefined()) tpWriteCards(file.get(), path);
  // A full disk shows only when the buffered text is flushed, so the close is checked too.
  const bool writeFailed = std::ferror(file.get()) != 0;
  // The error state is read before this line because the stream is gone after fclose. The close
  // stands first in the condition so that an earlier write error cannot skip it, and release()
  // keeps the handle from closing the file a second time.
  if (std::fclose(file.release()) != 0 || writeFailed) {
    failed = true;
    utMessage(MSG_ERROR, "Error: Could not write the file, " + path + ".  The disk may be full.");
  }
}
