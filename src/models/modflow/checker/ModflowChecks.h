#pragma once
// The MODFLOW checker's run phase. Each check appends its section to the list: its header record,
// its warnings closed by -1 when it found none, its errors closed by -2 when it found none; with
// suppressed warnings the warning tests are skipped. Cells are named by id, layers and stress
// periods from 1.
#include "models/modflow/checker/CheckRecords.h"

// The run callback: frees the old records, room for 20, then the checks of the packages that are on
// in their fixed order. The number of records; 0 without a basic package.
int mfRunModflowCheck(mcErrorList& records, mcCheckOptions options);

void mfiCheckBasic(mcErrorList& list, mcCheckOptions options);
void mfiCheckOutput(mcErrorList& list, mcCheckOptions options);
void mfiCheckBCF(mcErrorList& list, mcCheckOptions options);
void mfiCheckLPF(mcErrorList& list, mcCheckOptions options);
void mfiCheckHUF(mcErrorList& list, mcCheckOptions options);
void mfiCheckRecharge(mcErrorList& list, mcCheckOptions options);
void mfiCheckET(mcErrorList& list, mcCheckOptions options);
void mfiCheckRiver(mcErrorList& list, mcCheckOptions options);
void mfiCheckDrain(mcErrorList& list, mcCheckOptions options);
void mfiCheckGHB(mcErrorList& list, mcCheckOptions options);
void mfiCheckCHD(mcErrorList& list, mcCheckOptions options);
void mfiCheckStream(mcErrorList& list, mcCheckOptions options);
void mfiCheckWell(mcErrorList& list, mcCheckOptions options);
void mfiCheckBarrier(mcErrorList& list, mcCheckOptions options);
void mfiCheckParameters(mcErrorList& list, mcCheckOptions options);

// Selects what a MODFLOW record names (cells, a layer, a barrier's two cells); false for a null
// record, a structural code or a code that names nothing to select.
bool mfSelectModflowCheckObjects(const mcErrorRecord* record);

// Installs the MODFLOW run, build and select callbacks as model 1.
void mfInstallModflowChecker();
