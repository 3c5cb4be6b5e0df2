/*
 * Exercises the player's stored data: the scrambling of keys and values, defaults, guest mode,
 * hammers, vehicles, unlocks and pending purchases. UserDataTest works on an account rather than a
 * guest, because a guest reads defaults and its writes are dropped. Most tests write through one
 * setter and read through another getter, since many values are worked out on reading from level,
 * ownership or the clock. StoredPurchaseTest goes on to the files themselves: it damages one or
 * both, opens them again as a new launch would, and checks that a paid purchase is still there or
 * a settled one still gone.
 */
#include "DataManager/UserData.h"

#include "Base/Config/OVConfig.h"
#include "Base/Network/Form.h"
#include "Base/Util/Time.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "support/GameTest.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class UserDataTest : public GameTest {
protected:
    UserDataTest() { data.setIsGuestMode(false); }

    // Writes the stored count and its time stamp directly, past addHammerNumber, which may restart
    // the clock. A negative secondsAgo puts the stamp in the future.
    void setHammers(int hammers, std::int64_t secondsAgo) {
        data.setIntegerForKey("i.hammerNumber", hammers);
        data.setStringForKey("s.hammerNumber.updatedAt", std::to_string(ov::getUtcSeconds() - secondsAgo));
    }

    // Raises the highest slot but does not lower it, so slots may be filled in any order.
    void addVehicle(int slot, int type) {
        data.setVehicleType(slot, type);
        data.setMaxVehicleIndex(std::max(slot, data.getMaxVehicleIndex()));
    }

    UserData data;
};

TEST(DataCipherTest, ValuesReadBackAndNeverLookAlike) {
    for (const std::string value : {"", "120", "a b|c", "萝卜 🥕 with a long tail"}) {
        const std::string stored = DataCipher::encryptValue("i.gold7", value);
        EXPECT_EQ(DataCipher::decryptValue("i.gold7", stored), value);
        EXPECT_EQ(DataCipher::decryptKey(DataCipher::encryptKey(value)), value);
    }
    const std::string longValue(60, 'x');
    // The same key and value must scramble differently each time, so stored texts cannot be
    // compared to find equal values.
    EXPECT_NE(DataCipher::encryptValue("key", longValue), DataCipher::encryptValue("key", longValue));
    // Read with an empty key, the text shows how the key is wrapped around the value: the 7
    // letters split after the third, with the tail in front and the head behind.
    EXPECT_EQ(DataCipher::decryptValue("", DataCipher::encryptValue("abcdefg", "V")), "defgVabc");
    EXPECT_EQ(DataCipher::decryptInteger(DataCipher::encryptInteger(-17)), -17);
    // Input too short or malformed gives 0 or an empty text instead of a failure.
    EXPECT_EQ(DataCipher::decryptInteger("ab"), 0);
    EXPECT_EQ(DataCipher::decryptKey("a"), "");
    // So that clearing the typed settings leaves a scrambled key alone.
    for (const char* key : {"s.pay", "s.pay1.to.name", "i.gold", "#|"})
        EXPECT_NE(DataCipher::encryptKey(key).substr(1, 1), ".") << key;
}

TEST_F(UserDataTest, AFreshStoreGivesTheDefaults) {
    const UserData guest;
    // Checks a guest and an account side by side, as both must start from the same defaults.
    for (const UserData* fresh : std::initializer_list<const UserData*>{&guest, &data}) {
        EXPECT_EQ(fresh->gold(), 0);
        EXPECT_EQ(fresh->getVehicleLevel(3), 1);
        EXPECT_EQ(fresh->getVehicleType(3), -1);
        EXPECT_EQ(fresh->getVehicleSpeed(3), 1.0f);
        EXPECT_EQ(fresh->getVehicleGoldBonus(3), 0);
        EXPECT_EQ(fresh->getMaxVehicleIndex(), -1);
        EXPECT_TRUE(fresh->getIsGiftingAllowed());
        EXPECT_EQ(fresh->getDailyGift(), nullptr);
        EXPECT_EQ(fresh->getBasicStat(BasicStat::FinalScore), 0);
        EXPECT_EQ(fresh->getBasicStat(BasicStat::FinalScore, true), 0);
    }
    EXPECT_TRUE(guest.getIsGuestMode());
}

