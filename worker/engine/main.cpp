// OrvelleSeparationEngine: splits one WAV file into a vocal and an accompaniment stem with
// two Spleeter-style ONNX models, through the offline source-separation C API of sherpa-onnx.
//
// The library ends the process on a mono input or a model without the expected metadata,
// aborts on inputs shorter than its analysis window, throws on a damaged model, returns
// stems slightly shorter than the input and spikes at their very start. This program keeps all of that away from its
// caller: it checks the files first, feeds the library only what it takes, and always
// writes two stereo stems exactly as long as the input, or ends non-zero with a message.

#include "ModelFile.h"
#include "SeparationApi.h"
#include "WaveFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <string>
#include <vector>

namespace {

using ovengine::Audio;

// Below about 92 ms (4096 samples at 44.1 kHz) the library aborts; twice that leaves room.
constexpr std::size_t kMinimumFrames = 8192;
// One analysis window (4096 samples at 44.1 kHz) of silence before and after the input.
constexpr std::size_t kEdgeFrames = 4096;
constexpr int kUsageError = 2;
constexpr int kFailure = 1;

struct Options {
    std::string vocalsModel;
    std::string accompanimentModel;
    std::string input;
    std::string outputVocals;
    std::string outputAccompaniment;
    int numThreads = 1;
};

void usage()
{
    std::fputs("usage: OrvelleSeparationEngine --spleeter-vocals=MODEL "
               "--spleeter-accompaniment=MODEL --num-threads=N --input-wav=IN.wav "
               "--output-vocals-wav=OUT.wav --output-accompaniment-wav=OUT.wav "
               "[--print-args=false]\n",
               stderr);
}

bool parseArguments(int argc, char** argv, Options& options, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const std::string value = equals == std::string::npos ? std::string() : arg.substr(equals + 1);
        if (equals == std::string::npos) {
            error = "Unknown argument: " + arg;
            return false;
        }
        if (name == "--spleeter-vocals") {
            options.vocalsModel = value;
        } else if (name == "--spleeter-accompaniment") {
            options.accompanimentModel = value;
        } else if (name == "--input-wav") {
            options.input = value;
        } else if (name == "--output-vocals-wav") {
            options.outputVocals = value;
        } else if (name == "--output-accompaniment-wav") {
            options.outputAccompaniment = value;
        } else if (name == "--num-threads") {
            char* end = nullptr;
            errno = 0;
            const long threads = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || errno != 0 || threads < 1 || threads > 64) {
                error = "Invalid thread count: " + value;
                return false;
            }
            options.numThreads = int(threads);
        } else if (name == "--print-args") {
            // Accepted for compatibility; this program prints no argument summary.
        } else {
            error = "Unknown argument: " + arg;
            return false;
        }
    }
    const std::pair<const std::string*, const char*> required[] = {
        {&options.vocalsModel, "--spleeter-vocals"},
        {&options.accompanimentModel, "--spleeter-accompaniment"},
        {&options.input, "--input-wav"},
        {&options.outputVocals, "--output-vocals-wav"},
        {&options.outputAccompaniment, "--output-accompaniment-wav"},
    };
    for (const auto& [value, flag] : required) {
        if (value->empty()) {
            error = std::string("Missing argument: ") + flag + "=";
            return false;
        }
    }
    return true;
}

// The library reads the vocals model's metadata and ends the process when it is missing.
bool checkModels(const Options& options, std::string& error)
{
    ovengine::ModelFileInfo vocals;
    ovengine::ModelFileInfo accompaniment;
    if (!ovengine::readModelFile(options.vocalsModel, vocals, error)
        || !ovengine::readModelFile(options.accompanimentModel, accompaniment, error))
        return false;
    const auto type = vocals.metadata.find("model_type");
    const auto stems = vocals.metadata.find("stems");
    if (type == vocals.metadata.end() || type->second != "spleeter" || stems == vocals.metadata.end()
        || stems->second != "2") {
        error = "The vocals model is not a two-stem Spleeter model (metadata model_type=spleeter, "
                "stems=2): "
                + options.vocalsModel;
        return false;
    }
    return true;
}

