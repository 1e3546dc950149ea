#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/soundgen/Dsp.h"

namespace soundgen {

constexpr double kPeakDbfs = -12.0;

struct SoundDef {
    std::string name;
    std::function<Buffer()> make;  // finished buffer: faded and normalised
};

const std::vector<SoundDef>& AllSounds();

Buffer MakeMenuMusic();

}  // namespace soundgen
