#pragma once

#include "Layer/Common/ModalScreen.h"
#include "Layer/Mail/MailMessage.h"

/// The mailbox: gifts to take and events to look at, under three filters. It opens on the filter that has the news, and
/// from then on they count as seen.
class MailLayer : public ModalScreen {
public:
    enum class Tag {
        Ok = 1,
        Refresh = 3,
        List,
        Take,
        ScrollBar,
        NoMessage,
        All,
        AllChosen,
        Events,
        EventsChosen,
        Gifts,
        GiftsChosen,
    };

    enum class Filter { All, Events, Gifts };

    static MailLayer* create() { return engine::createAndInit<MailLayer>(); }
    bool init();

    void updateMessages(bool reload);
    void updateMessagesWithoutReload() { updateMessages(false); }
    Filter getFilter() const { return m_filter; }

private:
    Input onButton(int tag, engine::MenuItem* item) override;

    void setFilter(Filter filter);
    void turnToNews(const std::vector<MailMessage>& messages);
    void showMessages(std::vector<MailMessage> messages);
    void addRow(const Layout& pieces, const MailMessage& message);

    void take(const MailMessage& gift);
    void openEvent(const MailMessage& event);
    void deleteEvent(const MailMessage& event);
    void receive(const MailMessage& message, std::function<void(ov::ResultCode, GiftType, int amount)> onReply);

    Filter m_filter = Filter::All;
    bool m_isLoaded = false;
};
