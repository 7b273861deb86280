#include "NoiseNetwork.h"

#include "rnnoise.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Where a trap inside the module returns to: the call into it on this thread; and the trap.
thread_local sigjmp_buf* trapTarget = nullptr;
thread_local wasm_rt_trap_t trapRaised = WASM_RT_TRAP_NONE;

} // namespace

extern "C" {

// The runtime's traps (NetworkRuntime.c) land here instead of on its one jump buffer for
// the whole process, so that threads running the network side by side each get back their
// own trap.
[[noreturn]] void ov_rnnoise_trap(wasm_rt_trap_t code)
{
    if (!trapTarget)
        std::abort();
    trapRaised = code;
    siglongjmp(*trapTarget, 1);
}

} // extern "C"

// The module's two imports, from Emscripten's runtime: growing the heap and copying a large
// block. The names are wasm2c's (wabt 1.0.32) for the module named "rnnoise".
struct Z_a_instance_t
{
    Z_rnnoise_instance_t* module = nullptr;
};

extern "C" {

// emscripten_resize_heap: grow the memory to hold `requested` bytes; 1 when it does.
u32 Z_aZ_a(Z_a_instance_t* host, u32 requested)
{
    wasm_rt_memory_t* memory = Z_rnnoiseZ_c(host->module);
    if (u64(requested) <= memory->size)
        return 1;
    const u64 pages = (u64(requested) - memory->size + 65535) / 65536;
    return wasm_rt_grow_memory(memory, u32(pages)) == u32(-1) ? 0 : 1;
}

// emscripten_memcpy_big: memcpy inside the module's memory.
void Z_aZ_b(Z_a_instance_t* host, u32 destination, u32 source, u32 count)
{
    wasm_rt_memory_t* memory = Z_rnnoiseZ_c(host->module);
    if (u64(destination) + count > memory->size || u64(source) + count > memory->size)
        wasm_rt_trap(WASM_RT_TRAP_OOB);
    std::memmove(memory->data + destination, memory->data + source, count);
}

} // extern "C"

namespace ov::deepfilter {

namespace {

// Where rnnoise_process_frame leaves the band gains in its state, and where the band edges
// lie in the module's memory (see NoiseNetwork.h).
constexpr u32 kBandGainsInState = 18048;
constexpr u32 kBandEdgesAddress = 1024;
// One frame in and one out, in the module's memory.
constexpr u32 kBufferBytes = 2 * NoiseNetwork::kFrameSamples * sizeof(float);

// Runs `call` on the module; the trap it raised (WASM_RT_TRAP_NONE: none). Nothing with a
// destructor lives in this frame: the trap jumps back over what the module had on its stack.
template<typename Call>
wasm_rt_trap_t trapOf(Call&& call)
{
    sigjmp_buf target;
    sigjmp_buf* const outer = trapTarget;
    trapTarget = &target;
    // Signals are left alone (the module installs no handler), so the mask need not be saved.
    // The language allows sigsetjmp only as a whole condition (or compared with a constant),
    // so the trap comes back through trapRaised rather than as its value.
    if (sigsetjmp(target, 0) != 0) {
        trapTarget = outer;
        return trapRaised;
    }
    call();
    trapTarget = outer;
    return WASM_RT_TRAP_NONE;
}

// The bytes of address space the process holds now, or -1 when that cannot be read.
qint64 addressSpaceInUse()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "re");
    if (!statm)
        return -1;
    unsigned long long pages = 0;
    const bool read = std::fscanf(statm, "%llu", &pages) == 1;
    std::fclose(statm);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    return read && pageSize > 0 ? qint64(pages) * pageSize : -1;
}

} // namespace

int NoiseNetwork::instancesAllowed()
{
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<int>::max();
    const qint64 allowed = qint64(std::min<rlim_t>(limit.rlim_cur, rlim_t(std::numeric_limits<qint64>::max())));
    const qint64 free = std::max<qint64>(allowed - std::max<qint64>(addressSpaceInUse(), 0), 0);
    return int(std::min<qint64>(free / kAddressSpace, std::numeric_limits<int>::max()));
}

struct NoiseNetwork::Instance
{
    Z_rnnoise_instance_t module{};
    Z_a_instance_t host;
    bool instantiated = false;
    bool failed = false;
    std::vector<u32> states;
    u32 buffer = 0;

    ~Instance()
    {
        if (instantiated)
            Z_rnnoise_free(&module);
    }
    unsigned char* memory() { return Z_rnnoiseZ_c(&module)->data; }
    u64 memorySize() { return Z_rnnoiseZ_c(&module)->size; }
};

