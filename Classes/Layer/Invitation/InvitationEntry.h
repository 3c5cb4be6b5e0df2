#pragma once

#include "Layer/Common/RowLink.h"

/// One friend on the invitation page: a button with their photo and name, which is marked and disabled once they are
/// invited. A friend whose record is incomplete leaves a gap.
class InvitationEntry : public RowEntry {
public:
    static constexpr std::string_view kRowKey = "invitation_entry";

    void build(const ov::Record& person);
    void resetInvitationEntry(const ov::Record& person);
    void setInvited(bool isInvited);

private:
    RowLink m_link{*this, kRowKey};
    engine::MenuItem* m_button = nullptr;
    ProfilePhoto* m_photo = nullptr;
    ov::OVLabelTTF* m_name = nullptr;
    engine::Node* m_invitedMark = nullptr;
};
