#pragma once

#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/TextInput.h"

#include <string>

namespace engine {

/// A field for one line of text, on a nine-slice background and placed by its anchor, the centre at first. A touch on
/// it gives it the keyboard; the return key, or leaving the scene, takes the keyboard away.
class EditBox : public Layer, public TextReceiver {
public:
    EditBox(Size size, NineSlice* background);
    static EditBox* create(Size size, NineSlice* background);

    const std::string& getText() const { return m_text; }
    void setText(std::string_view text);

    /// Shown, paler, while the field is empty.
    void setPlaceholder(std::string_view text);
    void setTextColor(Color3 color);

    /// Counts characters, not bytes.
    void setMaxLength(int characters);

    void setOnReturn(std::function<void(EditBox*)> callback) { m_onReturn = std::move(callback); }

    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    void confirmText() override;

    bool onTouchBegan(const Touch& touch) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void refresh();

    Ref<Label> m_label;
    std::string m_text;
    std::string m_placeholder;
    std::size_t m_maxLength = std::string::npos;
    std::function<void(EditBox*)> m_onReturn;
    float m_caretSeconds = 0;
};

} // namespace engine
