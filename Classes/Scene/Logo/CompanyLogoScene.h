#pragma once

#include "Scene/Logo/OpeningScene.h"

/// The first scene of the program: the maker's logo, and a warning, once, on a device that is not supported.
class CompanyLogoScene : public OpeningScene {
public:
    static constexpr float kShowSeconds = 0.75f;
    static constexpr float kLogoFadeSeconds = 0.5f;

    static CompanyLogoScene* create() { return engine::createAndInit<CompanyLogoScene>(); }

    bool init() { return initWithName("companyLogo"); }
    void onEnterTransitionDidFinish() override;

protected:
    virtual bool isDeviceSupported() const;

private:
    void showLogo();
    void warnNotSupported();
    void leaveSoon();
};
