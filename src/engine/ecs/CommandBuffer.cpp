/*
 * Stores each command as a function pointer followed by its argument bytes; on playback each
 * function moves the shared cursor past its own arguments. Parallel batches write to separate
 * lanes, joined in key order.
 */
#include "engine/ecs/CommandBuffer.h"

#include "engine/core/Finally.h"

namespace Engine {

CommandBuffer::ParallelWriter::ParallelWriter(CommandBuffer& target, std::size_t keyCount) : target_(target) {
    // Lanes are added before recording starts, since a resize would move buffers that batches are
    // writing to.
    if (target.lanes_.size() < keyCount)
        target.lanes_.resize(keyCount);
}

CommandBuffer::ParallelWriter::~ParallelWriter() {
    for (CommandBuffer& lane : target_.lanes_) {
        target_.bytes_.insert(target_.bytes_.end(), lane.bytes_.begin(), lane.bytes_.end());
        lane.bytes_.clear();
    }
}

void CommandBuffer::Destroy(Entity entity) {
    Write<Command>([](EntityStore& store, const std::byte*& cursor) { store.Destroy(Read<Entity>(cursor)); });
    Write(entity);
}

void CommandBuffer::Playback(EntityStore& store) {
    const Finally empty([this] { bytes_.clear(); });
    for (const std::byte* cursor = bytes_.data(); cursor != bytes_.data() + bytes_.size();)
        Read<Command>(cursor)(store, cursor);
}

} // namespace Engine
