#pragma once
// The conceptual-model dialog's species and parameter buttons and its RT3D reaction list, served by
// the transport set-up's own dialogs on the model's lists.
void mtInstallConceptModelEditors();
