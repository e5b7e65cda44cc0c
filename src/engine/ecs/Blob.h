// Data of any size that many entities share and that nobody changes, so jobs may read it freely.
#pragma once

#include <memory>

namespace Engine {

/// Lives as long as any component refers to it.
template <class T>
using Blob = std::shared_ptr<const T>;

} // namespace Engine
