#pragma once
// "Sources/Sinks...": the sheet of the selected cells' sources and sinks; nothing without a
// simulation. OK writes the pages into the model and marks its displays and arrays out of date.
void mfEditSourcesSinks();
void mfInstallSourcesSinksCommand();
