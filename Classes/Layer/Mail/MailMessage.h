#pragma once

#include "Base/Network/Record.h"
#include "DataManager/GameTypes.h"

/// One entry of the server's gift list, as the mailbox words it: a gift to take, or an event to look at.
class MailMessage {
public:
    explicit MailMessage(ov::Record row) : m_row(std::move(row)) {}

    const ov::Record& row() const { return m_row; }
    GiftType getType() const { return GiftType{m_row.integer("type")}; }
    /// For an event, its id.
    int getAmount() const { return m_row.integer("amount"); }
    bool isEvent() const { return getType() == GiftType::Event; }
    bool isFromOperator() const;
    std::string getSenderAccountId() const { return m_row.child("sender").text("account_id"); }

    std::string text() const;
    std::string ageText() const;
    /// The type whose picture the button to take it shows.
    GiftType pictureType() const;

    /// What the player is told after taking a gift.
    static std::string receiptText(GiftType type, int amount);
    /// The alert's section for that text where its picture must say it in English; empty for the usual alert.
    static std::string_view receiptSection(GiftType type);

private:
    std::string senderName() const;

    ov::Record m_row;
};
