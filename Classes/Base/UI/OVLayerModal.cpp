#include "Base/UI/OVLayerModal.h"

#include "Base/Core/OVObjectManager.h"
#include "Base/UI/Boxes.h"
#include "engine/scene/Director.h"

#include <utility>

namespace ov {

namespace {

constexpr int kShadowZOrder = -2;
constexpr int kBackgroundZOrder = -1;

/// The first of the layers with the highest z-order.
engine::Layer* topLayerOf(const engine::Scene& scene) {
    engine::Layer* top = nullptr;
    for (engine::Node* child : scene.getChildren())
        if (auto* layer = dynamic_cast<engine::Layer*>(child); layer && (!top || layer->getZOrder() > top->getZOrder()))
            top = layer;
    return top;
}

void switchInput(engine::Layer& layer, bool enabled) {
    layer.setTouchEnabled(enabled);
    layer.setKeypadEnabled(enabled);
}

} // namespace

bool OVLayerModal::covers(const engine::Node& node) {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    const engine::Node* branch = &node;
    while (branch && branch->getParent() != scene)
        branch = branch->getParent();
    return scene && branch && std::ranges::any_of(scene->getChildren(), [&](const engine::Node* child) {
               const auto* dialog = dynamic_cast<const OVLayerModal*>(child);
               return dialog && dialog->m_isShown && dialog->getZOrder() > branch->getZOrder();
           });
}

bool OVLayerModal::initWithName(std::string_view name) {
    if (!OVLayer::initWithName(name))
        return false;
    loadBackgroundShadow();
    loadBackground();
    return true;
}

void OVLayerModal::loadBackgroundShadow() {
    if (const float opacity = getFloatForKey("shadowOpacity"); opacity != 0)
        addChild(nodeutil::getWindowBoxSprite(engine::kBlack, opacity), kShadowZOrder);
}

void OVLayerModal::loadBackground() {
    const std::string_view image = getCStringForKey("background.image");
    if (image.empty())
        return;
    auto* background = engine::Sprite::create(image);
    background->setPosition(getPointForKey("background.position"));
    addChild(background, kBackgroundZOrder);
}

void OVLayerModal::show(CloseCallback onClose) {
    if (onClose)
        setLambda(std::move(onClose));
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene || m_isShown)
        return;
    m_isShown = true;
    m_disabledLayer = topLayerOf(*scene);
    if (m_disabledLayer)
        switchInput(*m_disabledLayer, false);
    scene->addChild(this, m_disabledLayer ? m_disabledLayer->getZOrder() + 1 : 0);
}

void OVLayerModal::hide(engine::Object* result) {
    const engine::Ref<OVLayerModal> self = this;
    if (const CloseCallback onClose = std::exchange(m_onClose, nullptr))
        onClose(result);
    m_isShown = false;
    if (engine::Layer* covered = std::exchange(m_disabledLayer, nullptr))
        switchInput(*covered, true);

    OVObjectManager* registry = OVObjectManager::sharedObjectManager();
    for (OVLayerModal* dialog : registry->getObjects()->all<OVLayerModal>())
        if (dialog->getDisabledLayer() == this)
            dialog->setDisabledLayer(nullptr);
    registry->removeObject(this);
    removeFromParent();
}

} // namespace ov
