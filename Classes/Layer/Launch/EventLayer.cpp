#include "Layer/Launch/EventLayer.h"

#include "Base/Audio/OVAudio.h"
#include "Base/Config/OVConfig.h"
#include "Base/Core/OVBool.h"
#include "Base/Device/OVSpinner.h"
#include "Base/Network/OVNetwork.h"
#include "Base/Util/Device.h"
#include "DataManager/UserData.h"

namespace {

constexpr int kContentZOrder = 1;
constexpr int kFrameZOrder = 2;

} // namespace

bool EventLayer::init(bool hideDelete, std::string_view pictureUrl, std::string_view linkUrl) {
    m_pictureUrl = pictureUrl;
    m_linkUrl = linkUrl;
    m_wasSpinnerVisible = ov::OVSpinner::sharedSpinner()->isVisible();
    if (!initWithName("event"))
        return false;

    addSprite("frame", {.z = kFrameZOrder});
    addButton("ok", Tag::Ok);
    if (m_linkUrl.size() > 1)
        addButton("more", Tag::More, {.at = positionOf(hideDelete ? "delete" : "more")});
    if (!hideDelete)
        addButton("delete", Tag::Delete);

    hideSpinner();
    refreshSoon([this] { loadContent(); });
    return true;
}

void EventLayer::loadContent() {
    engine::Sprite* content = addSprite("content", {.z = kContentZOrder});
    m_content.emplace(content);
    const std::string fileName = "_event-" + m_pictureUrl.substr(m_pictureUrl.find_last_of("/\\") + 1);
    ov::OVNetwork::sharedNetwork()->updateSpriteWithUrlImage(content, m_pictureUrl, fileName, false);
}

void EventLayer::onMenuItemTouch(engine::MenuItem* item) {
    ov::OVAudio::sharedAudio()->playDefaultEffect();
    switch (static_cast<Tag>(item->getTag())) {
    case Tag::Ok:
        ov::OVSpinner::sharedSpinner()->setVisible(m_wasSpinnerVisible);
        hide(ov::OVBool::false_());
        break;
    case Tag::More:
        ov::OVAudio::sharedAudio()->playDefaultEffect();
        UserData::sharedUserData()->flush();
        ov::openURL(m_linkUrl);
        break;
    case Tag::Delete:
        askYesNo(ov::text("lang.EventLayer.onMenuItemTouch.delete"), [this] { hide(ov::OVBool::true_()); });
        break;
    }
}