TEST_F(UserDataTest, UpdateTakesTypedEntriesAndResetKeepsWhatOutlivesALogin) {
    // Only the names with a type prefix are taken over. Were isGuestMode obeyed, gold would read 0
    // below.
    data.update(ov::Form{{"i.gold", 120}, {"i.revision", 7}, {"nickname", "x"}, {"isGuestMode", 1}}.dictionary());
    // A second update without gold leaves the 120 in place: updates merge, they do not replace.
    data.update(ov::Form{{"i.gemNumber", 3}}.dictionary());
    EXPECT_EQ(data.gold(), 120);
    EXPECT_EQ(data.getStringForKey("nickname"), "");
    // Neither the names nor the texts in the dictionary may show the plain word.
    for (const std::string& key : data.getDictionary()->keys())
        EXPECT_THAT(key + data.getDictionary()->text(key), Not(HasSubstr("gold")));

    data.setEventUrl("page");
    data.setVersion("1");
    data.setMusicVolume(0.25f);
    data.setPaymentInfo("receipt", 2);
    // The milder reset clears the account's gold but keeps the revision, the page and the volume;
    // reset(true) also puts the volume back to 1, while version and receipt outlive both.
    data.reset(false);
    EXPECT_EQ(data.gold(), 0);
    EXPECT_EQ(data.getRevision(), 7);
    EXPECT_EQ(data.getEventUrl(), "page");
    EXPECT_EQ(data.musicVolume(), 0.25f);

    data.reset(true);
    EXPECT_EQ(data.musicVolume(), 1);
    EXPECT_EQ(data.getVersion(), "1");
    EXPECT_EQ(data.getPaymentInfoString(), "receipt");
}

TEST_F(UserDataTest, AGuestSeesNothingOfTheAccountAndChangesNothing) {
    data.setGold(50);
    data.setLevel(25);
    data.setDifficultyMode(DifficultyMode::Hard);
    data.setPrinceName("Otto");
    addVehicle(0, 3);
    data.setVehicleIndex(0);

    data.setIsGuestMode(true);
    EXPECT_EQ(data.gold(), 0);
    EXPECT_EQ(data.hammerNumber(), 0);
    EXPECT_EQ(data.level(), 5);
    EXPECT_EQ(data.vehicleIndex(), -1);
    EXPECT_EQ(data.getDifficultyMode(), DifficultyMode::Normal);
    EXPECT_EQ(data.getPrinceName(), "Bram");
    // All five calls are made as a guest and must leave the account untouched. A level of 1 that
    // got through would show below as a fall from Hard to Normal.
    data.addGold(9);
    data.setLevel(1);
    data.setVehicleIndex(-1);
    data.update(ov::Form{{"i.gold", 1}}.dictionary());
    data.reset(true);

    data.setIsGuestMode(false);
    EXPECT_EQ(data.gold(), 50);
    EXPECT_EQ(data.vehicleIndex(), 0);
    EXPECT_EQ(data.getDifficultyMode(), DifficultyMode::Hard);
    EXPECT_EQ(data.getPrinceName(), "Otto");
}

TEST_F(UserDataTest, HammersGrowBackUpToAFullStock) {
    EXPECT_EQ(data.hammerNumber(), 6) << "without a clock yet";
    // One hammer grows back every 360 seconds up to 6, and -1 means that none is growing. 3
    // hammers after 1000 seconds gain 2 and have spent 280 seconds on the next, leaving 80. A
    // stock of 8 is above the limit and is not cut. A stamp 900 seconds ahead adds no hammer and
    // leaves 360 + 900 = 1260.
    const struct {
        int stored, secondsAgo, hammers, remaining;
    } cases[] = {{3, 1000, 5, 80},  {5, 359, 5, 1},   {5, 360, 6, -1},
                 {0, 99999, 6, -1}, {8, 5000, 8, -1}, {2, -900, 2, 1260}};
    for (const auto& c : cases) {
        setHammers(c.stored, c.secondsAgo);
        EXPECT_EQ(data.hammerNumber(), c.hammers) << c.secondsAgo;
        EXPECT_EQ(data.remainingSecondsForAutoIncreasingHammerNumber(), c.remaining) << c.secondsAgo;
    }

    setHammers(6, 5000);
    data.addHammerNumber(-1);
    EXPECT_EQ(data.remainingSecondsForAutoIncreasingHammerNumber(), 360) << "a full stock restarts the clock";
    // Below a full stock the clock runs on: spending one of 4 hammers after 100 seconds still
    // leaves 260, not 360.
    setHammers(4, 100);
    data.addHammerNumber(-1);
    EXPECT_EQ(data.remainingSecondsForAutoIncreasingHammerNumber(), 260);
}

