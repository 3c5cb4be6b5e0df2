/*
 * Reads and changes the player's data after a target has filled it with outside values, so that a
 * bad value does its harm here, within the same input. Everything goes through the shared UserData
 * and ChallengeManager, so what one call changes the next one sees. Since that state outlives an
 * input, targets call forgetAccountData() before they load a new one.
 */
#include "fuzz/UseData.h"

#include "Base/Config/OVConfig.h"
#include "DataManager/ChallengeManager.h"
#include "DataManager/UserData.h"
#include "fuzz/Targets.h"

namespace fuzz {
namespace {

UserData& data() {
    return *UserData::sharedUserData();
}

bool isWithin(int index, int count) {
    return index >= 0 && index < count;
}

void useRoster() {
    const int character = data().getCharacterIndex();
    // Checked first, because the index is then put into the configuration key of the skins: hero 2
    // is looked up as "character[2].skin".
    require(isWithin(character, ov::config().countForKey("character")), "the chosen hero exists");
    require(isWithin(data().getSkinIndex(), ov::config().countForKey("character[%d].skin", character)),
            "the chosen skin exists");
    data().getDifficultyMode();
    // One past the chosen hero, which for the last hero is an index that the configuration does
    // not have.
    data().getIsCharacterLocked(character + 1);
    data().getIsSkinLocked(data().getLatestMaxSkinIndex(character));
    data().getSelectedMapIndex();
    data().getPrinceName();
}

void useGarage() {
    constexpr int kMostSlotsToWalk = 10'000;
    // A stored index of two billion would turn a loop over all slots into a hang, so the size
    // itself is a promise.
    require(data().getMaxVehicleIndex() < kMostSlotsToWalk, "the garage can be walked slot by slot");
    // The first slot, the one in use and the last are read even when the garage is empty and no
    // such vehicle exists.
    for (const int slot : {0, data().vehicleIndex(), data().getMaxVehicleIndex()}) {
        data().getVehicleTreadGem(slot);
        data().getVehicleMaxComboBonus(slot);
        data().getVehicleAttackCount(slot);
        data().getVehicleBaseComboCount(slot);
        data().getVehicleCreatedAt(slot);
    }
    data().breedingRemainingSec();
}

void useChallenges() {
    ChallengeManager& challenges = *ChallengeManager::sharedChallengeManager();
    challenges.checkWithUserData();
    challenges.setChallengeValue(ChallengeEvent::HammersReceived);
    challenges.getChallengeBonusRate();
    challenges.getChallengeTargetScore();
    challenges.organizeChallenges();
}

} // namespace

void useDeviceData() {
    data().musicVolume();
    data().getStoryPlayCount();
    data().getMailboxOpenedAt();

    const auto receipt = data().getPaymentInfoString();
    data().setPaymentInfo("a new receipt", 1);
    data().getPaymentInfoGemIndex();
    data().getPaymentInfoFriendName();
    data().removePaymentInfo();
    // The new purchase has been set and removed by now, so the receipt read at the start must be
    // the current one again. Without an earlier receipt there is nothing to compare.
    require(!receipt || receipt == data().getPaymentInfoString(), "a new purchase does not cost an older one");
}

// The small changes come before the reads, so that hammers, gold and gems at the edge of their
// range are also counted up or down by one.
void useAccountData() {
    data().remainingSecondsForAutoIncreasingHammerNumber();
    data().addHammerNumber(1);
    data().addGold(1);
    data().substractGemNumber(1);
    data().getDailyGift();
    useRoster();
    useGarage();
    useChallenges();
}

void forgetAccountData() {
    data().setDictionary(nullptr);
    data().setIsGuestMode(false);
}

} // namespace fuzz
