/*
 * Exchanges the legend switch, the pattern scale and the template material's property values with
 * the settings, and resets some of them on request. The property values have no storage of their
 * own here: the exchange works directly on the template's records. Because new records are copied
 * from the template, what arrives there becomes the starting point of materials created later. The
 * small accessors at the end serve the legend drawing and its switch.
 */
#include "data/materials/MaterialSettings.h"

#include <string>

#include "core/drawing/DispAtt.h"
#include "core/settings/SettingsExchange.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialTemplate.h"
#include "data/materials/UnsatCurveParams.h"

namespace {

constexpr int kDefaultPatternScale = 50;

// Lets the legend attribute start switched off, before any settings call has run.
EDispAtt offAttribute() {
  EDispAtt attribute;
  attribute.SetOn(0);
  return attribute;
}

EDispAtt legendAttribute = offAttribute();
int patternScale = kDefaultPatternScale;

// Ties a settings key to a field by member pointer, so that one loop can serve all four record
// types.
template <class Record>
struct DoubleKey {
  const char* key;
  double Record::*field;
};

// Settings keys in the order they are exchanged.
const DoubleKey<femwatermatrec> femwaterKeys[] = {
    {"Kxx (permeability)", &femwatermatrec::kxx},
    {"Kyy (permeability)", &femwatermatrec::kyy},
    {"Kzz (permeability)", &femwatermatrec::kzz},
    {"Kxz (permeability)", &femwatermatrec::kxz},
    {"Kxy (permeability)", &femwatermatrec::kxy},
    {"Kyz (permeability)", &femwatermatrec::kyz},
    {"Distribution Coeff.", &femwatermatrec::distributionCoeff},
    {"Bulk Density", &femwatermatrec::bulkDensity},
    {"Longitudinal Disper.", &femwatermatrec::longDispersivity},
    {"Lateral Disper.", &femwatermatrec::latDispersivity},
    {"Molec Diffsn Coeff.", &femwatermatrec::molecularDiffusion},
    {"Compressibility", &femwatermatrec::compressibility},
    {"Tortuosity", &femwatermatrec::tortuosity},
    {"Decay Constant", &femwatermatrec::decayConstant},
    {"Frnd N or Lang SMAX", &femwatermatrec::freundlichOrLangmuir},
    {"Rate Const. Dissolved", &femwatermatrec::rateDissolved},
    {"Rate Const. Adsorbed", &femwatermatrec::rateAdsorbed},
    {"Effective Porosity Ratio", &femwatermatrec::effPorosityRatio},
};

// Several keys repeat those of the FEMWATER table; the section name passed to exchangeRecord keeps
// the two sets apart.
const DoubleKey<washmatrec> washKeys[] = {
    {"Kxx (permeability)", &washmatrec::kxx},
    {"Kyy (permeability)", &washmatrec::kyy},
    {"Kzz (permeability)", &washmatrec::kzz},
    {"Kxz (permeability)", &washmatrec::kxz},
    {"Kxy (permeability)", &washmatrec::kxy},
    {"Kyz (permeability)", &washmatrec::kyz},
    {"Compressibility", &washmatrec::compressibility},
    {"Ponding Depth", &washmatrec::pondingDepth},
    {"Min. Pressure Head", &washmatrec::minPressureHead},
    {"Bulk Density", &washmatrec::bulkDensity},
    {"Tortuosity", &washmatrec::tortuosity},
    {"Longitudinal Disper.", &washmatrec::longDispersivity},
    {"Trans./Long. Disper. Ratio", &washmatrec::transLongDispRatio},
    {"Effective Porosity", &washmatrec::effPorosity},
    {"Mann. Roughness Coeff.", &washmatrec::manning2D},
    {"XX-eddy Viscosity", &washmatrec::xxEddyViscosity2D},
    {"XY-eddy Viscosity", &washmatrec::xyEddyViscosity2D},
};

// Some keys differ from the field they reach: "Leakance" goes with vertK and "Secondary Storage
// Coefficient" with specificYield. The texts identify the stored values, so a changed spelling
// would no longer match a value stored under the old one.
const DoubleKey<modflowmatrec> modflowKeys[] = {
    {"MT3D Top Elevation", &modflowmatrec::mt3dTopElevation},
    {"Thickness", &modflowmatrec::thickness},
    {"Porosity", &modflowmatrec::porosity},
    {"Primary Storage Coefficient", &modflowmatrec::specificStorage},
    {"Transmissivity", &modflowmatrec::transmissivity},
    {"Hydrolic Conductivity", &modflowmatrec::horizK},
    {"Bottom Elevation", &modflowmatrec::bottomElevation},
    {"Leakance", &modflowmatrec::vertK},
    {"Top Elevation", &modflowmatrec::topElevation},
    {"Secondary Storage Coefficient", &modflowmatrec::specificYield},
    {"Wet Dry Flag", &modflowmatrec::wetDryFlag},
    {"Horiz Anis", &modflowmatrec::horizAnisotropy},
    {"Vert Anis", &modflowmatrec::vertAnisotropy},
};

const DoubleKey<seep2dmatrec> seep2dKeys[] = {
    {"k1", &seep2dmatrec::k1},       {"k2", &seep2dmatrec::k2}, {"angle", &seep2dmatrec::angle},
    {"alpha", &seep2dmatrec::vgAlpha}, {"n", &seep2dmatrec::vgN}, {"ho", &seep2dmatrec::ho},
    {"kro", &seep2dmatrec::kro},
};

// N is deduced from the table, so a new double property needs only a new row. Fields without a row
// are not exchanged.
template <class Record, size_t N>
void exchangeRecord(const char* section, const DoubleKey<Record> (&keys)[N], Record* record, int mode) {
  // A record is null after a failed allocation; its section is then skipped and the others still
  // run.
  if (!record) return;
  for (const DoubleKey<Record>& k : keys)
    stExchangeDouble(section, k.key, &(record->*k.field), static_cast<unsigned char>(mode), 0);
}

// The double properties of the template keep their current values here, so mode 2 by itself does
// not bring back their built-in defaults.
void resetSettings(materialrec& templateMaterial) {
  legendAttribute.SetOn(0);
  patternScale = kDefaultPatternScale;
  // The curve ids are integers without a settings key, so the exchange cannot set them; 0 is also
  // their built-in default in femwatermatrec.
  if (femwatermatrec* f = templateMaterial.femwater.get()) f->moistureCurve = f->relCondCurve = f->waterCapCurve = 0;
}

// Called with mode 0 or 1 only, so narrowing the mode to unsigned char loses nothing.
void exchangeSettings(materialrec& templateMaterial, int mode) {
  legendAttribute.Exchange("Materials", "Material Color Legend", mode);
  stExchangeInt("Materials", "Material Pattern Scale", &patternScale, static_cast<unsigned char>(mode), 0);
  exchangeRecord("FEMWATER Material Properties", femwaterKeys, templateMaterial.femwater.get(), mode);
  exchangeRecord("WASH Material Properties", washKeys, templateMaterial.wash.get(), mode);
  exchangeRecord("MODFLOW Material Properties", modflowKeys, templateMaterial.modflow.get(), mode);
  exchangeRecord("SEEP2D Material Properties", seep2dKeys, templateMaterial.seep2d.get(), mode);
}

}  // namespace

// Mode 0 resets and then exchanges, mode 1 only exchanges and mode 2 only resets. Any other mode
// does no more than fetch the template.
void mlMaterialSettings(int mode) {
  materialrec& templateMaterial = mlGetTemplateMaterial();
  // The reset has to come before the exchange: in the reverse order mode 0 would put the pattern
  // scale back to 50 and switch the legend off after the exchange had handled them.
  if (mode == 0 || mode == 2) {
    resetSettings(templateMaterial);
    mlResetCurveGeneratorParams();
  }
  if (mode == 0 || mode == 1) exchangeSettings(templateMaterial, mode);
}

bool mlIsLegendDirty() { return legendAttribute.IsDirty() != 0; }

int mlGetMaterialPatternScale() { return patternScale; }

// Stored as given; the legend reads it for each patterned box it draws, so a new scale shows at
// the next drawing.
void mlSetMaterialPatternScale(int scale) { patternScale = scale; }

bool mlIsLegendOn() { return legendAttribute.IsOn() != 0; }

void mlSetLegendOn(bool on) { legendAttribute.SetOn(on ? 1 : 0); }