TEST_F(UserDataTest, DeletingAVehicleLeavesTheOthersAndLowersTheHighestSlot) {
    // Slot 10 begins with the digit of slot 1, so deleting by the start of a key would take both.
    for (const int slot : {0, 1, 10})
        addVehicle(slot, 4);
    data.setVehicleSpeed(1, 1.5f);
    data.markVehicleCreated(1);
    data.setVehicleIndex(1);

    data.deleteVehicle(1);
    EXPECT_EQ(data.getVehicleSpeed(1), 1);
    EXPECT_EQ(data.getVehicleCreatedAt(1), 0);
    EXPECT_EQ(data.getVehicleType(10), 4);
    addVehicle(1, 2);
    EXPECT_EQ(data.vehicleIndex(), -1) << "a newcomer to the slot is not selected";

    // With 1 and 10 gone, the highest slot must drop from 10 past the empty ones to 0, and to -1
    // when no vehicle is left.
    data.deleteVehicle(1);
    data.deleteVehicle(10);
    EXPECT_EQ(data.getMaxVehicleIndex(), 0);
    data.deleteVehicle(0);
    EXPECT_EQ(data.getMaxVehicleIndex(), -1);
}

TEST_F(UserDataTest, PerksBecomeCountsAndTheEggCountsDown) {
    // The attack count of 3 below rests on this being the core stat of type 13; the same stat
    // gives 1 on type 0.
    ASSERT_EQ(ov::config().stdStringForKey("vehicle[13].coreStat"), "attackCount");
    addVehicle(0, 13);
    data.setVehicleRank(0, 2);
    EXPECT_EQ(data.getVehicleAttackCount(0) + data.getVehicleTreadGem(0) + data.getVehicleBaseComboCount(0), 0);
    for (const VehicleStatInfo& perk : kVehicleStats)
        data.setVehicleStat(0, perk.stat, 1.2f);
    EXPECT_EQ(data.getVehicleTreadGem(0), 4);
    EXPECT_EQ(data.getVehicleMaxComboBonus(0), 4);
    EXPECT_EQ(data.getVehicleCollisionProtectCount(0), 3);
    EXPECT_EQ(data.getVehicleBaseComboCount(0), 2);
    EXPECT_EQ(data.getVehicleAttackCount(0), 3);
    data.setVehicleType(0, 0);
    EXPECT_EQ(data.getVehicleAttackCount(0), 1) << "as a side perk";

    data.setBreedVehicleIndex(0);
    // 100 of 160 seconds are spent, so 60 remain. After 500 more the answer stops at 0 instead of
    // turning negative; -1 is kept for when there is nothing left to hatch.
    data.setBreedStartedAt(std::to_string(ov::getUtcSeconds() - 100));
    data.setBreedTotalSec(160);
    EXPECT_EQ(data.breedingRemainingSec(), 60);
    advanceClock(500);
    EXPECT_EQ(data.breedingRemainingSec(), 0);
    data.setBreedBornAt("1");
    EXPECT_EQ(data.breedingRemainingSec(), -1);
    EXPECT_EQ(data.breedingVehicleIndex(), -1);
}

TEST_F(UserDataTest, ChoicesFallBackToWhatTheAccountAllows) {
    data.setIsCharacterAvailable(1, true);
    data.setCharacterIndex(1);
    data.setSkinIndex(2);
    // The skin choice is remembered although it is not owned yet: reading gives 0 until skin 2
    // becomes available, then 2 without a second choice.
    EXPECT_EQ(data.getSkinIndex(), 0);
    data.setIsSkinAvailable(2, true);
    EXPECT_EQ(data.getSkinIndex(), 2);

    data.setLevel(25);
    data.setDifficultyMode(DifficultyMode::Hell);
    // Level 25 would allow Hard, but a refused Hell is not rounded down: the mode stays what it
    // was.
    EXPECT_EQ(data.getDifficultyMode(), DifficultyMode::Normal);
    data.setLevel(30);
    data.setDifficultyMode(DifficultyMode::Hell);
    // The stored Hell is lowered on reading to what the level allows. The levels fall from row to
    // row, so no row needs a mode regained.
    for (const auto& [level, mode] :
         {std::pair{30, DifficultyMode::Hell}, {20, DifficultyMode::Hard}, {19, DifficultyMode::Normal}}) {
        data.setLevel(level);
        EXPECT_EQ(data.getDifficultyMode(), mode) << level;
    }

    data.setIsCharacterAvailable(1, false);
    // This read matters for the last check: it replaces the lost choice by 0, so owning the
    // character again does not bring it back. Skins and characters differ here.
    EXPECT_EQ(data.getCharacterIndex(), 0);
    data.setIsCharacterAvailable(1, true);
    EXPECT_EQ(data.getCharacterIndex(), 0) << "the fallback is stored";
}

