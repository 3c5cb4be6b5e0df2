/*
 * Covers the window with a shade, a randomly chosen picture panel if there are such, and a message
 * with a turning wheel. One shared overlay hangs on the director's notification node. `show`
 * builds the pieces and `hide` removes them again, so a `hide` belongs between two calls of
 * `show`. Between uses the layer stays in place, hidden, with just its menu.
 */
#include "Layer/Common/LoadingLayer.h"

#include "Base/Config/Dict.h"
#include "Base/Sprite/ResourceManager.h"
#include "Base/UI/Boxes.h"
#include "Base/Util/Random.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

namespace act = engine::act;
namespace dict = ov::nodeutil::dict;

namespace {

constexpr float kShadeOpacity = 0.8f;
constexpr int kAnimationPasses = 10;
// 45 degrees every 0.1 seconds make a full turn in 0.8 seconds.
constexpr float kWheelStepSeconds = 0.1f;
constexpr float kWheelStepDegrees = 45;
constexpr TextStyle kMessageStyle{Font::Default, 12, engine::kWhite};

} // namespace

LoadingLayer* LoadingLayer::sharedLoadingLayer() {
    // The notification node owns the overlay, so it goes when the stage is cleared.
    static engine::WeakRef<LoadingLayer> instance;
    // The weak reference becomes null when the layer is destroyed, so the next call builds a new
    // one.
    if (!instance) {
        instance = new LoadingLayer;
        engine::Director::instance().getNotificationNode()->addChild(instance, instance->getIntForKey("zOrder"));
    }
    return instance;
}

LoadingLayer::LoadingLayer() {
    OVLayer::initWithName("loading");
    Node::setVisible(false);
}

void LoadingLayer::show(std::string_view text) {
    const Layout layout(*this, {});
    addChild(ov::nodeutil::getWindowBoxSprite(engine::kBlack, kShadeOpacity), -1, Tag::Shade);
    addPhotoPanel(layout);
    layout.addSprite("message.background", {.tag = Tag::MessagePanel});
    layout.addSprite("message.loading", {.tag = Tag::Wheel})
        ->runAction(act::repeatForever(act::rotateBy(kWheelStepSeconds, kWheelStepDegrees)));
    layout.addLabel("message.text", text, kMessageStyle, {.tag = Tag::MessageText});
    setVisible(true);
}

void LoadingLayer::hide() {
    setVisible(false);
    // removeChild changes the child list, so the loop walks a copy, whose Refs keep the nodes
    // alive meanwhile. The menu stays, since `show` does not make it anew.
    const std::vector<engine::Ref<Node>> children = getChildren();
    for (Node* child : children)
        if (child != getMenu())
            removeChild(child);
}

void LoadingLayer::addPhotoPanel(const Layout& layout) {
    const int panelCount = getCountForKey("photo");
    if (panelCount <= 0)
        return;
    const int panel = ov::rnd::randBetween(0, panelCount - 1);
    layout.addSprite(ov::KeyPath("photo[%d].background", panel), {.tag = Tag::Photo});
    for (int i = 0; i < getCountForKey("photo[%d].ani", panel); ++i)
        addAnimation(getDictionaryForKey("photo[%d].ani[%d]", panel, i));
}

void LoadingLayer::addAnimation(const engine::Dictionary* animation) {
    const std::string sheet = dict::stdStringForKey(animation, "name");
    // The frames are looked up by name below, so their sheet must be in the cache first.
    ResourceManager::sharedResourceManager()->preloadSpriteSheetToCache(sheet);
    auto* batch = engine::SpriteBatch::create(sheet + ".png");
    addChild(batch, 0, Tag::Animation);

    std::vector<engine::SpriteFrame*> frames;
    for (int i = 0; i < dict::intForKey(animation, "frameCount"); ++i) {
        const std::string name = ov::formatText(dict::cstringForKey(animation, "frameNameFormatter"), i);
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().getFrame(name))
            frames.push_back(frame);
    }
    // Names without a frame were skipped, and front() needs at least one.
    if (frames.empty())
        return;

    auto* sprite = engine::Sprite::createWithSpriteFrame(frames.front());
    sprite->setPosition(dict::pointForKey(animation, "position"));
    sprite->setVisible(false);
    batch->addChild(sprite);
    // With a latency of 0.5 seconds and four frames of 0.1, a pass lasts 0.9 seconds and the ten
    // take 9; after that the sprite stays hidden.
    engine::Action* pass =
        act::sequence({act::delay(dict::floatForKey(animation, "latency")), act::show(),
                       act::animate(frames, dict::floatForKey(animation, "frameDelay")), act::hide()});
    sprite->runAction(act::repeat(pass, kAnimationPasses));
}
