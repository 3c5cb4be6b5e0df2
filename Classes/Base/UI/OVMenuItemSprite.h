#pragma once

#include "engine/ui/MenuItem.h"

namespace ov {

/// The game's button. It shrinks a little while it is pressed, unless it is given other reactions.
class OVMenuItemSprite : public engine::MenuItem {
public:
    using Reaction = std::function<void(OVMenuItemSprite*)>;

    OVMenuItemSprite(Node* normal, Node* selected, Node* disabled, Callback callback);

    static OVMenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback = {}) {
        return engine::create<OVMenuItemSprite>(normal, selected, disabled, std::move(callback));
    }
    /// Without a disabled picture.
    template <std::invocable<MenuItem*> Function>
    static OVMenuItemSprite* create(Node* normal, Node* selected, Function callback) {
        return create(normal, selected, nullptr, std::move(callback));
    }

    /// An empty reaction is none.
    void setOnSelectLambda(Reaction reaction) { m_onSelect = std::move(reaction); }
    void setOnUnselectLambda(Reaction reaction) { m_onUnselect = std::move(reaction); }

    void selected() override;
    void unselected() override;

private:
    Reaction m_onSelect;
    Reaction m_onUnselect;
};

} // namespace ov
