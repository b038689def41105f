#pragma once
// The grid commands of the menus and the project explorer, and the Create Grid dialog behind them.
void fdiInstallGridInterface();