TEST_F(UserDataTest, LocksOpenWithLevelsAndBaseSkins) {
    const auto lock = [](engine::Dictionary* entry, const char* key) {
        entry->set("lock", ov::Form{{key, 10}}.dictionary());
    };
    // Three kinds of lock and one dependency: skin 1 needs level 10, skin 2 an invitation,
    // character 1 a character of level 10, and skin 3 needs skin 1 to be owned.
    lock(ov::config().dictionaryForKey("character[0].skin[1]"), "level");
    lock(ov::config().dictionaryForKey("character[0].skin[2]"), "invite");
    lock(ov::config().dictionaryForKey("character[1]"), "hasCharacterOfLevel");
    ov::config().dictionaryForKey("character[0].skin[3]")->setText("baseSkin", "1");
    const auto locks = [&] {
        return std::array{data.getIsSkinLocked(1), data.getIsSkinLocked(2), data.getIsSkinLocked(3),
                          data.getIsCharacterLocked(1)};
    };

    data.setLevel(9);
    EXPECT_EQ(locks(), (std::array{true, true, true, true}));
    data.setLevel(10);
    // Level 10 opens skin 1 but does not make it owned, so skin 3, which builds on it, stays shut.
    // Owning skins 1 and 2 then opens all that is left.
    EXPECT_EQ(locks(), (std::array{false, true, true, false}));
    data.setIsSkinAvailable(1, true);
    data.setIsSkinAvailable(2, true);
    EXPECT_EQ(locks(), (std::array{false, false, false, false}));
}

TEST_F(UserDataTest, TheDevicesTitleWinsUnlessItHasNone) {
    data.setIntegerForKey("i.chal.title", 2);
    // The device has no title yet, so the account's 2 is taken and kept there. The account's later
    // 4 therefore changes nothing.
    EXPECT_EQ(data.getChallengeTitleIndex(), 2);
    data.setIntegerForKey("i.chal.title", 4);
    EXPECT_EQ(data.getChallengeTitleIndex(), 2);
    EXPECT_EQ(data.getChallenges()->text("i.chal.title"), "2");
    data.setChallengeTitleIndex(9999);
    // An index with no title behind it reads as -1.
    EXPECT_EQ(data.getChallengeTitleIndex(), -1);
}

TEST_F(UserDataTest, APaidPurchaseOutlastsTheNextOneWithItsReceiver) {
    EXPECT_EQ(data.getPaymentInfoGemIndex(), -1);
    data.setPaymentInfoFriendName("Tilly");
    data.setPaymentInfoFriendAccountId("11");
    // The receipt comes after the receiver: setPaymentInfo ties the names given before it to this
    // purchase.
    data.setPaymentInfo("first receipt", 5);

    data.setPaymentInfoFriendName("Barnaby");
    data.setPaymentInfoFriendAccountId("22");
    EXPECT_EQ(data.getPaymentInfoFriendAccountId(), "11") << "a purchase that was only begun changes nothing";
    data.setPaymentInfo("second", 6);
    // The same receipt reported twice is held once, so a single removal below already uncovers the
    // first purchase.
    data.setPaymentInfo("second", 6);
    EXPECT_EQ(data.getPaymentInfoFriendName(), "Barnaby");
    for (const auto& file : std::filesystem::directory_iterator(dataFolder()))
        EXPECT_THAT(engine::readFile(file.path(), engine::file_limit::kSettingsBytes).value_or(""),
                    Not(HasSubstr("first receipt")))
            << file;

    // Removal takes the newest purchase, and the earlier one shows again with its own receiver.
    data.removePaymentInfo();
    EXPECT_EQ(data.getPaymentInfoGemIndex(), 5);
    EXPECT_EQ(data.getPaymentInfoString(), "first receipt");
    EXPECT_EQ(data.getPaymentInfoFriendName(), "Tilly");

    data.removePaymentInfo();
    EXPECT_EQ(data.getPaymentInfoString(), std::nullopt);
    // With no purchase left, the receiver given last is still there until it is removed by its own
    // call.
    EXPECT_EQ(data.getPaymentInfoFriendName(), "Barnaby");
    data.removePayementInfoFriend();
    EXPECT_EQ(data.getPaymentInfoFriendAccountId(), std::nullopt);
}

