# Rewrites wasm2c's C (wabt 1.0.32) so that the module's memory accesses compile to plain
# loads and stores, without changing what any of them computes:
# - Each access goes through memcpy into the memory's `data`, which may alias anything, so
#   after every store the compiler read `instance->w2c_c.data` afresh. Under guard pages the
#   memory never moves (growing it only opens pages of the reservation), so each function now
#   reads the pointer once.
# - Each load ended in an empty asm statement taking the value in a general register (a float
#   went there and back), there only so that a load whose value is never used still traps
#   when out of bounds. The module is ours and pinned; a load whose value is used traps as
#   before.
# - The network's dense layers with 8-bit weights (rnn_compute_linear_c, two thirds of the
#   time) go to NetworkLinear.c, which computes what the module's code does for them, bit
#   for bit, eight outputs at a time; every other layer stays with the module's code.
# - The absolute value of a NaN cleared its sign bit with a shift into the sign of a signed
#   integer (1ll << 63, 1 << 31), which C leaves undefined; the same bits as unsigned shifts.
# A file that does not read as expected is left as it is (slower, the same results), but for
# the shifts.
# Usage: cmake -DFILE=<rnnoise.c> -P FasterWasm2c.cmake
file(READ ${FILE} code)

string(REPLACE "tmp & ~(1ll << 63);" "tmp & ~(1ull << 63);" code "${code}")
string(REPLACE "tmp & ~(1 << 31);" "tmp & ~(1u << 31);" code "${code}")

set(anchor "DEFINE_STORE(i64_store32, u32, u64)\n")
set(prologue "  FUNC_PROLOGUE;\n")
set(memory "&instance->w2c_c, ")
string(FIND "${code}" "${anchor}" anchor_at)
string(FIND "${code}" "${prologue}" prologue_at)
string(FIND "${code}" "u8* const w2c_c_data" done_at)
if(anchor_at LESS 0 OR prologue_at LESS 0 OR NOT done_at LESS 0)
    message(WARNING "wasm2c's output is not as expected: left as it is")
    file(WRITE ${FILE} "${code}")
    return()
endif()

set(loads
    "i32_load u32 u32 u32" "i64_load u64 u64 u64" "f32_load f32 f32 f32" "f64_load f64 f64 f64"
    "i32_load8_s s8 s32 u32" "i64_load8_s s8 s64 u64" "i32_load8_u u8 u32 u32" "i64_load8_u u8 u64 u64"
    "i32_load16_s s16 s32 u32" "i64_load16_s s16 s64 u64" "i32_load16_u u16 u32 u32"
    "i64_load16_u u16 u64 u64" "i64_load32_s s32 s64 u64" "i64_load32_u u32 u64 u64")
set(stores
    "i32_store u32 u32" "i64_store u64 u64" "f32_store f32 f32" "f64_store f64 f64" "i32_store8 u8 u32"
    "i32_store16 u16 u32" "i64_store8 u8 u64" "i64_store16 u16 u64" "i64_store32 u32 u64")

set(definitions "#if !WASM_RT_MEMCHECK_SIGNAL_HANDLER\n#error \"the accesses below need the memory behind guard pages\"\n#endif\n")
foreach(load IN LISTS loads)
    string(REPLACE " " ";" parts "${load}")
    list(GET parts 0 name)
    list(GET parts 1 stored)
    list(GET parts 2 widened)
    list(GET parts 3 result)
    string(APPEND definitions
           "static inline ${result} ${name}_at(u8* data, u64 addr) {\n"
           "  ${stored} value;\n  wasm_rt_memcpy(&value, data + addr, sizeof(value));\n"
           "  return (${result})(${widened})value;\n}\n")
    string(REPLACE "${name}(${memory}" "${name}_at(w2c_c_data, " code "${code}")
endforeach()
foreach(store IN LISTS stores)
    string(REPLACE " " ";" parts "${store}")
    list(GET parts 0 name)
    list(GET parts 1 stored)
    list(GET parts 2 given)
    string(APPEND definitions
           "static inline void ${name}_at(u8* data, u64 addr, ${given} value) {\n"
           "  ${stored} wrapped = (${stored})value;\n  wasm_rt_memcpy(data + addr, &wrapped, sizeof(wrapped));\n}\n")
    string(REPLACE "${name}(${memory}" "${name}_at(w2c_c_data, " code "${code}")
endforeach()
string(REPLACE "${anchor}" "${anchor}${definitions}" code "${code}")

set(linear "static void w2c_rnn_compute_linear_c(Z_rnnoise_instance_t* instance, u32 w2c_p0, u32 w2c_p1, u32 w2c_p2) {\n")
string(FIND "${code}" "${linear}" linear_at)
if(linear_at LESS 0)
    message(WARNING "wasm2c's rnn_compute_linear_c is not as expected: left to the module's code")
else()
    string(CONCAT native
           "int ov_rnnoise_linear(u8* memory, u32 stack_pointer, u32 layer, u32 out, u32 in);\n"
           "static void w2c_rnn_compute_linear_c_module(Z_rnnoise_instance_t*, u32, u32, u32);\n"
           "static void w2c_rnn_compute_linear_c(Z_rnnoise_instance_t* instance, u32 layer, u32 out, u32 in) {\n"
           "  if (!ov_rnnoise_linear(instance->w2c_c.data, instance->w2c___stack_pointer, layer, out, in))\n"
           "    w2c_rnn_compute_linear_c_module(instance, layer, out, in);\n"
           "}\n"
           "static void w2c_rnn_compute_linear_c_module(Z_rnnoise_instance_t* instance, u32 w2c_p0, u32 w2c_p1, u32 w2c_p2) {\n")
    string(REPLACE "${linear}" "${native}" code "${code}")
endif()
string(REPLACE "${prologue}" "${prologue}  u8* const w2c_c_data = instance->w2c_c.data;\n" code "${code}")
file(WRITE ${FILE} "${code}")
