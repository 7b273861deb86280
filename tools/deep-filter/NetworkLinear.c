// The network's dense layers with 8-bit weights, in native code: what the module's
// rnn_compute_linear_c computes for them, bit for bit, in a fifth of the time. The module
// keeps every value in its memory and works one multiply at a time; here eight outputs are
// worked at once (SSE2, which every x86-64 has; plain C elsewhere).
//
// What the module does for such a layer (read from its code; `layer` points at its
// description in the module's memory: bias, 8-bit weights, float weights, block index, diag,
// scale, inputs, outputs as eight 32-bit words):
//   1. out[0..outputs) = 0;
//   2. each input in[j] becomes an 8-bit integer x[j]: floor(0.5 + (double)(127.0f * in[j])),
//      its low byte (0 when it is not below 2^31 in size or not a number), kept in the 2048
//      bytes below the module's stack pointer;
//   3. for each block of 8 outputs, for each group of 4 inputs (every group in order, or
//      those the block index lists: a count per block, then the first input of each group),
//      out[i + r] += (float)(w[4r] x[j] + w[4r+1] x[j+1] + w[4r+2] x[j+2] + w[4r+3] x[j+3])
//      for r = 0..7, w moving on by 32 bytes a group. The four products and their sum are
//      integers far below 2^24: they are exact, whatever their order, in integers as in
//      floats, so only the order of the additions to out[] counts, and it is kept;
//   4. out[i] = scale[i] * out[i]; then out[i] = bias[i] + out[i] where there is a bias;
//   5. where there is a diag: out[i + k * inputs] = diag[i + k * inputs] * in[i] + out[i +
//      k * inputs] for k = 0, 1, 2, in[i] read anew each time.
// Every value is read from and written to the module's memory where the module's code reads
// and writes it, the 8-bit inputs included, so what happens is the same also for a layer
// whose sizes are not whole blocks or whose index points outside its inputs; an address out
// of the memory ends on its guard pages, as the module's own accesses do. Layers with float
// weights, or none, are left to the module: 0 is returned for them.
#include <math.h>
#include <stdint.h>
#include <string.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Where the module keeps the 8-bit inputs: this far below its stack pointer.
#define OV_INPUT_BYTES 2048u

static uint32_t load32(const uint8_t* memory, uint32_t address)
{
    uint32_t value;
    memcpy(&value, memory + address, sizeof(value));
    return value;
}

static float loadFloat(const uint8_t* memory, uint32_t address)
{
    float value;
    memcpy(&value, memory + address, sizeof(value));
    return value;
}

static void storeFloat(uint8_t* memory, uint32_t address, float value)
{
    memcpy(memory + address, &value, sizeof(value));
}

static int8_t quantize(float input)
{
    const float scaled = input * 127.0f;
    const double rounded = floor((double)scaled + 0.5);
    const uint32_t whole = fabs(rounded) < 2147483648.0 ? (uint32_t)(int32_t)rounded : 0x80000000u;
    return (int8_t)(uint8_t)(whole & 0xffu);
}