// Adds the means to spoil the two files that each hold a copy of the purchase, and to read them
// again.
class StoredPurchaseTest : public UserDataTest {
protected:
    /// Retype leaves a file that reads, with a number where the purchase's text was; Relist, with a list there;
    /// Overreach, with a number that the reader cannot hold.
    enum class Damage { Cut, Mistype, Retype, Relist, Overreach, Delete };

    std::filesystem::path settingsFile() { return dataFolder() / "settings.json"; }
    std::filesystem::path purchaseFile() { return dataFolder() / "purchases.json"; }

    /// Done once the game has ended, so that nothing it still holds can write the file again.
    static void damage(const std::filesystem::path& file, Damage how) {
        engine::Settings::instance().flush();
        std::string content = engine::readFile(file, engine::file_limit::kSettingsBytes).value_or("");
        ASSERT_THAT(content, testing::StartsWith("{")) << file;
        switch (how) {
        // Two thirds of the text lack the closing brace, so the whole file fails to parse.
        case Damage::Cut: content.resize(content.size() * 2 / 3); break;
        // Goes in right after the opening brace: the file still parses, but one name marked as a
        // number holds a list.
        case Damage::Mistype: content.insert(1, R"("i.mistyped": [], )"); break;
        // A second Settings object edits the file, leaving the game's own untouched. It returns
        // early, because the write at the end would put the old content back.
        case Damage::Retype: {
            engine::Settings retyped;
            retyped.open(file);
            retyped.setInt(DataCipher::encryptKey("s.pay"), 7);
            ASSERT_TRUE(retyped.flush());
            return;
        }
        case Damage::Relist: {
            // The later of two members with one name is the one read.
            std::string key;
            // A scrambled key may contain quotes or backslashes, which must be escaped to stand
            // inside JSON text.
            for (const char byte : DataCipher::encryptKey("s.pay"))
                key += byte == '"' || byte == '\\' ? std::string{'\\', byte} : std::string{byte};
            content.insert(content.rfind('}'), ",\"" + key + "\": []");
            break;
        }
        // The number is first stored as a recognisable run of digits, then swapped in the text for
        // 1e400, which is beyond the largest double of about 1.8e308.
        case Damage::Overreach: {
            constexpr std::string_view kMark = "123456789";
            engine::Settings retyped;
            retyped.open(file);
            retyped.setInt(DataCipher::encryptKey("s.pay"), std::stoi(std::string(kMark)));
            ASSERT_TRUE(retyped.flush());
            content = engine::readFile(file, engine::file_limit::kSettingsBytes).value_or("");
            content.replace(content.find(kMark), kMark.size(), "1e400");
            break;
        }
        case Damage::Delete: std::filesystem::remove(file); return;
        }
        ASSERT_TRUE(engine::writeFileAtomically(file, content));
    }

    /// Reads both files as the next launch would, with no trace of this one in memory.
    void relaunch() {
        engine::Settings::instance().flush();
        // The settings come first, since a purchase missing from its own file is looked for there.
        engine::Settings::instance().open(settingsFile());
        PendingPurchases::open(purchaseFile());
    }
};

