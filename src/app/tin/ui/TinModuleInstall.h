#pragma once
// Start-up of the TIN module's windows and commands, after the TIN list itself is installed: explorer
// nodes, selections (emptied with the project's data), the Properties sheet, the TIN picker, the TIN
// file opener, the TIN commands and the TIN Data menu's calculator.
void tnInstallTinInterface();
