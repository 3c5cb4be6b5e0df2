#pragma once

#include "Base/Core/OVObjectManager.h"
#include "Layer/Common/ModalScreen.h"

/// A poster that the server announces an event or its maintenance with. It may link to a web page, and may offer to
/// delete the event: the result is the shared "yes" when the player chose that, and "no" otherwise.
class EventLayer : public ModalScreen {
public:
    enum class Tag { Ok = 1, More, Delete };

    static EventLayer* create(bool hideDelete, std::string_view pictureUrl, std::string_view linkUrl) {
        return engine::createAndInit<EventLayer>(hideDelete, pictureUrl, linkUrl);
    }

    bool init(bool hideDelete, std::string_view pictureUrl, std::string_view linkUrl);

    /// Heeds no spinner: the launch, which opens the page, has one of its own.
    void onMenuItemTouch(engine::MenuItem* item) override;

private:
    void loadContent();

    std::string m_pictureUrl;
    std::string m_linkUrl;
    bool m_wasSpinnerVisible = false;
    std::optional<ov::Registration> m_content;
};
