#pragma once

#include "Scene/Logo/OpeningScene.h"
#include "Scene/Start/LaunchSequence.h"

/// The title screen. It gets the game's resources ready, then offers to log in or to run as a guest. While its
/// LaunchSequence logs in, a status line stands in place of the buttons. It is also where a lost session ends up.
class StartScene : public OpeningScene {
public:
    /// Its tag among the children of its scene.
    static constexpr int kTag = 1;

    enum class Tag { LoginPanel = 1, LogIn, Guest, StatusPanel, StatusText, SignUp = 7, AccountPicture };

    /// With `autoLogin`, a player whom the platform remembers is logged in without being asked.
    static engine::Scene* scene(bool autoLogin) { return create(autoLogin)->inNewScene(kTag); }
    static StartScene* create(bool autoLogin) { return engine::createAndInit<StartScene>(autoLogin); }

    /// Ends the session: forgets the account's data and, from a run or the home scene, comes here at once.
    static void moveToHere(bool autoLogin);

    bool init(bool autoLogin);

    /// True while the social platform's login is open.
    virtual bool getIsInLoginProcess() const { return m_isInLoginProcess; }
    virtual void setIsInLoginProcess(bool value) { m_isInLoginProcess = value; }

    bool isVisibleOfLogin() const { return isVisibleChild(Tag::LoginPanel); }
    void setVisibleOfLogin(bool visible);
    /// The status line, with the spinner in it.
    bool isVisibleOfMessage() const { return isVisibleChild(Tag::StatusPanel); }
    void setVisibleOfMessage(bool visible);
    void setStringOfMessage(std::string_view text);

    /// Hands the screen to the player.
    void showButtons();
    /// Puts the status line in place of the buttons.
    void showStatus(std::string_view text);

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void keyBackClicked() override;
    void onMenuItemTouch(engine::MenuItem* item) override;

private:
    void init2();
    void addElements();
    void addAccountButton(Tag tag, float offsetX);
    void prepareLowResources();
    void loadResources();
    void init3();

    bool isVisibleChild(Tag tag) const;

    bool m_autoLogin = false;
    bool m_isInLoginProcess = false;
    LaunchSequence m_sequence{*this};
};
