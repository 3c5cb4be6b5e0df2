#pragma once

#include <string>
#include <string_view>

class StartScene;

/// The way from the title screen into the game, as a chain of small steps, each started by the one before it: the
/// version check, the two logins, purchases left unconfirmed, and the day's news. It ends in the next scene, or back at
/// the title's buttons. A guest skips all that needs the server.
class LaunchSequence {
public:
    explicit LaunchSequence(StartScene& scene) : m_scene(scene) {}

    void checkVersionAndLoginProcess();
    void runAsGuestStep1();

private:
    using Step = void (LaunchSequence::*)();

    void platformLoginProcess();
    void serverLoginProcess();
    void retryServerLogin(std::string failure);
    void initGameResource();
    void checkEventAndPurchases();
    void showEventLayer();
    void checkSigning();
    void afterSigning();
    void checkDailyGift();
    void checkLastRankAndFinish();
    void runAsGuestStep2();

    /// The name is a text of "lang.StartScene".
    void showStatus(std::string_view name);
    void stopWithAlert(std::string_view message);
    void after(float seconds, Step step);
    /// After the usual pause between two steps.
    void next(Step step);

    StartScene& m_scene;
    int m_failedConnections = 0;
};