// y[0..8) += the eight dot products of the 32 weights `w` with x[0..4).
static void addBlock(float* y, const int8_t* w, const int8_t* x)
{
#if defined(__SSE2__)
    // Weights and inputs widened to 16 bits; pmaddwd gives the sums of pairs, exactly.
    int32_t packed;
    memcpy(&packed, x, sizeof(packed));
    const __m128i x8 = _mm_cvtsi32_si128(packed);
    const __m128i x16 = _mm_srai_epi16(_mm_unpacklo_epi8(x8, x8), 8);
    const __m128i inputs = _mm_unpacklo_epi64(x16, x16);
    const __m128i rows0to3 = _mm_loadu_si128((const __m128i*)w);
    const __m128i rows4to7 = _mm_loadu_si128((const __m128i*)(w + 16));
    const __m128i pairs01 = _mm_madd_epi16(_mm_srai_epi16(_mm_unpacklo_epi8(rows0to3, rows0to3), 8), inputs);
    const __m128i pairs23 = _mm_madd_epi16(_mm_srai_epi16(_mm_unpackhi_epi8(rows0to3, rows0to3), 8), inputs);
    const __m128i pairs45 = _mm_madd_epi16(_mm_srai_epi16(_mm_unpacklo_epi8(rows4to7, rows4to7), 8), inputs);
    const __m128i pairs67 = _mm_madd_epi16(_mm_srai_epi16(_mm_unpackhi_epi8(rows4to7, rows4to7), 8), inputs);
    // [r0a r0b r1a r1b] and [r2a r2b r3a r3b] into [r0a r1a r2a r3a] + [r0b r1b r2b r3b].
    const __m128 a01 = _mm_castsi128_ps(pairs01);
    const __m128 a23 = _mm_castsi128_ps(pairs23);
    const __m128 a45 = _mm_castsi128_ps(pairs45);
    const __m128 a67 = _mm_castsi128_ps(pairs67);
    const __m128i sums0to3 = _mm_add_epi32(_mm_castps_si128(_mm_shuffle_ps(a01, a23, _MM_SHUFFLE(2, 0, 2, 0))),
                                           _mm_castps_si128(_mm_shuffle_ps(a01, a23, _MM_SHUFFLE(3, 1, 3, 1))));
    const __m128i sums4to7 = _mm_add_epi32(_mm_castps_si128(_mm_shuffle_ps(a45, a67, _MM_SHUFFLE(2, 0, 2, 0))),
                                           _mm_castps_si128(_mm_shuffle_ps(a45, a67, _MM_SHUFFLE(3, 1, 3, 1))));
    _mm_storeu_ps(y, _mm_add_ps(_mm_loadu_ps(y), _mm_cvtepi32_ps(sums0to3)));
    _mm_storeu_ps(y + 4, _mm_add_ps(_mm_loadu_ps(y + 4), _mm_cvtepi32_ps(sums4to7)));
#else
    for (int r = 0; r < 8; ++r) {
        const int32_t sum = w[4 * r] * x[0] + w[4 * r + 1] * x[1] + w[4 * r + 2] * x[2] + w[4 * r + 3] * x[3];
        y[r] += (float)sum;
    }
#endif
}

int ov_rnnoise_linear(uint8_t* memory, uint32_t stackPointer, uint32_t layer, uint32_t out, uint32_t in)
{
    const uint32_t bias = load32(memory, layer);
    const uint32_t weights = load32(memory, layer + 8);
    const uint32_t floatWeights = load32(memory, layer + 12);
    const uint32_t index = load32(memory, layer + 16);
    const uint32_t diag = load32(memory, layer + 20);
    const uint32_t scale = load32(memory, layer + 24);
    const int32_t inputs = (int32_t)load32(memory, layer + 28);
    const int32_t outputs = (int32_t)load32(memory, layer + 32);
    if (floatWeights != 0 || weights == 0)
        return 0;

    if (outputs > 0)
        memset(memory + out, 0, (size_t)outputs * sizeof(float));
    const uint32_t x = stackPointer - OV_INPUT_BYTES;
    for (int32_t j = 0; j < inputs; ++j)
        memory[(uint32_t)(x + (uint32_t)j)] = (uint8_t)quantize(loadFloat(memory, in + 4u * (uint32_t)j));

    uint32_t w = weights;
    uint32_t at = index;
    for (int32_t i = 0; i < outputs; i += 8) {
        float y[8];
        const uint32_t block = out + 4u * (uint32_t)i;
        memcpy(y, memory + block, sizeof(y));
        if (index != 0) {
            const int32_t groups = (int32_t)load32(memory, at);
            at += 4;
            for (int32_t k = 0; k < groups; ++k, at += 4, w += 32)
                addBlock(y, (const int8_t*)(memory + w), (const int8_t*)(memory + (uint32_t)(x + load32(memory, at))));
        } else if (inputs > 0) {
            for (int32_t j = 0; j < inputs; j += 4, w += 32)
                addBlock(y, (const int8_t*)(memory + w), (const int8_t*)(memory + (uint32_t)(x + (uint32_t)j)));
        }
        memcpy(memory + block, y, sizeof(y));
    }

    for (int32_t i = 0; i < outputs; ++i) {
        const uint32_t o = out + 4u * (uint32_t)i;
        storeFloat(memory, o, loadFloat(memory, scale + 4u * (uint32_t)i) * loadFloat(memory, o));
    }
    if (bias != 0) {
        for (int32_t i = 0; i < outputs; ++i) {
            const uint32_t o = out + 4u * (uint32_t)i;
            storeFloat(memory, o, loadFloat(memory, bias + 4u * (uint32_t)i) + loadFloat(memory, o));
        }
    }
    if (diag != 0) {
        for (int32_t i = 0; i < inputs; ++i) {
            for (int32_t k = 0; k < 3; ++k) {
                const uint32_t o = out + 4u * (uint32_t)(i + k * inputs);
                const float d = loadFloat(memory, diag + 4u * (uint32_t)(i + k * inputs));
                storeFloat(memory, o, d * loadFloat(memory, in + 4u * (uint32_t)i) + loadFloat(memory, o));
            }
        }
    }
    return 1;
}