// Cuts the part that stands for the input out of a stem of the padded input: `offset`
// frames in, exactly `frames` long (zero-padded where the library returned less), stereo.
Audio toStem(const SherpaOnnxSourceSeparationStem& stem, int sampleRate, std::size_t offset,
             std::size_t frames)
{
    Audio audio;
    audio.sampleRate = sampleRate;
    const int channels = stem.num_channels < 1 ? 0 : stem.num_channels;
    audio.channels.assign(2, std::vector<float>(frames, 0.0f));
    for (int c = 0; c < 2 && channels > 0; ++c) {
        const float* source = stem.samples[c < channels ? c : 0];
        const std::size_t available = std::size_t(stem.n > 0 ? stem.n : 0);
        if (available <= offset)
            continue;
        const std::size_t count = std::min(frames, available - offset);
        std::copy(source + offset, source + offset + count, audio.channels[std::size_t(c)].begin());
    }
    return audio;
}

int run(const Options& options)
{
    std::string error;
    if (!checkModels(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kFailure;
    }
    Audio input;
    if (!ovengine::readWave(options.input, input, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kFailure;
    }
    const std::size_t inputFrames = input.frameCount();
    // The models take exactly two channels: a mono input is centred, anything wider keeps
    // its front pair.
    if (input.channels.size() == 1) {
        std::vector<float> copy = input.channels.front();
        input.channels.push_back(std::move(copy));
    }
    input.channels.resize(2);
    // The library's overlap-add has no full window at either edge: its first few thousand
    // samples come out with spikes far beyond full scale, and it drops the last partial hop.
    // Silence around the input keeps both edges out of the stems, which are cut back below.
    const std::size_t paddedFrames = std::max(kMinimumFrames, kEdgeFrames + inputFrames + kEdgeFrames);
    if (paddedFrames > std::size_t(std::numeric_limits<int32_t>::max())) {
        std::fputs("The input is too long for one separation run.\n", stderr);
        return kFailure;
    }
    for (auto& channel : input.channels) {
        channel.insert(channel.begin(), kEdgeFrames, 0.0f);
        channel.resize(paddedFrames, 0.0f);
    }

    SherpaOnnxOfflineSourceSeparationConfig config{};
    config.model.spleeter.vocals = options.vocalsModel.c_str();
    config.model.spleeter.accompaniment = options.accompanimentModel.c_str();
    config.model.num_threads = options.numThreads;
    config.model.debug = 0;
    config.model.provider = nullptr;

    const SherpaOnnxOfflineSourceSeparation* separation =
        SherpaOnnxCreateOfflineSourceSeparation(&config);
    if (!separation) {
        std::fprintf(stderr, "The separation models could not be loaded: %s, %s\n",
                     options.vocalsModel.c_str(), options.accompanimentModel.c_str());
        return kFailure;
    }
    const int stemCount = SherpaOnnxOfflineSourceSeparationGetNumberOfStems(separation);
    if (stemCount < 2) {
        SherpaOnnxDestroyOfflineSourceSeparation(separation);
        std::fprintf(stderr, "The separation models give %d stems; two are needed.\n", stemCount);
        return kFailure;
    }

    const float* planes[2] = {input.channels[0].data(), input.channels[1].data()};
    const SherpaOnnxSourceSeparationOutput* output = SherpaOnnxOfflineSourceSeparationProcess(
        separation, planes, 2, int32_t(input.frameCount()), input.sampleRate);
    if (!output || output->num_stems < 2 || !output->stems) {
        if (output)
            SherpaOnnxDestroySourceSeparationOutput(output);
        SherpaOnnxDestroyOfflineSourceSeparation(separation);
        std::fputs("The separation produced no stems.\n", stderr);
        return kFailure;
    }
    // The library resamples to the models' rate; the stems keep the input's length in time.
    const int outputRate = output->sample_rate > 0 ? output->sample_rate : input.sampleRate;
    const auto atOutputRate = [&](std::size_t count) {
        return outputRate == input.sampleRate
            ? count
            : std::size_t(std::llround(double(count) * outputRate / input.sampleRate));
    };
    const std::size_t offset = atOutputRate(kEdgeFrames);
    const std::size_t frames = atOutputRate(inputFrames);
    const Audio vocals = toStem(output->stems[0], outputRate, offset, frames);
    const Audio accompaniment = toStem(output->stems[1], outputRate, offset, frames);
    SherpaOnnxDestroySourceSeparationOutput(output);
    SherpaOnnxDestroyOfflineSourceSeparation(separation);

    if (!ovengine::writeWave(options.outputVocals, vocals, error)
        || !ovengine::writeWave(options.outputAccompaniment, accompaniment, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kFailure;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    std::string error;
    if (!parseArguments(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        usage();
        return kUsageError;
    }
    try {
        return run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "The separation model failed: %s\n", e.what());
    } catch (...) {
        std::fputs("The separation model failed with an unknown error.\n", stderr);
    }
    return kFailure;
}
