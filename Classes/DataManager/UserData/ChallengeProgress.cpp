#include "DataManager/UserData/ChallengeProgress.h"

#include "Base/Config/OVConfig.h"
#include "DataManager/UserData/DeviceSettings.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view kTitleKey = "i.chal.title";

std::string challengeKey(int number, std::string_view field) {
    return fmt::format("i.chal{}.{}", number, field);
}

std::string statisticsKey(bool total, int id) {
    return fmt::format("f.achieve{}{}", total ? "Total" : "Max", id);
}

} // namespace

int ChallengeProgress::get(int number, std::string_view field, int fallback) const {
    return m_store.getIntegerForKey(challengeKey(number, field), fallback);
}

void ChallengeProgress::set(int number, std::string_view field, int value) {
    m_store.setIntegerForKey(challengeKey(number, field), value);
}

int ChallengeProgress::getChallengeTitleIndex() {
    const int onDevice = deviceStore().getIntegerForKey(kTitleKey, -1);
    const int withAccount = m_store.getIntegerForKey(kTitleKey, -1);
    const int title = onDevice < 0 ? withAccount : onDevice;
    if (onDevice != withAccount)
        setChallengeTitleIndex(title);
    return title < ov::config().countForKey("challengeTitle") ? title : -1;
}

void ChallengeProgress::setChallengeTitleIndex(int title) {
    deviceStore().setIntegerForKey(kTitleKey, title);
    m_store.setIntegerForKey(kTitleKey, title);
}

float ChallengeProgress::statisticsValue(bool total, int id) const {
    return m_store.getIsGuestMode() ? 0 : m_store.getFloatForKey(statisticsKey(total, id));
}

void ChallengeProgress::setStatisticsValue(float value, bool total, int id) {
    if (!m_store.getIsGuestMode())
        m_store.setFloatForKey(statisticsKey(total, id), value);
}

void ChallengeProgress::removeStatisticsValue(bool total, int id) {
    if (!m_store.getIsGuestMode())
        m_store.removeKey(statisticsKey(total, id));
}
