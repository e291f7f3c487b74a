#pragma once
// Everything the designers set: creatures, characters, stones, items, spinner, shops,
// battle tuning, missions, sounds and the play-screen configuration. A plain value, so
// tests can load and change one without an engine; GameInformation is the scene component
// that holds the game's copy. Lookups return null when nothing matches.
#include <string>
#include <vector>

#include "game/data/BagShopStoneInfo.h"
#include "game/data/BattleInfo.h"
#include "game/data/CMPlayScreenConfiguration.h"
#include "game/data/CharacterInfos.h"
#include "game/data/CommonSprites.h"
#include "game/data/FuzzletBagInfo.h"
#include "game/data/FuzzletInfos.h"
#include "game/data/ItemInfo.h"
#include "game/data/MissionInfo.h"
#include "game/data/PromotedGame.h"
#include "game/data/ShopInfo.h"
#include "game/data/SoundCollection.h"
#include "game/data/SpinnerInfo.h"
#include "game/data/StoneInfo.h"
#include "game/data/UnlockFuzzletReward.h"

namespace fz {

struct GameCatalog {
  static constexpr const char* RATING_URL_PREFIX = "market://details?id=";

  std::string fanpageLink;
  std::string applicationIdentifier = "com.fuzzlet.game";  // the store's package id
  // Where a player without a store application rates the game; empty: nowhere.
  std::string ratingWebPage;
  std::vector<PromotedGame> promotedGames;  // the more-games popup's games, none for now
  CMPlayScreenConfiguration playScreenConfiguration;
  FuzzletInfos fuzzletInfos;
  CharacterInfos characterInfos;
  std::vector<StoneInfo> stoneInfos;
  std::vector<ItemInfo> itemInfos;
  SpinnerInfo spinnerInfo;
  ShopInfo shopInfo;
  BattleInfo battleInfo;
  MissionInfo missionInfo;
  BagShopStoneInfo bagShopStoneInfo;
  FuzzletBagInfo fuzzletBagInfo;
  SoundCollection soundCollection;
  CommonSprites commonSprites;
  std::vector<UnlockFuzzletReward> unlockFuzzletRewards;

  // "market://details?id=" followed by the application's package identifier.
  std::string GetRatingURL() const { return RATING_URL_PREFIX + applicationIdentifier; }

  const StoneInfo* FindStone(StoneType type) const;
  const ItemInfo* FindItem(ItemType type) const;
  // The first gallery reward row for this depth and form type.
  const UnlockFuzzletReward* FindUnlockReward(int levelEvolution, FormType formType) const;
};

}  // namespace fz
