// An array in the graphics driver's memory.
#pragma once

#include "engine/gfx/GlName.h"

#include <span>
#include <vector>

namespace Engine {

class GpuBuffer {
public:
    GpuBuffer() : name_(GlName::NewBuffer()) {}

    /// Replaces the contents with the records, byte for byte. The buffer takes whatever size they need.
    template <class Record>
    void SetData(const std::vector<Record>& records) {
        SetBytes(std::as_bytes(std::span(records)));
    }

    template <class Record>
    void SetRecord(const Record& record) {
        SetBytes(std::as_bytes(std::span(&record, 1)));
    }

    const GlName& Name() const { return name_; }

private:
    void SetBytes(std::span<const std::byte> bytes);

    GlName name_;
};

} // namespace Engine
