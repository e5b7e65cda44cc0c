// Creations and destructions that are written down during a visit and carried out later, in the order of writing.
#pragma once

#include "engine/ecs/EntityStore.h"

#include <cstring>

namespace Engine {

class CommandBuffer {
public:
    /// Lets the batches of one job record at once, each under its own sort key. When the writer ends, the commands join
    /// the buffer in the order of their keys, whichever thread was first. A buffer has one writer at a time.
    class ParallelWriter {
    public:
        ParallelWriter(CommandBuffer& target, std::size_t keyCount);
        ~ParallelWriter();
        ParallelWriter(const ParallelWriter&) = delete;
        ParallelWriter& operator=(const ParallelWriter&) = delete;

        CommandBuffer& operator[](std::size_t sortKey) const { return target_.lanes_[sortKey]; }

    private:
        CommandBuffer& target_;
    };

    CommandBuffer() { bytes_.reserve(kInitialBytes); }

    /// See `EntityStore::Instantiate`.
    template <class... Ts>
    void Instantiate(Entity original, const Ts&... values) {
        Write<Command>([](EntityStore& store, const std::byte*& cursor) {
            [[maybe_unused]] const Entity entity = store.Instantiate(Read<Entity>(cursor));
            ((store.Get<Ts>(entity) = Read<Ts>(cursor)), ...);
        });
        Write(original);
        (Write(values), ...);
    }

    void Destroy(Entity entity);

    /// Leaves the buffer empty, with its storage.
    void Playback(EntityStore& store);

private:
    /// The buffer is a row of these, each followed by the arguments that it reads.
    using Command = void (*)(EntityStore& store, const std::byte*& cursor);

    static constexpr std::size_t kInitialBytes = 4096;

    template <class T>
    void Write(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>, "a command holds plain data only");
        bytes_.resize(bytes_.size() + sizeof(T));
        std::memcpy(bytes_.data() + bytes_.size() - sizeof(T), &value, sizeof(T));
    }

    template <class T>
    static T Read(const std::byte*& cursor) {
        T value;
        std::memcpy(&value, cursor, sizeof(T));
        cursor += sizeof(T);
        return value;
    }

    std::vector<std::byte> bytes_;
    std::vector<CommandBuffer> lanes_;
};

} // namespace Engine
