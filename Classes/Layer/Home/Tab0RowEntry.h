#pragma once

#include "Layer/Common/RowLink.h"

/// One row of the friends ranking: a friend with the button to send a hammer or a recall, or the player with the switch
/// for gifts. Its buttons carry the row that it shows.
class Tab0RowEntry : public RowEntry {
public:
    static constexpr std::string_view kRowKey = "row_entry";

    void build(const ov::Record& row, int rank);
    /// Shows another friend.
    void resetTab0RowEntry(const ov::Record& row, int rank);
    /// Of the button that sends a hammer or a recall; the player's own row has none.
    void setSendEnabled(bool enabled) { m_sendButton->setEnabled(enabled); }

private:
    void showName(const ov::Record& row);
    void showLook(const ov::Record& row);
    void showActionButton(const ov::Record& row);

    RowLink m_link{*this, kRowKey};
    bool m_isOwn = false;
    engine::MenuItem* m_backgroundButton = nullptr;
    engine::BitmapLabel* m_rank = nullptr;
    ProfilePhoto* m_photo = nullptr;
    ov::OVLabelTTF* m_name = nullptr;
    ov::OVLabelTTF* m_title = nullptr;
    engine::BitmapLabel* m_score = nullptr;
    engine::MenuItem* m_sendButton = nullptr;
    engine::Node* m_sendDisabled = nullptr;
    /// The pictures and the button that are made anew for each friend.
    std::vector<engine::Node*> m_replaceable;
};
