/*
 * Builds the scenery from the stage's list of map images and moves it as the run scrolls. loadMap
 * turns the images into overlays, strips that slide their texture, and rows of separate pictures,
 * placing strips and rows in parallax containers by speed. scroll then shifts the containers and
 * strips, while recyclePieces brings passed pictures round again. Strips and pieces keep pointers
 * to the stage's image data, so that data must stay in place until clearBgMap.
 */
#include "Scene/Run/World/Backdrop.h"

#include "Scene/Run/RunSystems.h"

namespace {

// The values are matched against the number in the map data, so they must not be renumbered.
enum class LayerType { Plain = 0, LateOnce = 1, LateStrip = 2, LateRepeating = 3, EarlyOnly = 4, Overlay = 5 };

/// Late layers begin, and early ones end, after this many substages.
constexpr float kSubstagesToChange = 3;
constexpr float kRecycleMargin = 50;

constexpr int kFrontZOrder = 100;
constexpr std::uint8_t kFrontOpacity = 128;
constexpr int kOverlayZOrder = 8;
constexpr float kOverlayFadeSeconds = 1.5f;

LayerType typeOf(const MapImageInfo& info) {
    return static_cast<LayerType>(info.type);
}

bool isInFront(const MapImageInfo& info) {
    return info.zOrder >= kFrontZOrder;
}

// A speed of 0.2 gives layer 2, the first whose limit lies above it. Speed 1 has layer 5 to itself
// and other speeds from 0.5 up share layer 6, so there must be at least seven depth layers.
std::size_t depthLayerForSpeed(float speed) {
    constexpr float kSpeedsBelow[] = {0.05f, 0.15f, 0.25f, 0.35f, 0.5f};
    for (std::size_t layer = 0; layer < std::size(kSpeedsBelow); ++layer)
        if (speed < kSpeedsBelow[layer])
            return layer;
    return speed == 1 ? 5 : 6;
}

engine::Sprite* createPicture(const MapImageInfo& info) {
    engine::Sprite* sprite = engine::Sprite::create(info.image);
    sprite->setAnchorPoint({});
    if (info.speed >= 1)
        sprite->setScale(2);
    if (isInFront(info))
        sprite->setOpacity(kFrontOpacity);
    return sprite;
}

float widthOf(const engine::Sprite& sprite) {
    return sprite.getContentSize().width * sprite.getScaleX();
}

// Keeps the origin within one width: x = 2500 on a rectangle 1024 wide becomes 452. In a repeating
// strip the width is a whole multiple of the picture, so the wrap does not show.
void slideTextureTo(engine::Sprite& sprite, float x) {
    engine::Rect rect = sprite.getTextureRect();
    rect.origin.x = std::fmod(x, rect.size.width);
    sprite.setTextureRect(rect);
}

template <class T>
void shuffle(std::vector<T>& items) {
    // Each round picks from the first range items and moves the pick to the very end. With A, B, C
    // and the picks B, A, C the list goes A C B, C B A, B A C: the order of the picks.
    for (auto range = std::ssize(items); range > 0; --range) {
        const auto chosen = items.begin() + run::randomIndex(static_cast<int>(range));
        std::rotate(chosen, chosen + 1, items.end());
    }
}

} // namespace

void Backdrop::createContainers() {
    for (engine::Layer* layer : m_run.world.getDepthLayers()) {
        // The container hangs in a slider node because scroll moves the parent; the parallax node
        // then shifts its children by their own ratios. Containers are stored in the order of the
        // depth layers, which containerOf relies on for its index.
        engine::Node* slider = engine::Node::create();
        slider->addChild(m_containers.emplace_back(engine::ParallaxNode::create()));
        layer->addChild(slider);
    }
    m_frontContainer = engine::ParallaxNode::create();
    m_run.world.getForegroundNode()->addChild(m_frontContainer, kFrontZOrder);
}

engine::ParallaxNode* Backdrop::containerOf(const MapImageInfo& info) const {
    return isInFront(info) ? m_frontContainer : m_containers[depthLayerForSpeed(info.speed)];
}

float Backdrop::delayOf(const MapImageInfo& info) const {
    const LayerType type = typeOf(info);
    const bool isLate = type == LayerType::LateOnce || type == LayerType::LateStrip || type == LayerType::LateRepeating;
    // The delay is scaled by the image's speed because it is a distance within the layer. With
    // substages of 1000 and speed 0.5 it is 1500, which scrolls by when the run has covered 3000.
    return isLate ? kSubstagesToChange * stage().getSubstageLength() * info.speed : 0;
}

void Backdrop::loadMap() {
    if (m_containers.empty())
        createContainers();
    for (engine::ParallaxNode* container : m_containers)
        container->getParent()->setPosition({});

    std::set<int> consumed;
    for (int i = 0; i < stage().getNMapImageInfo(); ++i) {
        const MapImageInfo& info = *stage().getMapImageInfo(i);
        // This image has already been placed as part of an earlier row's cycle.
        if (consumed.contains(i))
            continue;
        if (typeOf(info) == LayerType::Overlay)
            addOverlay(info);
        else if (info.isTexture)
            addStrip(info);
        else
            addRow(info, consumed);
    }
}

void Backdrop::addOverlay(const MapImageInfo& info) {
    engine::Sprite* sprite = engine::Sprite::create(info.image);
    if (!sprite->getTexture())
        return;
    sprite->setAnchorPoint({});
    sprite->setScaleX(run::screenWidth() / sprite->getContentSize().width);
    sprite->setScaleY(run::screenHeight() / sprite->getContentSize().height);
    sprite->setOpacity(0);
    sprite->runAction(engine::act::fadeIn(kOverlayFadeSeconds));
    m_run.scene.getParent()->addChild(sprite, kOverlayZOrder);
    // Overlays hang on the scene's parent, outside the containers, so they are remembered for
    // clearFgMap to remove.
    m_overlays.emplace_back(sprite);
}

