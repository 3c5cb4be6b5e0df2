/*
 * Numbers the hub's nodes and buttons, so that the pane can find a piece again and `onButton` can
 * tell what was touched.
 */
#pragma once

/// The tags of the home hub's nodes and buttons. From Hero to BreedingBadge they follow HeroPanel::Piece.
enum class HomeTag {
    List = 1,
    // The three tab tags must stay adjacent and in the order of `HomePane::Tab`: `onButton`
    // subtracts this one, so that `ChallengesTab` gives 4 - 2 = 2.
    FriendsTab,
    WorldTab,
    ChallengesTab,
    WaitPicture,
    WaitText,
    UnderConstruction,
    ScrollBar,
    Invite,
    SchoolRank,

    FriendsTop = 11,
    FriendsBottom,
    FriendsRefresh,
    ResetTime,
    FriendRow,
    RefuseGifts,
    AcceptGifts,
    SendHammer,
    Recall,

    WorldTop = 20,
    WorldRefresh,

    ChallengesTop = 22,
    ChallengeBonus,
    ChallengeScore,
    CollectReward,
    ChallengeDetails,
    WearTitle,
    RemoveTitle,

    Card = 29,

    Hero = 30,
    Book = 36,
    Mail,
    MailCount,
    MailBadge,
    Option,
    NextPage,
    PreviousPage,
    Character,
    Skin,
    NewSkinBadge,
    Vehicle,
    BreedingBadge,
    Shop,

    Fight = 49,
    Hammer,
    PressedHammer,
    HammerCount,
    HammerTimer,
    BuyHammer,
    DifficultyEasy,

    NoticeBar = 60,
    NoticeText,
};
