#pragma once

#include <QString>

#include <array>
#include <memory>

// The trained noise-suppression network behind deep-filter: RNNoise 0.2 (its code and its
// weights), as the npm package @jitsi/rnnoise-wasm 0.2.1 ships it in WebAssembly, turned into
// C by wasm2c when the program is built. It is called through its own C API
// (rnnoise_create, rnnoise_process_frame); deep-filter takes from it not the denoised frame
// but the gain it gives each band, and its voice probability.
//
// Where the band gains are: rnnoise_process_frame keeps the gains it applied (each band's
// gain after its decay from the last frame, the last thing it computes) in the state it was
// given, 32 floats from byte 18048 of the state; the band edges it interpolates them between
// (in 50 Hz steps, 0 to 400) are the 34 integers at byte 1024 of the module's memory. Both
// were read from the module's code (rnnoise_process_frame and interp_band_gain in the wasm2c
// output) and are checked when the network starts: a module whose table does not read as
// band edges is not used.
namespace ov::deepfilter {

class NoiseNetwork
{
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kFrameSamples = 480;   // 10 ms at 48 kHz
    static constexpr int kBands = 32;
    static constexpr int kBins = 481;           // 50 Hz apart, 0 to 24 kHz
    static constexpr double kBinHz = 50.0;
    // The gains that process() returns for a frame belong to the 20 ms window that ended
    // with the frame before it: centred kDelaySamples before the end of the frame just given.
    static constexpr int kDelaySamples = 2 * kFrameSamples;

    // How many more instances the process may hold at once: each reserves 8 GiB of address
    // space (not of memory) for its memory's guard pages, which a limit on the address space
    // (ulimit -v) may not leave, and gives all of it back when it ends. kAddressSpace is
    // counted for each: its reservation, and room for the stack, the allocator's arena and
    // the buffers of the thread that runs it. Counted from what the limit leaves beside the
    // address space the process holds now; 0 when not even one fits.
    static constexpr qint64 kAddressSpace = qint64(9) << 30;
    static int instancesAllowed();

    NoiseNetwork();
    ~NoiseNetwork();
    NoiseNetwork(const NoiseNetwork&) = delete;
    NoiseNetwork& operator=(const NoiseNetwork&) = delete;

    // Readies one network state per channel; false with *error when the network cannot run
    // here (then deep-filter works without it), the address space having no room for its
    // memory among the reasons.
    bool start(int channels, QString* error);
    // Runs one frame of `channel`: kFrameSamples samples in -1..1 at 48 kHz. Writes the
    // frame's band gains (0..1) and the network's probability that a voice is there; false
    // when the network failed (a trap inside it), after which it is not used again.
    bool process(int channel, const float* samples, float* bandGains, float* voiceProbability);
    using BandEdges = std::array<int, kBands + 2>;
    // The bins (50 Hz apart) the bands' gains are interpolated between, once started.
    const BandEdges& bandEdges() const { return edges; }
    // The gain of each of the kBins bins for the given band gains, interpolated between bands
    // as the network itself does.
    static void binGains(const BandEdges& edges, const float* bandGains, float* gains);

private:
    struct Instance;
    std::unique_ptr<Instance> instance;
    BandEdges edges{};
};

} // namespace ov::deepfilter