void Backdrop::addStrip(const MapImageInfo& info) {
    Strip strip{createPicture(info), &info, false};
    engine::Rect rect = strip.sprite->getTextureRect();
    // A width of 0 would never grow by doubling and the loop below would not end.
    if (rect.size.width <= 0)
        return;
    if (info.xRepeat) {
        strip.sprite->getTexture()->setWrap(engine::TextureWrap::Repeat, engine::TextureWrap::Clamp);
        // Widens the visible part until it covers the widest view: 512 becomes 1024 and then 2048
        // for a view of 1500. The repeating wrap fills the added width.
        while (rect.size.width < run::widestView())
            rect.size.width *= 2;
        strip.sprite->setTextureRect(rect);
    }
    placeStrip(strip, typeOf(info) != LayerType::LateStrip);
    if (info.speed != 0)
        m_strips.push_back(strip);
}

// A fixed strip has a horizontal ratio of 0 and stays put on the screen while its texture slides;
// a late one first travels in at its own speed. The ratio is given when the sprite is added, hence
// the removal beforehand.
void Backdrop::placeStrip(Strip& strip, bool fixed) {
    const MapImageInfo& info = *strip.info;
    const bool hasDriftedIn = fixed && typeOf(info) == LayerType::LateStrip;
    strip.isFixed = fixed;
    strip.sprite->removeFromParent();
    containerOf(info)->addLayer(strip.sprite, info.zOrder, {fixed ? 0 : info.speed, info.speed},
                                {hasDriftedIn ? 0 : info.position.x + delayOf(info), info.position.y});
}

// Pictures come from the shuffled cycle if there is one, but spacing, speed and type come from the
// row's first image. A cycle is gone through once at most; a single repeating image fills two
// screens.
void Backdrop::addRow(const MapImageInfo& info, std::set<int>& consumed) {
    std::vector<const MapImageInfo*> cycle;
    if (info.next.size() > 1)
        for (const int index : info.next)
            if (const MapImageInfo* next = stage().getMapImageInfo(index)) {
                cycle.push_back(next);
                consumed.insert(index);
            }
    shuffle(cycle);

    engine::Node* row = engine::Node::create();
    const float end = 2 * run::screenWidth() + delayOf(info);
    float x = info.position.x + delayOf(info);
    for (std::size_t placed = 1;; ++placed) {
        const MapImageInfo& shown = cycle.empty() ? info : *cycle[placed - 1];
        engine::Sprite* sprite = createPicture(shown);
        sprite->setPosition({x, shown.position.y});
        row->addChild(sprite);
        // Still pictures and those shown once need no recycling, and a width of 0 would break the
        // division in recyclePieces.
        if (info.speed != 0 && typeOf(info) != LayerType::LateOnce && widthOf(*sprite) > 0)
            m_pieces.push_back({sprite, &info, x});

        const float step = ov::rnd::randBetween(info.randomMin, info.randomMax);
        // A random step below 1 means edge to edge. The minimum of 1 makes the loop advance even
        // for a picture without width.
        x += step >= 1 ? step : std::max(widthOf(*sprite), 1.f);
        if (!info.xRepeat || x >= end || placed == cycle.size())
            break;
    }
    containerOf(info)->addLayer(row, info.zOrder, {info.speed, info.speed}, {});
}

void Backdrop::scroll(float distance) {
    const float scrolled = m_run.world.getScrolled();
    for (engine::ParallaxNode* container : m_containers)
        container->getParent()->setPositionX(-scrolled);

    for (Strip& strip : m_strips) {
        const MapImageInfo& info = *strip.info;
        if (strip.isFixed) {
            // Late strips that have not arrived yet travel with their container and are checked
            // below.
            slideTextureTo(*strip.sprite, strip.sprite->getTextureRect().origin.x + distance * info.speed);
        } else if (const float overrun = scrolled * info.speed - info.position.x - delayOf(info); overrun > 0) {
            placeStrip(strip, true);
            slideTextureTo(*strip.sprite, overrun);
        }
    }
}

void Backdrop::recyclePieces() {
    const float left = m_run.world.getScrolled() - kRecycleMargin;
    const bool isEarly = left <= kSubstagesToChange * stage().getSubstageLength();
    for (const Piece& piece : m_pieces) {
        // Early pictures are no longer brought back after the change, so they scroll out of view
        // for good.
        if (typeOf(*piece.info) == LayerType::EarlyOnly && !isEarly)
            continue;
        const float x = piece.sprite->getPositionX();
        const float width = widthOf(*piece.sprite);
        if (x + width < left * piece.info->speed)
            piece.sprite->setPositionX(x + std::ceil(2 * run::screenWidth() / width) * width);
    }
}

void Backdrop::resetBGMapPosition() {
    for (const Piece& piece : m_pieces)
        piece.sprite->setPositionX(piece.startX);
    for (Strip& strip : m_strips) {
        // A late strip that has become fixed must go back to its delayed start, or it would be in
        // view from the beginning of the next run.
        if (typeOf(*strip.info) == LayerType::LateStrip && strip.isFixed)
            placeStrip(strip, false);
        slideTextureTo(*strip.sprite, 0);
    }
}

void Backdrop::clearBgMap() {
    m_pieces.clear();
    m_strips.clear();
    for (engine::ParallaxNode* container : m_containers)
        container->removeAllChildren();
}

void Backdrop::clearFgMap() {
    // The front container does not exist until the first map has been loaded.
    if (m_frontContainer)
        m_frontContainer->removeAllChildren();
    for (engine::Sprite* overlay : std::exchange(m_overlays, {}))
        overlay->removeFromParent();
}
