#include "Layer/Invitation/InvitationEntry.h"

#include "Base/App/LabelEffects.h"
#include "Base/Network/OVNetwork.h"
#include "Layer/Common/ProfilePhoto.h"
#include "Layer/Invitation/InvitationLayer.h"

namespace {

constexpr int kMarkZOrder = 200;

} // namespace

void InvitationEntry::build(const ov::Record& person) {
    const Layout pieces = layout();
    m_button = pieces.addButton("user.background", InvitationLayer::Tag::Friend);
    m_photo = pieces.on(m_button).addPhoto("user.photo");
    m_name = pieces.on(m_button).addLabel("user.content", "", {Font::Bold, 13, {}});
    m_invitedMark = pieces.addSprite(
        "user.invited", {.tag = InvitationLayer::Tag::InvitedMark, .z = kMarkZOrder, .at = m_button->getPosition()});
    resetInvitationEntry(person);
}

void InvitationEntry::resetInvitationEntry(const ov::Record& person) {
    const bool isComplete = person.has("user_id") && person.has("nickname") && person.has("profile_image_url");
    const std::string id = person.text("user_id");
    m_link.moveTo(person);
    m_button->setVisible(isComplete);
    m_button->setUserObject(person.dictionary());
    setInvited(isComplete && ov::OVNetwork::sharedNetwork()->getIsUserInvitedByAccountId(id));
    if (!isComplete)
        return;
    m_photo->loadAccountProfilePhoto(id, person.text("profile_image_url"));
    app::func::setOneLine(m_name, person.text("nickname"), layout().screen().getSizeForKey("user.content.size").width);
}

void InvitationEntry::setInvited(bool isInvited) {
    m_button->setEnabled(!isInvited);
    m_invitedMark->setVisible(isInvited);
}
