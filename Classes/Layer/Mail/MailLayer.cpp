/*
 * Fetches the gift list, turns its rows into messages and shows those that pass the chosen filter.
 * Every change ends in updateMessages: a new filter, a refresh, a gift taken or an event deleted
 * all ask for the list again and rebuild the rows from the reply. The first list that arrives also
 * picks the filter to open on. Taking a gift and deleting an event share one request, receive, and
 * differ in how they treat the answer.
 */
#include "Layer/Mail/MailLayer.h"

#include "Base/Config/OVConfig.h"
#include "Base/Core/OVBool.h"
#include "Base/Network/OVNetwork.h"
#include "Base/Util/Time.h"
#include "DataManager/UserData.h"
#include "Layer/Common/AlertLayer.h"
#include "Layer/Common/Fitting.h"
#include "Layer/Common/NewMail.h"
#include "Layer/Common/OutsideText.h"
#include "Layer/Common/ProfilePhoto.h"
#include "Layer/Launch/EventLayer.h"

using ov::ResultCode;

namespace {

using Tag = MailLayer::Tag;
using Filter = MailLayer::Filter;

constexpr engine::Color3 kTextColor{32, 68, 107};
constexpr engine::Color3 kAgeColor{91, 106, 122};

// Ties a filter to its two faces: the button that chooses it, and the mark that stands in the
// button's place while it is chosen.
struct FilterTab {
    Filter filter;
    std::string_view element;
    Tag button;
    Tag chosenMark;
};

// Searched by button in onButton, where the result is used unchecked. A tag that reaches the
// default case there must therefore have a row here.
constexpr FilterTab kTabs[] = {
    {Filter::All, "tab.all", Tag::All, Tag::AllChosen},
    {Filter::Events, "tab.event", Tag::Events, Tag::EventsChosen},
    {Filter::Gifts, "tab.gift", Tag::Gifts, Tag::GiftsChosen},
};

// Never gives Filter::All, which turnToNews relies on.
Filter filterOf(const MailMessage& message) {
    return message.isEvent() ? Filter::Events : Filter::Gifts;
}

} // namespace

bool MailLayer::init() {
    if (!initWithName("mail"))
        return false;
    setTouchEnabled(true);
    for (const FilterTab& tab : kTabs) {
        addButton(tab.element, tab.button);
        addSprite(ov::KeyPath("%s.choosed", tab.element), {.tag = tab.chosenMark});
    }
    // Comes after the loop because setFilter looks up each button and mark by its tag.
    setFilter(Filter::All);
    addSprite("noMessage", {.tag = Tag::NoMessage, .visible = false});
    addButton("refresh", Tag::Refresh);
    addButton("ok", Tag::Ok);
    // The first list is asked for without a reload, hence without a spinner from updateMessages.
    refreshSoon([this] { updateMessagesWithoutReload(); });
    return true;
}

// Changes the tabs only. The rows stay as they are until the caller shows the messages again, as
// onButton does through updateMessagesWithoutReload.
void MailLayer::setFilter(Filter filter) {
    m_filter = filter;
    for (const FilterTab& tab : kTabs) {
        getMenu()->getChildByTag(tab.button)->setVisible(tab.filter != filter);
        getChildByTag(tab.chosenMark)->setVisible(tab.filter == filter);
    }
}

void MailLayer::updateMessages(bool reload) {
    if (reload)
        showSpinner();
    // Keeps the reload flag, so that the spinner is hidden only by a reply whose request has shown
    // it.
    const auto onReply = [this, reload](engine::Array* gifts) {
        if (reload)
            hideSpinner();
        // A reload that failed leaves the messages that show, and must not claim that there are none.
        if (!gifts) {
            // There is no list yet if no reply has succeeded so far. An empty menu stands for a
            // list without rows.
            const auto* list = getChildByTag<ScrollList>(Tag::List);
            getChildByTag(Tag::NoMessage)->setVisible(!list || list->getMenu()->getChildren().empty());
            return;
        }
        const std::vector<ov::Record> rows = ov::Record::rowsOf(gifts);
        std::vector<MailMessage> messages(rows.begin(), rows.end());
        // True only for the first list that arrives, as exchange returns the old value while
        // setting the new one. Later lists leave the filter where the player has put it, and a
        // failed reply, which has returned above, does not use up this one chance.
        if (!std::exchange(m_isLoaded, true))
            turnToNews(messages);
        showMessages(std::move(messages));
    };
    ov::OVNetwork::sharedNetwork()->getGifts(this, onReply, reload);
}

// Finds the narrowest filter that covers all new mail. New gifts alone give Gifts; a gift followed
// by an event gives All, and it stays All because no single message's filter equals it. Without
// new mail the present filter is kept.
void MailLayer::turnToNews(const std::vector<MailMessage>& messages) {
    std::optional<Filter> news;
    for (const MailMessage& message : messages)
        if (isNewMail(message.row().dictionary()))
            news = !news || news == filterOf(message) ? filterOf(message) : Filter::All;
    setFilter(news.value_or(m_filter));
    // Stored after the loop, so that the messages are judged before they count as seen, and stored
    // even if none was new.
    UserData::sharedUserData()->setMailboxOpenedAt(ov::getUtcSeconds());
}

