#pragma once

// The offline source-separation part of the sherpa-onnx C API, as libsherpa-onnx-c-api.so
// (1.13.8) reads its arguments. The library ships without a header, so the layouts are
// declared here; they must match the library field for field.

#include <cstdint>

extern "C" {

struct SherpaOnnxOfflineSourceSeparationSpleeterModelConfig {
    const char* vocals;
    const char* accompaniment;
};

struct SherpaOnnxOfflineSourceSeparationUvrModelConfig {
    const char* model;
};

struct SherpaOnnxOfflineSourceSeparationModelConfig {
    SherpaOnnxOfflineSourceSeparationSpleeterModelConfig spleeter;
    SherpaOnnxOfflineSourceSeparationUvrModelConfig uvr;
    int32_t num_threads;
    int32_t debug;
    const char* provider; // nullptr means "cpu"
};

struct SherpaOnnxOfflineSourceSeparationConfig {
    SherpaOnnxOfflineSourceSeparationModelConfig model;
};

struct SherpaOnnxSourceSeparationStem {
    float** samples; // one array of n samples per channel
    int32_t num_channels;
    int32_t n;
};

struct SherpaOnnxSourceSeparationOutput {
    const SherpaOnnxSourceSeparationStem* stems; // [0] vocals, [1] accompaniment
    int32_t num_stems;
    int32_t sample_rate;
};

struct SherpaOnnxOfflineSourceSeparation;

// Returns nullptr when a model file cannot be opened; throws on a model it cannot parse.
const SherpaOnnxOfflineSourceSeparation* SherpaOnnxCreateOfflineSourceSeparation(
    const SherpaOnnxOfflineSourceSeparationConfig* config);
void SherpaOnnxDestroyOfflineSourceSeparation(const SherpaOnnxOfflineSourceSeparation* separation);
int32_t SherpaOnnxOfflineSourceSeparationGetOutputSampleRate(
    const SherpaOnnxOfflineSourceSeparation* separation);
int32_t SherpaOnnxOfflineSourceSeparationGetNumberOfStems(
    const SherpaOnnxOfflineSourceSeparation* separation);
const SherpaOnnxSourceSeparationOutput* SherpaOnnxOfflineSourceSeparationProcess(
    const SherpaOnnxOfflineSourceSeparation* separation, const float* const* samples,
    int32_t num_channels, int32_t num_samples, int32_t sample_rate);
void SherpaOnnxDestroySourceSeparationOutput(const SherpaOnnxSourceSeparationOutput* output);

} // extern "C"
