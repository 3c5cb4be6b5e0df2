#pragma once

#include "DataManager/UserData/PlayerStore.h"

/// What the device works out and the server merely keeps: the progress of the challenges, the title that the player
/// wears, and the lifetime statistics. ChallengeManager and StatisticsManager hold the rules.
class ChallengeProgress {
public:
    explicit ChallengeProgress(PlayerStore& store) : m_store(store) {}

    // The challenge in one of the three slots; class and index are -1 for an empty slot.
    int getChallengeClass(int slot) const { return get(slot, "on.class", -1); }
    int getChallengeIndex(int slot) const { return get(slot, "on.index", -1); }
    int getChallengeValue(int slot) const { return get(slot, "on.value", 0); }
    void setChallengeClass(int slot, int challengeClass) { set(slot, "on.class", challengeClass); }
    void setChallengeIndex(int slot, int index) { set(slot, "on.index", index); }
    void setChallengeValue(int slot, int value) { set(slot, "on.value", value); }

    int getMaxIndexOfRewaredChallenge(int challengeClass) const { return get(challengeClass, "maxIndex", -1); }
    void setMaxIndexOfRewaredChallenge(int challengeClass, int index) { set(challengeClass, "maxIndex", index); }

    /// -1 for none. The title is kept on the device and with the account; reading settles a difference.
    int getChallengeTitleIndex();
    void setChallengeTitleIndex(int title);

    /// A statistic's total or best value, by the key of its StatisticsTargetID.
    float statisticsValue(bool total, int id) const;
    void setStatisticsValue(float value, bool total, int id);
    void removeStatisticsValue(bool total, int id);

    /// New dictionaries of plain entries, for upload.
    engine::Dictionary* getChallenges() const { return m_store.entriesWithPrefix("i.chal"); }
    engine::Dictionary* getStatistics() const { return m_store.entriesWithPrefix("f.achieve"); }

private:
    int get(int number, std::string_view field, int fallback) const;
    void set(int number, std::string_view field, int value);

    PlayerStore& m_store;
};
