#pragma once
// The FEMWATER program defaults: the reset values of the simulation record and their exchange with
// the settings store. Mode 0 resets and then reads what the store holds, mode 1 writes, mode 2 only
// resets. The run options, the OP5 values, the file formats of the initial conditions, the
// compressibility of water and the output record (but for its constant/variable choice) are not reset.
void fwExchangeDefaults(int mode);
