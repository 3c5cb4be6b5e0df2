/*
 * Runs the skin and character dialogs through card order, prices, purchases, choices, refusals and
 * stories. Tests that log in put their save values, user data or configuration in place before a
 * dialog opens, then press its buttons by tag and compare user data, visible buttons and recorded
 * requests. open() also stores the dialog's card strip in m_strip, which skinsOffering() and the
 * scrolling checks read, so a test that shows a dialog without open() can't rely on them.
 */
#include "DataManager/MinionManager.h"
#include "Layer/Common/AlertWithSpriteLayer.h"
#include "Layer/Common/ImageAlertLayer.h"
#include "Layer/Launch/StoryLayer.h"
#include "Layer/Shop/CurrencyLayer.h"
#include "Layer/Shop/StageSceneBuyAlertLayer.h"
#include "Layer/Wardrobe/CharacterLayer.h"
#include "Layer/Wardrobe/SkinCatalog.h"
#include "Layer/Wardrobe/SkinLayer.h"
#include "engine/scene/Director.h"
#include "support/OnlineTest.h"
#include "support/SceneQuery.h"
#include "support/Trees.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Answer = MessageBox::Button;
using FrameTag = ShowcaseScreen::FrameTag;
constexpr int kUnknown = SkinInfo::kPlaceholder;

class WardrobeTest : public OnlineTest {
protected:
    // Marks the tip as shown before show(), since the tip would otherwise lie over the skin dialog
    // and get in the way of presses. SkinLayer and CharacterLayer keep their strip under the same
    // frame tag, so one lookup serves both.
    template <class Dialog>
    Dialog* open() {
        data().setIsTipShownForSkinLayer(true);
        Dialog* dialog = Dialog::create();
        dialog->show();
        m_strip = dialog->template getChildByTag<CardStrip>(FrameTag::Strip);
        step();
        return dialog;
    }

    /// The skins whose button with this tag shows, in view or not.
    std::vector<int> skinsOffering(SkinLayer::Tag tag) const {
        std::vector<int> skins;
        // The tag is checked before the cast because static_cast verifies nothing: a menu item of
        // another kind need not carry a SkinInfo. The result keeps the order of the menu's
        // children.
        for (const engine::Node* item : m_strip->getMenu()->getChildren())
            if (item->getTag() == static_cast<int>(tag) && item->isVisible())
                skins.push_back(static_cast<SkinInfo*>(item->getUserObject())->skin);
        return skins;
    }

    // Changes the loaded configuration in place, so call it before the catalogue or dialog that
    // should see the new value.
    static void configureSkin(int character, int skin, std::string_view key, std::string value) {
        ov::Record(ov::config().dictionaryForKey("character[%d].skin[%d]", character, skin)).set(key, std::move(value));
    }

    // Not owned. It points into the dialog opened last, so don't use it once that dialog has
    // closed.
    CardStrip* m_strip = nullptr;
};

TEST_F(WardrobeTest, CardsGoOwnedFirstThenUnknownThenForSale) {
    logIn({{"b.character0.skin3.isAvailable", "1"}});
    data().setLatestMaxSkinIndex(0, 8);
    data().setIsSkinInvisible(0, 2, true);
    data().setIsSkinInvisible(0, 3, true);
    // Skins 2 and 3 are both invisible, but 3 is owned and keeps its card while 2 loses it. The
    // known skins end at 6, so a latest index of 8 adds two unknown cards, for 7 and 8. With the
    // flag false, owned skins are no longer moved to the front, and the unknown cards lead.
    EXPECT_THAT(catalog::cardOrder(0, true), ElementsAre(0, 3, kUnknown, kUnknown, 1, 4, 5, 6));
    EXPECT_THAT(catalog::cardOrder(0, false), ElementsAre(kUnknown, kUnknown, 0, 1, 3, 4, 5, 6));
    // The count is capped at 20, so a huge index can't ask for billions of cards.
    data().setLatestMaxSkinIndex(0, std::numeric_limits<int>::max());
    EXPECT_EQ(catalog::placeholderCount(0), 20) << "whatever a damaged reply says";

    // Skins with equal priority share one place in the order: once skin 2 has priority 100, no
    // card is left for skin 0.
    configureSkin(1, 2, "priority", "100");
    EXPECT_THAT(catalog::cardOrder(1, false), ElementsAre(2, 1)) << "one skin for each priority";
}

