#pragma once

#include "Layer/Common/ModalScreen.h"

/// Asks for consent to the terms of service and the privacy policy, and closes once both are given. No screen opens it
/// at present.
class TermsLayer : public ModalScreen {
public:
    enum class Tag { AgreeTerms = 1, TermsAgreed, ReadTerms, AgreePrivacy, PrivacyAgreed, ReadPrivacy, Close, Page };

    bool init();
    /// Also switches a child layer tagged Page.
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override { pressButton(Tag::Close); }

private:
    struct Document {
        const char* name;
        Tag agree;
        Tag agreed;
        Tag read;
    };
    static constexpr Document kDocuments[] = {{"terms", Tag::AgreeTerms, Tag::TermsAgreed, Tag::ReadTerms},
                                              {"privacy", Tag::AgreePrivacy, Tag::PrivacyAgreed, Tag::ReadPrivacy}};

    Input onButton(int tag, engine::MenuItem* item) override;
    Input setAgreed(const Document& document, bool agreed);
    bool isAgreed(const Document& document) const;
};