TEST_F(StoredPurchaseTest, APaidPurchaseOutlivesDamageToEitherFileThatHoldsIt) {
    data.setPaymentInfoFriendName("Tilly");
    data.setPaymentInfo("paid receipt", 7);
    data.setPaymentInfoFriendName("Barnaby");
    // Each launch mends the copy that was lost, so the other file may be hit next.
    const std::pair<const char*, Damage> damages[] = {
        {"settings.json", Damage::Mistype},   {"purchases.json", Damage::Cut},   {"settings.json", Damage::Cut},
        {"purchases.json", Damage::Retype},   {"settings.json", Damage::Cut},    {"settings.json", Damage::Retype},
        {"purchases.json", Damage::Relist},   {"settings.json", Damage::Cut},    {"purchases.json", Damage::Overreach},
        {"settings.json", Damage::Overreach}, {"purchases.json", Damage::Delete}};
    // The receiver must stay Tilly throughout, as Barnaby belongs to a purchase that was only
    // begun.
    for (const auto& [file, how] : damages) {
        damage(dataFolder() / file, how);
        relaunch();
        EXPECT_EQ(data.getPaymentInfoGemIndex(), 7) << file;
        EXPECT_EQ(data.getPaymentInfoString(), "paid receipt") << file;
        EXPECT_EQ(data.getPaymentInfoFriendName(), "Tilly") << file;
    }
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / "purchases.json.damaged"));

    // A key that neither file can read costs neither the purchase.
    damage(settingsFile(), Damage::Mistype);
    damage(purchaseFile(), Damage::Mistype);
    relaunch();
    EXPECT_EQ(data.getPaymentInfoString(), "paid receipt");
    EXPECT_EQ(data.getPaymentInfoFriendName(), "Tilly");

    // Both files are lost before the one launch, so there is no copy to mend from.
    damage(settingsFile(), Damage::Cut);
    damage(purchaseFile(), Damage::Cut);
    relaunch();
    EXPECT_EQ(data.getPaymentInfoGemIndex(), -1) << "nothing is left to read, and nothing is made up";
    EXPECT_EQ(data.getPaymentInfoString(), std::nullopt);
}

TEST_F(StoredPurchaseTest, ASettledPurchaseStaysSettledWhicheverFileSurvives) {
    data.setPaymentInfoFriendName("Tilly");
    data.setPaymentInfo("credited", 7);
    data.removePaymentInfo();
    data.removePayementInfoFriend();
    // As if the game died between writing the two files: its own file has the last word.
    const auto leaveInSettings = [](std::string_view plainKey, std::string_view value) {
        // The scrambled key is also the key under which the value is scrambled. The value itself
        // is the gem index, a space and the receipt.
        const std::string key = DataCipher::encryptKey(plainKey);
        deviceStore().setStringForKey(key, DataCipher::encryptValue(key, value));
    };
    leaveInSettings("s.pay", "7 credited");
    leaveInSettings("s.pay.friend.name", "Tilly");
    // This launch must clear the leftover from the settings while the purchase file is whole.
    // Otherwise cutting that file in the first round would bring the settled purchase back.
    relaunch();

    for (const auto& file : {purchaseFile(), settingsFile()}) {
        damage(file, Damage::Cut);
        relaunch();
        EXPECT_EQ(data.getPaymentInfoString(), std::nullopt) << file;
        EXPECT_EQ(data.getPaymentInfoFriendName(), std::nullopt) << file;
    }
}

TEST_F(StoredPurchaseTest, ARecordThatAnEarlierBuildLeftInTheSettingsIsStillRedelivered) {
    const auto store = [](std::string_view plainKey, std::string_view value) {
        const std::string key = DataCipher::encryptKey(plainKey);
        deviceStore().setStringForKey(key, DataCipher::encryptValue(key, value));
    };
    store("s.pay", "6 kept by the old build");
    store("s.pay.to.accountid", "22");
    store("s.pay1", "0 older still");
    deviceStore().flush();
    // Without its own file the purchase can come from the settings alone; an existing one would
    // have the last word.
    std::filesystem::remove(purchaseFile());
    relaunch();
    EXPECT_EQ(data.getPaymentInfoString(), "kept by the old build");
    EXPECT_EQ(data.getPaymentInfoFriendAccountId(), "22");

    // By now both records must have been copied to the purchase file, because the settings are
    // destroyed.
    damage(settingsFile(), Damage::Cut);
    relaunch();
    data.removePaymentInfo();
    // 0 is a real gem index here; no purchase would read as -1.
    EXPECT_EQ(data.getPaymentInfoGemIndex(), 0);
    EXPECT_EQ(data.getPaymentInfoString(), "older still");
}

TEST_F(UserDataTest, AValueOutOfRangeIsReportedAndStillStored) {
    data.substractGold(5);
    EXPECT_EQ(data.gold(), -5);
    // ElementsAre asks for exactly one report, so a second problem would fail too.
    EXPECT_THAT(takeProblems(), testing::ElementsAre(HasSubstr("gold below 0")));
}

} // namespace