TEST_F(WardrobeTest, EveryConfiguredSkinHasACardWithItsPictures) {
    logIn();
    for (int character = 0; character < catalog::playableCharacterCount(); ++character) {
        data().setIsCharacterAvailable(character, true);
        data().setCharacterIndex(character);
        EXPECT_EQ(std::ssize(catalog::cardOrder(character, true)),
                  ov::config().countForKey("character[%d].skin", character));
        // Nothing is asserted about the dialog itself; building it for each hero is the check. It
        // is hidden again so that dialogs don't pile up over the loop.
        open<SkinLayer>()->hide();
    }
}

TEST_F(WardrobeTest, OffersOnlyWhatCanBeBought) {
    logIn();
    // Skin 1 already sells for gold, and the gem price must not give it a second button. Disabled
    // skin 2 must turn up in neither list.
    configureSkin(0, 1, "gem", "5");
    configureSkin(0, 2, "isDisabled", "1");
    open<SkinLayer>();
    EXPECT_THAT(skinsOffering(SkinLayer::Tag::GoldBuy), ElementsAre(1));
    EXPECT_THAT(skinsOffering(SkinLayer::Tag::GemBuy), ElementsAre(3, 4, 5));
    // Choose belongs to skins that are owned but not in use, so a player who owns just the current
    // skin sees none.
    EXPECT_THAT(skinsOffering(SkinLayer::Tag::Choose), IsEmpty());
    shot("coming-soon");
}

TEST_F(WardrobeTest, AnUnknownSkinLeadsToTheUpdateAndKeepsTheAlarm) {
    logIn();
    data().setIsNewSkinAlarmNeeded(true);
    open<SkinLayer>()->hide();
    EXPECT_FALSE(data().getIsNewSkinAlarmNeeded());

    data().setLatestMaxSkinIndex(0, 7);
    data().setDownloadUrl("https://quenfall.example/newer");
    open<SkinLayer>();
    // The alarm was off a moment ago, so it must be raised anew here and not merely left alone.
    EXPECT_TRUE(data().getIsNewSkinAlarmNeeded());
    press<SkinLayer>(SkinLayer::Tag::Update);
    settle();
    EXPECT_THAT(harness().getDevice().openedUrls, ElementsAre("https://quenfall.example/newer"));
    shot("unknown-skin");
}

TEST_F(WardrobeTest, OpensOnTheChosenCardAndShadesTheSidesThatHideMore) {
    logIn();
    const SkinLayer* wardrobe = open<SkinLayer>();
    // Captures the variable wardrobe by reference, so after the reassignment below the same lambda
    // reads the new dialog.
    const auto shadows = [&] {
        return std::pair(wardrobe->getChildByTag(FrameTag::LeftShadow)->isVisible(),
                         wardrobe->getChildByTag(FrameTag::RightShadow)->isVisible());
    };
    EXPECT_EQ(shadows(), std::pair(false, true));
    // An index past the end stops at the last card, where nothing more is hidden on the right.
    m_strip->centerCard(99);
    EXPECT_EQ(shadows(), std::pair(true, false));
    shot("end");
    back();

    // Owning 1 and 2 as well keeps card index and skin number equal. With 3 alone, the owned-first
    // order would be 0, 3, 1 and skin 3 would sit on card 1.
    for (const int skin : {1, 2, 3})
        data().setIsSkinAvailable(skin, true);
    data().setSkinIndex(3);
    wardrobe = open<SkinLayer>();
    EXPECT_EQ(shadows(), std::pair(true, true));
    EXPECT_NEAR(m_strip->getPositionX() + m_strip->centerOf(3).x, engine::winSize().center().x, 5);
}

TEST_F(WardrobeTest, APurchaseIsNotAChoiceAndAChoiceCountsOnClosing) {
    logIn({{"i.gold", "5200"}});
    open<SkinLayer>();
    press<SkinLayer>(SkinLayer::Tag::GoldBuy);
    press<ImageAlertLayer>(Answer::Yes);
    settle();
    EXPECT_EQ(data().gold(), 200);
    EXPECT_THAT(skinsOffering(SkinLayer::Tag::Choose), ElementsAre(1));

    press<SkinLayer>(SkinLayer::Tag::Choose);
    EXPECT_THAT(skinsOffering(SkinLayer::Tag::Choose), ElementsAre(0));
    // Pressing Choose moves the buttons at once, but user data keeps skin 0 until the dialog
    // closes.
    EXPECT_EQ(data().getSkinIndex(), 0);
    back();
    EXPECT_EQ(data().getSkinIndex(), 1);
    // The reference keeps this player alive, so a rebuilt one can't reuse its address and the
    // pointer comparison below stays meaningful.
    const engine::Ref<OurBoss> hero = MinionManager::sharedMinionManager()->peekPlayer();
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->skin.initialGold, 50);

    open<SkinLayer>();
    back();
    open<CharacterLayer>();
    back();
    EXPECT_EQ(MinionManager::sharedMinionManager()->peekPlayer(), hero.get()) << "nothing changed, nothing rebuilt";
    expectInSyncWithServer();
}

