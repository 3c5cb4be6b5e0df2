#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/TextInput.h"

#include <string>

namespace engine {

/// A field for one line of text, on a nine-slice background and placed by its anchor, the centre at first. A touch on
/// it gives it the keyboard; the return key, or leaving the scene, takes the keyboard away.
class EditBox : public Layer, public TextReceiver {
public:
    static EditBox* create(Size size, NineSlice* background);

    const std::string& getText() const;
    void setText(std::string_view text);

    /// Shown, paler, while the field is empty.
    void setPlaceholder(std::string_view text);
    void setTextColor(Color3 color);

    /// Counts characters, not bytes.
    void setMaxLength(int characters);

    void setOnReturn(std::function<void(EditBox*)> callback);

    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    void confirmText() override;
};

} // namespace engine