NoiseNetwork::NoiseNetwork() = default;
NoiseNetwork::~NoiseNetwork() = default;

bool NoiseNetwork::start(int channels, QString* error)
{
    static std::once_flag runtimeReady;
    std::call_once(runtimeReady, [] {
        wasm_rt_init();
        Z_rnnoise_init_module();
    });
    auto fresh = std::make_unique<Instance>();
    Instance& s = *fresh;
    s.host.module = &s.module;
    // A trap the module raises itself (unreachable code, a bad division, a copy out of its
    // memory) lands here, and so does a memory the address space has no room for (an
    // exhaustion trap from the runtime); an access outside its memory ends the program, as a
    // fault in any of its code would. What the instantiation made before a trap is freed
    // with the instance.
    s.instantiated = true;
    const wasm_rt_trap_t trap = trapOf([&s, channels] {
        Z_rnnoise_instantiate(&s.module, &s.host);
        Z_rnnoiseZ_d(&s.module); // the module's constructors
        s.buffer = Z_rnnoiseZ_e(&s.module, kBufferBytes);
        for (int c = 0; c < channels && s.buffer != 0; ++c) {
            const u32 state = Z_rnnoiseZ_h(&s.module, 0); // rnnoise_create with its own model
            if (state == 0 || u64(state) + kBandGainsInState + kBands * sizeof(float) > s.memorySize()) {
                s.buffer = 0;
                break;
            }
            s.states.push_back(state);
        }
    });
    if (trap == WASM_RT_TRAP_EXHAUSTION) {
        *error = QStringLiteral("the address space limit leaves the network no room");
        return false;
    }
    if (trap != WASM_RT_TRAP_NONE) {
        *error = QStringLiteral("the network failed to start");
        return false;
    }
    if (s.buffer == 0) {
        *error = QStringLiteral("the network could not hold %1 channels").arg(channels);
        return false;
    }

    std::array<qint32, kBands + 2> found{};
    std::memcpy(found.data(), s.memory() + kBandEdgesAddress, sizeof(found));
    bool ascending = found.front() == 0 && found.back() == 400;
    for (size_t i = 1; i < found.size(); ++i)
        ascending = ascending && found[i] > found[i - 1];
    if (!ascending) {
        *error = QStringLiteral("the network's module is not the one deep-filter was built for");
        return false;
    }
    std::copy(found.begin(), found.end(), edges.begin());
    instance = std::move(fresh);
    return true;
}

bool NoiseNetwork::process(int channel, const float* samples, float* bandGains, float* voiceProbability)
{
    if (!instance || instance->failed || channel < 0 || channel >= int(instance->states.size()))
        return false;
    Instance& s = *instance;
    float* in = reinterpret_cast<float*>(s.memory() + s.buffer);
    // The network works on samples in the range of 16-bit integers.
    for (int i = 0; i < kFrameSamples; ++i)
        in[i] = samples[i] * 32768.0f;
    const u32 state = s.states[size_t(channel)];
    float voice = 0.0f;
    if (trapOf([&s, state, &voice] { voice = Z_rnnoiseZ_j(&s.module, state, s.buffer + kBufferBytes / 2, s.buffer); })
        != WASM_RT_TRAP_NONE) {
        s.failed = true;
        return false;
    }
    *voiceProbability = voice;
    std::memcpy(bandGains, s.memory() + state + kBandGainsInState, kBands * sizeof(float));
    for (int b = 0; b < kBands; ++b)
        bandGains[b] = std::clamp(bandGains[b], 0.0f, 1.0f);
    return true;
}

void NoiseNetwork::binGains(const BandEdges& bandEdges, const float* bandGains, float* gains)
{
    // Below the first edge the first band's gain; between two edges a blend of the bands on
    // either side; from the last edge used on, the last band's.
    std::fill(gains, gains + kBins, bandGains[kBands - 1]);
    for (int bin = 0; bin < bandEdges[1]; ++bin)
        gains[bin] = bandGains[0];
    for (int band = 1; band < kBands; ++band) {
        const int from = bandEdges[size_t(band)];
        const int to = bandEdges[size_t(band) + 1];
        for (int bin = from; bin < to; ++bin) {
            const float part = float(bin - from) / float(to - from);
            gains[bin] = (1.0f - part) * bandGains[band - 1] + part * bandGains[band];
        }
    }
}

} // namespace ov::deepfilter
