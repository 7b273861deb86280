// wasm2c's runtime as Debian's wabt ships it, with two changes:
// - A trap inside the module returns through ov_rnnoise_trap (NoiseNetwork.cpp) to the call
//   on the thread that made it, instead of through the one jump buffer the runtime keeps for
//   the whole process. Threads run the network side by side, each on an instance of its own.
// - The module's memory is reserved and given back whole. The runtime reserves 8 GiB of
//   address space for each memory (behind guard pages) but unmapped only the pages in use
//   when the instance was freed, so each instance that ended kept nearly 8 GiB of the
//   process's address space; and it ended the process when a reservation failed. Here a
//   reservation that fails is a trap (WASM_RT_TRAP_EXHAUSTION) inside the instantiation,
//   which the caller sees as a network that cannot start.
#include "wasm-rt.h"

WASM_RT_NO_RETURN void ov_rnnoise_trap(wasm_rt_trap_t code);

#define WASM_RT_TRAP_HANDLER ov_rnnoise_trap
// The runtime's own allocation and release of a memory are replaced below.
#define wasm_rt_allocate_memory ov_wasm_rt_allocate_memory_replaced
#define wasm_rt_free_memory ov_wasm_rt_free_memory_replaced
#include "wasm-rt-impl.c"
#undef wasm_rt_allocate_memory
#undef wasm_rt_free_memory

#if !WASM_RT_MEMCHECK_SIGNAL_HANDLER || defined(_WIN32)
#error "the module's memory is expected behind guard pages, on a POSIX system"
#endif

// What the runtime reserves for a memory: every address a 32-bit index and a 32-bit offset
// can reach, so that no access needs a bounds check.
static const size_t kReservation = 0x200000000ul;

void wasm_rt_allocate_memory(wasm_rt_memory_t* memory, uint32_t initial_pages, uint32_t max_pages) {
  memory->data = NULL;
  memory->size = 0;
  memory->pages = 0;
  memory->max_pages = max_pages;
  uint8_t* addr = os_mmap(kReservation);
  if (!addr)
    wasm_rt_trap(WASM_RT_TRAP_EXHAUSTION);
  const uint64_t byte_length = (uint64_t)initial_pages * PAGE_SIZE;
  if (byte_length > kReservation || os_mprotect(addr, byte_length) != 0) {
    os_munmap(addr, kReservation);
    wasm_rt_trap(WASM_RT_TRAP_EXHAUSTION);
  }
  memory->data = addr;
  memory->size = byte_length;
  memory->pages = initial_pages;
}

void wasm_rt_free_memory(wasm_rt_memory_t* memory) {
  if (memory->data)
    os_munmap(memory->data, kReservation);
  memory->data = NULL;
  memory->size = 0;
  memory->pages = 0;
}
