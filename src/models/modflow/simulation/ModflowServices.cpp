#include "models/modflow/simulation/ModflowServices.h"

#include <utility>

namespace {

ModflowServices services;

}  // namespace

void mfSetServices(ModflowServices given) { services = std::move(given); }
const ModflowServices& mfServices() { return services; }
