#pragma once
// The temporary result files of the flow observations kept with the coverages. An edit that changes
// the mesh or the grid makes the computed flows invalid and deletes them.

// Deletes the flow-observation result files of all coverages. No coverage carries flow observations
// until the observation module exists, so there is nothing to delete yet.
void obDeleteFlowObsFiles();