// Takes its own copy of the messages, since the filter erases from it. The row count is read after
// that, so the list has no gaps, and the "no message" sign also appears when only the other filter
// has mail.
void MailLayer::showMessages(std::vector<MailMessage> messages) {
    if (m_filter != Filter::All)
        std::erase_if(messages, [this](const MailMessage& message) { return filterOf(message) != m_filter; });
    getChildByTag(Tag::NoMessage)->setVisible(messages.empty());

    ScrollList* list = addList(Tag::List, {.viewport = getRectForKey("messages.rect"),
                                           .rowCount = static_cast<int>(messages.size()),
                                           .rowHeight = getFloatForKey("messages.messageYDistance"),
                                           .offset = getPointForKey("messages.offset")});
    for (int index = 0; const MailMessage& message : messages)
        addRow(list->row(index++), message);
    addScrollBar(list, Tag::ScrollBar);
}

void MailLayer::addRow(const Layout& pieces, const MailMessage& message) {
    pieces.addSprite("message.background");
    ProfilePhoto* photo = pieces.addPhoto("message.photo");
    // Events and the operator's messages share a fixed picture; for the rest the photo is loaded
    // by the sender's account.
    if (message.isEvent() || message.isFromOperator())
        photo->showPicture(getCStringForKey("message.photo.operatorImage"));
    else
        photo->loadAccountProfilePhoto(message.getSenderAccountId());
    setBoxedText(pieces.addLabel("message.content", "", {Font::Default, 10, kTextColor, engine::HAlign::Left}),
                 message.text());
    pieces.addLabel("message.elapsedTime", message.ageText(), {Font::Default, 10, kAgeColor});

    // The button carries the row itself, so that onButton can rebuild the message from the tapped
    // item without knowing its index in the list.
    const GiftType picture = message.pictureType();
    pieces.addButton("message.receive", Tag::Take,
                     {.image = formatted("message.receive.imageFormatter", picture),
                      .pressedImage = formatted("message.receive.imageSelectedFormatter", picture),
                      .carries = message.row().dictionary()});
    // The amount of an event is its id, which must not appear as a quantity on the button.
    if (message.isEvent())
        return;
    auto* amount = ov::OVLabelTTF::createWithStroke(std::to_string(message.getAmount()), ov::boldFont(), 14,
                                                    getFloatForKey("message.receive.amount.strokeSize"),
                                                    getColor3BForKey("message.receive.amount.strokeColor"));
    pieces.add("message.receive.amount", amount, {.z = getMenuZOrder() + 1});
    squeezeToWidth(amount, getFloatForKey("message.receive.amount.maxWidth"));
}

Screen::Input MailLayer::onButton(int tag, engine::MenuItem* item) {
    switch (static_cast<Tag>(tag)) {
    case Tag::Ok: hide(); return Input::Hold;
    case Tag::Refresh: updateMessages(true); return Input::Resume;
    case Tag::Take: {
        const MailMessage message(item->getUserObject<engine::Dictionary>());
        // Both paths start a request and return before its reply, so the list changes later, in
        // their callbacks.
        message.isEvent() ? openEvent(message) : take(message);
        return Input::Hold;
    }
    default:
        // Whatever is left is a filter tab. Its filter is set before the list is asked for,
        // because showMessages reads m_filter.
        setFilter(std::ranges::find(kTabs, static_cast<Tag>(tag), &FilterTab::button)->filter);
        updateMessagesWithoutReload();
        return Input::Resume;
    }
}

// The receipt is worded from the type and amount in the server's reply, not from the row that was
// tapped. A reply that is not accepted leaves the list as it is.
void MailLayer::take(const MailMessage& gift) {
    receive(gift, [this](ResultCode code, GiftType type, int amount) {
        if (!acceptReply(code, {.refused = ov::text("lang.MailLayer.onMenuItemTouch.receiveFail")}))
            return;
        updateMessagesWithoutReload();
        AlertLayer::create(AlertType::Ok, MailMessage::receiptText(type, amount), MailMessage::receiptSection(type))
            ->show();
    });
}

// The event is captured by value in both callbacks, since the message built in onButton is gone by
// the time they run.
void MailLayer::openEvent(const MailMessage& event) {
    showSpinner();
    const auto onReply = [this, event](ResultCode code, const std::string& pictureUrl, const std::string& linkUrl) {
        if (!acceptReply(code))
            return;
        EventLayer::create(false, pictureUrl, linkUrl)->show([this, event](engine::Object* result) {
            // Compares with the shared true object by address. Any other result, including none,
            // keeps the event in the mailbox.
            if (result == ov::OVBool::true_())
                deleteEvent(event);
        });
    };
    // For an event, getAmount gives the id that the server knows it by.
    ov::OVNetwork::sharedNetwork()->getEventInfo(event.getAmount(), this, onReply);
}

// An event is removed by receiving it like a gift. The type and amount that come back are of no
// use here and are ignored.
void MailLayer::deleteEvent(const MailMessage& event) {
    receive(event, [this](ResultCode code, GiftType, int) {
        // A refusal means that it is gone already, which is as good.
        if (acceptReply(code == ResultCode::Refused ? ResultCode::Ok : code))
            updateMessagesWithoutReload();
    });
}

// A message is named to the server by four values together: sender, receiver, time of creation and
// gift id. The reply goes straight to the caller's function, which has to pass the code to
// acceptReply itself.
void MailLayer::receive(const MailMessage& message, std::function<void(ResultCode, GiftType, int)> onReply) {
    const ov::Record& row = message.row();
    showSpinner();
    ov::OVNetwork::sharedNetwork()->receiveGift(row.integer("sender_id"), row.integer("receiver_id"),
                                                row.text("created_at"), row.integer("gift_id"), this,
                                                std::move(onReply));
}
