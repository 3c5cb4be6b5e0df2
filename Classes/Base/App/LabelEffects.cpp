#include "Base/App/LabelEffects.h"

#include "engine/actions/Actions.h"

namespace app::func {

namespace act = engine::act;

void runLabelEffect(engine::Node* node, float seconds, engine::Point position, float height,
                    std::function<void(engine::Node*)> onEnd, float startScale, float endScale, float xOffset) {
    node->setPosition(position);
    node->setVisible(true);
    node->setScale(startScale);
    node->setOpacity(255);

    node->runAction(act::sequence({act::delay(0.7f * seconds), act::fadeOut(0.3f * seconds),
                                   onEnd ? act::callWithNode(std::move(onEnd)) : nullptr}));
    node->runAction(act::jumpTo(seconds, position + engine::Point(xOffset, height), height));
    if (startScale != endScale)
        node->runAction(act::sequence({act::delay(0.3f * seconds), act::scaleTo(0.6f * seconds, endScale)}));
}

bool adjustStringInLabel(engine::Label* label, float maxWidth) {
    if (label->getContentSize().width <= maxWidth)
        return false;
    engine::Rect shown = label->getTextureRect();
    shown.size.width = maxWidth;
    label->setTextureRect(shown);
    return true;
}

} // namespace app::func
