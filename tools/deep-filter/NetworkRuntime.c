// wasm2c's runtime as Debian's wabt ships it, with one change: a trap inside the module
// returns through ov_rnnoise_trap (NoiseNetwork.cpp) to the call on the thread that made it,
// instead of through the one jump buffer the runtime keeps for the whole process. Threads
// run the network side by side, each on an instance of its own.
#include "wasm-rt.h"

WASM_RT_NO_RETURN void ov_rnnoise_trap(wasm_rt_trap_t code);

#define WASM_RT_TRAP_HANDLER ov_rnnoise_trap
#include "wasm-rt-impl.c"
