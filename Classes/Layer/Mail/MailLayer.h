#pragma once

#include "Layer/Common/ModalScreen.h"

/// The mailbox.
class MailLayer : public ModalScreen {
public:
    static MailLayer* create() { return engine::createAndInit<MailLayer>(); }
    bool init() { return initWithName("mail"); }
};
