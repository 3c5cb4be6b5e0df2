#pragma once

#include "DataManager/GameTypes.h"
#include "Layer/Common/ModalScreen.h"
#include "Layer/Wardrobe/CardStrip.h"

/// What the skin wardrobe and the character picker share: a frame as wide as the window, the player's purse, a strip of
/// cards, and the way from a price to a purchase. A choice made in one is only stored when it closes.
class ShowcaseScreen : public ModalScreen {
public:
    enum class FrameTag { Close = kCloseTag, Purse, PurseAmount, Strip, LeftShadow, RightShadow };

    /// Shows on each card the button or mark that fits what is owned and chosen.
    virtual void updateComponents() = 0;
    void updateCurrencyStatus();

protected:
    /// The purse shows that currency.
    bool initShowcase(std::string_view name, CurrencyType currency);
    /// Its viewport is the element "NAMEs", and its cards are spaced like the element "NAME".
    CardStrip* addStrip(int cardCount);
    /// For the elements of one card.
    Layout cardLayout(int card) const { return in(m_strip).at(m_strip->centerOf(card)); }

    /// Offers more of the currency if the price is too high; otherwise asks the question, whose placeholder is the
    /// price, and on yes shows the spinner and calls `buy`.
    void confirmPurchase(CurrencyType currency, int price, std::string_view questionKey, std::function<void()> buy);
    void finishPurchase(ov::ResultCode code, const ReplyOptions& refusals);

    Input onButton(int tag, engine::MenuItem* item) final;
    virtual Input onCardButton(int tag, engine::MenuItem* item) = 0;
    /// Whether closing has a choice to store, which `apply` then does.
    virtual bool hasNewChoice() const = 0;
    virtual void apply() = 0;

private:
    void addFrame();
    void refresh();
    void close();

    CurrencyType m_currency = CurrencyType::Gold;
    ov::OVLabelTTF* m_amount = nullptr;
    CardStrip* m_strip = nullptr;
};
