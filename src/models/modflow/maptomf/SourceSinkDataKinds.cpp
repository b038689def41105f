/*
 * Defines what each feature type reads, by registering names with Property or IntAttribute, and
 * creates the object that fits a type name. A name registered without READ still answers, with 0
 * and no series, whereas an unregistered name makes the query return false. Callers can thus tell
 * a value of zero from an attribute the type does not have.
 */
#include "models/modflow/maptomf/SourceSinkDataKinds.h"

#include "map/conmod/CovAtts.h"

void EMFSSDataSHead::Read(int, int, ECovAtts&) { Property("Head-Stage", READ | SERIES | TIN | PER_END); }

void EMFSSDataRiv::Read(int, int, ECovAtts&) {
  Property("Cond.", READ | SERIES);
  Property("Head-Stage", READ | SERIES | TIN | PER_END);
  Property("Bot. elev.", READ | SERIES | TIN | PER_END);
}

void EMFSSDataDrn::Read(int, int, ECovAtts&) {
  Property("Cond.", READ | SERIES);
  Property("Bot. elev.", READ | SERIES | TIN | PER_END);
}

void EMFSSDataGHead::Read(int, int, ECovAtts&) {
  Property("Cond.", READ | SERIES);
  Property("Head-Stage", READ | SERIES | TIN | PER_END);
}

// The name is registered for arcs and polygons too, so their query succeeds with a rate of 0.
void EMFSSDataWell::Read(int kind, int, ECovAtts&) { Property("Flow rate", SERIES | (kind == FK_POINT ? READ : 0)); }

void EMFSSDataStr::Read(int kind, int, ECovAtts& atts) {
  // On points and polygons the names below are registered but not read, and the two integer
  // attributes are not registered.
  const int read = kind == FK_ARC ? READ : 0;
  if (read) {
    IntAttribute("Segment Num.");
    IntAttribute("Diversion");
  }
  for (const char* name : {"Inc. flow", "Cond."}) Property(name, read | SERIES);
  for (const char* name : {"Width", "Roughness"}) Property(name, read);
  // A channel without a sinuosity runs straight.
  EndValues& sinuosity = Property("Sinuosity", read);
  // Left at 0, the sinuosity would make the channel length computed for the reach 0 and with it
  // the slope.
  if (!read || !atts.HasColumn(FK_ARC, "Sinuosity")) sinuosity.value[0] = sinuosity.value[1] = 1.0;
  for (const char* name : {"Head-Stage", "Bot. elev."}) Property(name, read | SERIES | TIN | PER_END);
  // Constant values only: no time series or TIN is looked up for the streambed top, whose two ends
  // give the slope.
  Property("Top elev.", read | PER_END);
}

void EMFSSDataSFlow::Read(int kind, int, ECovAtts&) {
  Property("Flow rate", SERIES | (kind == FK_ARC || kind == FK_POLYGON ? READ : 0));
}

void EMFSSDataSFace::Read(int, int, ECovAtts&) {
  Property("Cond.", READ | SERIES);
  Property("Elev. offset", READ | PER_END);
}

// Nothing comes from the table; SetHeadTable must supply the heads before the values are asked
// for.
void EMFSSDataAEMHead::Read(int, int, ECovAtts&) {}

bool EMFSSDataAEMHead::GetValue(const std::string&, double& value, double) {
  // The member is 0-based and the table 1-based, so cell 4 looks up id 5. A missing id returns
  // false, which lets the caller leave the cell without an entry.
  const auto found = heads_.find(cell + 1);
  value = found == heads_.end() ? 0.0 : found->second;
  return found != heads_.end();
}

void EMFSSDataAEMHead::SetHeadTable(const std::map<int, double>& heads) { heads_ = heads; }

void EMFSSDataLak::Read(int, int, ECovAtts&) {}

std::unique_ptr<EMFSSData> mfiMakeSourceSinkData(const std::string& type) {
  if (type == "spec. head") return std::make_unique<EMFSSDataSHead>();
  if (type == "river") return std::make_unique<EMFSSDataRiv>();
  if (type == "drain") return std::make_unique<EMFSSDataDrn>();
  if (type == "gen. head") return std::make_unique<EMFSSDataGHead>();
  if (type == "well") return std::make_unique<EMFSSDataWell>();
  if (type == "stream") return std::make_unique<EMFSSDataStr>();
  if (type == "spec. flow") return std::make_unique<EMFSSDataSFlow>();
  if (type == "seepage face") return std::make_unique<EMFSSDataSFace>();
  if (type == "MODAEM head") return std::make_unique<EMFSSDataAEMHead>();
  if (type == "lake") return std::make_unique<EMFSSDataLak>();
  return nullptr;
}