TEST_F(WardrobeTest, RefusalsAreExplainedAndCostNothing) {
    // The gold covers the price of 5000 exactly, so the purchase gets as far as the server and the
    // refusal comes from there.
    logIn({{"i.gold", "5000"}, {"i.gemNumber", "100"}});
    open<SkinLayer>();
    struct Case {
        int card;
        SkinLayer::Tag button;
        int code;
        const char* text;
    };
    // Code 2 is worded by the currency of the pressed button, hence gold in one case and gems in
    // the other. The Ok press closes the alert so that the next round reaches the wardrobe again.
    for (const Case& refusal :
         {Case{0, SkinLayer::Tag::GoldBuy, 2, "enough gold"}, Case{3, SkinLayer::Tag::GemBuy, 2, "enough gems"},
          Case{3, SkinLayer::Tag::GemBuy, 3, "on sale"}, Case{3, SkinLayer::Tag::GemBuy, 0, "can't be reached"}}) {
        m_strip->centerCard(refusal.card);
        serverHooks().refuseRequests("buy_skin", refusal.code);
        press<SkinLayer>(refusal.button);
        press<ImageAlertLayer>(Answer::Yes);
        expectText(refusal.text);
        press<AlertLayer>(Answer::Ok);
    }
    EXPECT_EQ(data().gold(), 5000);
    EXPECT_EQ(data().gemNumber(), 100);
    EXPECT_THAT(skinsOffering(SkinLayer::Tag::Choose), IsEmpty());
}

TEST_F(WardrobeTest, ThePoorAreSentToTheCurrencyShop) {
    logIn({{"i.gemNumber", "79"}});
    open<CharacterLayer>();
    press<CharacterLayer>(CharacterLayer::Tag::Buy);
    expect<StageSceneBuyAlertLayer>();
    back();
    press<CharacterLayer>(FrameTag::Purse);
    expect<CurrencyLayer>();
    drag({400, 100}, {100, 100});
    EXPECT_EQ(m_strip->getPositionX(), 0) << "the strip rests under a dialog";
    // The shortage is noticed before anything is sent, so the server must have seen no request.
    EXPECT_EQ(serverHooks().requestCount("buy_character"), 0);
}

TEST_F(WardrobeTest, TheTipShowsOnce) {
    logIn();
    // Bypasses open(), which would mark the tip as already shown.
    SkinLayer::create()->show();
    expect<AlertWithSpriteLayer>();
    wait(1);
    shot("tip");
    press<AlertWithSpriteLayer>(Answer::Ok);
    press<SkinLayer>(FrameTag::Close);
    SkinLayer::create()->show();
    EXPECT_EQ(find<AlertWithSpriteLayer>(), nullptr);
}

TEST_F(WardrobeTest, OnlyAnOwnedHeroWithAStoryTellsIt) {
    logIn({{"i.character0.level", "5"}, {"i.character1.level", "12"}});
    open<CharacterLayer>();
    EXPECT_THAT(support::visibleTexts(), testing::IsSupersetOf({"Lv. 5", "Lv.12"}));
    shot("picker");
    // Hero 1 has a level too but isn't owned, so the single button belongs to hero 0. Taking hero
    // 0's story away below must therefore leave none.
    EXPECT_EQ(support::findButtons("CharacterLayer", int(CharacterLayer::Tag::Story)).size(), 1u);
    back();

    ov::Record(ov::config().dictionaryForKey("character[0]")).set("hasStory", "0");
    open<CharacterLayer>();
    EXPECT_THAT(support::findButtons("CharacterLayer", int(CharacterLayer::Tag::Story)), IsEmpty());
}

TEST_F(WardrobeTest, EveryHerosStoryHasItsPages) {
    for (int character = 0; character < catalog::playableCharacterCount(); ++character) {
        StoryLayer* story = StoryLayer::create(ov::config().intForKey("character[%d].storyIndex", character));
        // A strip wider than the window means the story goes on past its first screen.
        EXPECT_GT(story->getChildByTag(StoryLayer::kStripTag)->getContentSize().width, engine::winSize().width);
    }
}

} // namespace
