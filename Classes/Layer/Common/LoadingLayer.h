#pragma once

#include "Layer/Common/Layout.h"

/// The loading screen: one of the configured photo panels at random, a turning picture and a line of text. It lives on
/// the director's notification node, above every scene, so that it stays up while the scenes change beneath it.
class LoadingLayer : public ov::OVLayer {
public:
    static LoadingLayer* sharedLoadingLayer();

    void show(std::string_view text);
    void hide();

private:
    enum class Tag { Shade = 1, Photo, Animation, MessagePanel, MessageText, Wheel };

    LoadingLayer();

    void addPhotoPanel(const Layout& layout);
    void addAnimation(const engine::Dictionary* animation);
};
