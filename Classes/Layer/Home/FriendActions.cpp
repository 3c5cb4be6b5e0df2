#include "Layer/Home/FriendActions.h"

#include "Base/Account/OVAccount.h"
#include "Base/Config/OVConfig.h"
#include "Base/Network/OVNetwork.h"
#include "DataManager/ChallengeManager.h"
#include "DataManager/UserData.h"
#include "Layer/Common/OutsideText.h"
#include "Layer/Home/HomeTag.h"
#include "Layer/Home/Tab0RowEntry.h"

using ov::ResultCode;

namespace {

constexpr std::string_view kRecallMessage = "%s 对您使用朋友召回，登录游戏即可获得5钻石呦";

std::string buttonText(std::string_view name) {
    return ov::text(ov::KeyPath("lang.StageSceneHomeLayer.onMenuItemTouch.%s", name));
}

/// The text for Ok tells that the server took it but the platform's message failed.
std::string failureText(bool isRecall, ResultCode code) {
    return buttonText(fmt::format("{}Fail{}", isRecall ? "sendResurrection" : "sendHammer", static_cast<int>(code)));
}

/// The list can be scrolled while a request is under way, which gives the row another button, or none.
void setSendEnabled(const ov::Record& row, bool enabled) {
    if (auto* entry = RowLink::entryOf<Tab0RowEntry>(row))
        entry->setSendEnabled(enabled);
}

} // namespace

void FriendActions::setGiftingAllowed(bool isAllowed, engine::MenuItem* button) {
    if (isAllowed && ov::OVAccount::sharedAccount()->getIsMessageBlocked())
        return showAlert(buttonText("blockedMessage"));

    const engine::Ref<engine::Node> pressed = button;
    const engine::Ref<engine::Node> other =
        button->getParent()->getChildByTag(isAllowed ? HomeTag::RefuseGifts : HomeTag::AcceptGifts);
    showSpinner();
    ov::OVNetwork::sharedNetwork()->setIsGiftingAllowed(isAllowed, &m_home, [=](ResultCode code) {
        if (!acceptReply(code))
            return;
        pressed->setVisible(false);
        other->setVisible(true);
        showAlert(buttonText(isAllowed ? "allowGift" : "refuseGift"));
    });
}

void FriendActions::offerToSend(bool isRecall, const ov::Record& row) {
    const std::string question =
        isRecall ? buttonText("sendResurrection") + "\n" + UserData::sharedUserData()->getResurrectionConfirmMessage()
                 : buttonText("sendHammer");
    askYesNo(shortName(row.text("name")) + question, [this, isRecall, row] { send(isRecall, row); });
}

void FriendActions::send(bool isRecall, const ov::Record& row) {
    setSendEnabled(row, false);
    showSpinner();
    const auto onReply = [=, this](ResultCode code) {
        setSendEnabled(row, code != ResultCode::Ok);
        if (code == ResultCode::Ok)
            return tellFriend(isRecall, row);
        hideSpinner();
        if (code == ResultCode::Failed || code == ResultCode::Refused || code == ResultCode::RefusedOther)
            showAlert(failureText(isRecall, code));
        else
            alertAndReturnToStart("message.loginRequired");
    };
    ov::OVNetwork::sharedNetwork()->sendHammerToFriend(row.integer("id"), isRecall, &m_home, onReply);
}

void FriendActions::tellFriend(bool isRecall, const ov::Record& row) {
    using Type = ov::OVAccountSendMessageType;
    ov::OVAccount& account = *ov::OVAccount::sharedAccount();
    const std::string message = isRecall ? ov::formatText(kRecallMessage, account.getName())
                                         : ov::text("lang.OVAccount.sendMessage.dailyGift", account.getName());
    const auto onSent = [isRecall](bool wasSent) {
        hideSpinner();
        if (!wasSent)
            showAlert(failureText(isRecall, ResultCode::Ok));
        else if (ChallengeManager::sharedChallengeManager()->setChallengeValue(ChallengeEvent::HammerSent))
            ov::OVNetwork::sharedNetwork()->saveChallenges();
    };
    account.sendMessage(row.text("account_id"), message, isRecall ? Type::Resurrection : Type::Hammer, &m_home, onSent);
}
