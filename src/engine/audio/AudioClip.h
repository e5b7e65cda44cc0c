// A sound effect, decoded whole from a WAV or OGG file.
#pragma once

#include "engine/assets/Asset.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class AudioClip : public Asset {
public:
    /// Needs the `Audio` service, which decides the sample format. A broken file is an error even with no device.
    static std::unique_ptr<AudioClip> Load(const std::string& key);

    std::vector<std::uint8_t> samples;
};

} // namespace Engine
