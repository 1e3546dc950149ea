// Sound files are read from the asset folder; a forged header must neither read out of the buffer nor
// allocate past what the file holds. What decodes must survive a 16-bit write and read unchanged.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzCheck.h"
#include "engine/audio/Wav.h"

using namespace sa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto wav = DecodeWav(std::span<const uint8_t>(data, size), &error);
    if (!wav) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(wav->channels > 0 && wav->sampleRate > 0);
    // 16-bit samples never outnumber the bytes they were decoded from.
    FUZZ_CHECK(wav->samples.size() <= size);

    const auto bytes = EncodeWav16(*wav);
    const auto back = DecodeWav(std::span<const uint8_t>(bytes.data(), bytes.size()));
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(back->samples == wav->samples);
    FUZZ_CHECK(back->channels == wav->channels && back->sampleRate == wav->sampleRate);
    return 0;
}
