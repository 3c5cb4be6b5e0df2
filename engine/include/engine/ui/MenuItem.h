#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A button inside a Menu: shows one of three pictures, and calls back when it is activated. It is anchored at its
/// centre, takes the size of its normal picture, and passes its colour and opacity on to its children.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    /// Without a pressed or a disabled picture the normal one stays.
    MenuItem(Node* normal, Node* selected, Node* disabled, Callback callback);
    static MenuItem* create(Node* normal, Node* selected, Node* disabled, Callback callback) {
        return engine::create<MenuItem>(normal, selected, disabled, std::move(callback));
    }

    Node* getNormalImage() const { return m_normal; }
    Node* getSelectedImage() const { return m_selectedImage; }
    Node* getDisabledImage() const { return m_disabled; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image) { replaceImage(m_selectedImage, image); }
    void setDisabledImage(Node* image) { replaceImage(m_disabled, image); }

    void setCallback(Callback callback) { m_callback = std::move(callback); }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    /// Pressed and released.
    bool isSelected() const { return m_selected; }
    virtual void selected();
    virtual void unselected();

    /// Calls back, unless disabled.
    virtual void activate();

    /// The unscaled rectangle in the parent's coordinates.
    Rect rect() const;

private:
    void replaceImage(Ref<Node>& slot, Node* image);
    void showCurrentImage();

    Ref<Node> m_normal;
    Ref<Node> m_selectedImage;
    Ref<Node> m_disabled;
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

} // namespace engine
