#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// A picture cut into thirds both ways, so that it can take any content size while its corners keep theirs. It is
/// anchored at its centre and starts as large as the picture.
class NineSlice : public Node {
public:
    explicit NineSlice(Texture* texture);
    static NineSlice* create(std::string_view pictureFile);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<Texture> m_texture;
};

} // namespace engine
