#include "engine/gfx/GpuBuffer.h"

#include <GLES3/gl31.h>

namespace Engine {

void GpuBuffer::SetBytes(std::span<const std::byte> bytes) {
    // Fresh storage each time: writing into the old would wait for the draws that still read it.
    glBindBuffer(GL_COPY_WRITE_BUFFER, name_);
    glBufferData(GL_COPY_WRITE_BUFFER, GLsizeiptr(bytes.size()), bytes.data(), GL_STREAM_DRAW);
}

} // namespace Engine
