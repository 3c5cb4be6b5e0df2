#pragma once

#include "DataManager/GameTypes.h"
#include "DataManager/UserData/PlayerStore.h"

/// The account's standing with the server, and the news that the server sent along with the login.
class AccountData {
public:
    static constexpr std::string_view kRevisionKey = "i.revision";

    explicit AccountData(PlayerStore& store) : m_store(store) {}

    /// Counts the account's writes on the server; see RequestPipeline.
    int getRevision() const { return m_store.getAccountInteger(kRevisionKey); }
    void setRevision(int revision) { m_store.setAccountInteger(kRevisionKey, revision); }

    UserDataReviewStatus getReviewStatus() const { return UserDataReviewStatus{m_store.getAccountInteger("i.review")}; }
    void setReviewStatus(UserDataReviewStatus status);

    bool getIsGiftingAllowed() const;
    void setIsGiftingAllowed(bool isAllowed);

    /// A new dictionary of "dailyGiftType" and "dailyGiftAmount"; null when there is no gift to announce.
    engine::Dictionary* getDailyGift() const;
    void setDailyGift(GiftType type, int amount);

    std::string getDownloadUrl() const { return m_store.getStringForKey("downloadUrl"); }
    void setDownloadUrl(std::string_view url) { m_store.setStringForKey("downloadUrl", url); }
    std::string getEventUrl() const { return m_store.getStringForKey("eventUrl"); }
    void setEventUrl(std::string_view url) { m_store.setStringForKey("eventUrl", url); }
    std::string getLinkUrl() const { return m_store.getStringForKey("linkUrl"); }
    void setLinkUrl(std::string_view url) { m_store.setStringForKey("linkUrl", url); }

    /// The texts with which a dormant friend is called back: the message, and the question before sending it.
    std::string getResurrectionAccountMessage() const { return m_store.getStringForKey(kRecallMessageKey); }
    void setResurrectionAccountMessage(std::string_view text) { m_store.setStringForKey(kRecallMessageKey, text); }
    std::string getResurrectionConfirmMessage() const { return m_store.getStringForKey(kRecallQuestionKey); }
    void setResurrectionConfirmMessage(std::string_view text) { m_store.setStringForKey(kRecallQuestionKey, text); }

private:
    static constexpr std::string_view kRecallMessageKey = "resurrectionAccountMessage";
    static constexpr std::string_view kRecallQuestionKey = "resurrectionConfirmMessage";

    PlayerStore& m_store;
};
