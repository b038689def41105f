#pragma once
// UTCHEM > Biodegredation > Bulk Density...: asks for DENBLK over the whole float range (a negative
// value included); false without a simulation or when the question is cancelled.
bool chBulkDensityCommand();
