// Bases for definitions that hand part of their data to the entity world as a blob: a block that never changes, and
// that jobs may therefore read on any thread.
#pragma once

#include "engine/ecs/Blob.h"
#include "game/items/ItemBaseSO.h"

namespace QEL::inline Definitions {

/// Where a baker keeps its blobs alive.
using BlobStore = std::vector<Blob<void>>;

template <class T, class Base>
class Baked : public Base {
public:
    Blob<T> BakeToBlob() const {
        auto root = std::make_shared<T>();
        BakeToBlobData(*root);
        return root;
    }

    Blob<T> BakeToBlob(BlobStore& kept) const {
        Blob<T> blob = BakeToBlob();
        kept.push_back(blob);
        return blob;
    }

protected:
    virtual void BakeToBlobData(T& data) const = 0;
};

template <class T>
using BakedItemBase = Baked<T, ItemBaseSO>;

template <class T>
using BakedDefinition = Baked<T, Definition>;

} // namespace QEL::inline Definitions
