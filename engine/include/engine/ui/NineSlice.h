#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A picture cut into thirds both ways, so that it can take any content size while its corners keep theirs. It is
/// anchored at its centre and starts as large as the picture.
class NineSlice : public Node {
public:
    static NineSlice* create(std::string_view pictureFile);
};

} // namespace engine
