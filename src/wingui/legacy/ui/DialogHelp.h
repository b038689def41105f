#pragma once
// The Help button (item 56565) of legacy dialogs and sheets opens the help file at the dialog's
// topic: HTML help takes the dialog's record id (1000 + number), the old help the number. Other
// callers open a topic of the help file by its number.

// 1 when the help was asked for; 0 when the dialog has no record.
int wnOpenDialogHelp(int number);
// Opens the layer's help file at the topic; 1 when asked for, 0 when the file is not an HTML help
// (".chm") file, which has no numbered topics.
int wnShowHelpTopic(int topic);
