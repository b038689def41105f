#pragma once
// The Help button (item 56565) of legacy dialogs and sheets opens the help file at the dialog's
// topic: HTML help takes the dialog's record id (1000 + number), the old help the number.

// 1 when the help was asked for; 0 when the dialog has no record.
int wnOpenDialogHelp(int number);
