/*
 * Looks up a clan's two picture assets through the root service object and loads them, leaving an
 * empty picture where the asset is none so that the standard symbol stays.
 */
#include "app/dice/OverridingSprites.h"

#include "app/data/PictureAsset.h"
#include "app/shell/ApplicationManager.h"

namespace NoctavisTools {

namespace {
Engine::Picture LoadAsset(const PictureAsset& asset) {
    return asset.IsNone() ? Engine::Picture() : Engine::Picture::Load(asset.path);
}
}  // namespace

OverridingSprites OverridingSprites::ForClan(std::string_view clan) {
    const ApplicationManager* app = ApplicationManager::Instance();
    if (!app) return OverridingSprites();
    return OverridingSprites(LoadAsset(app->GetClanSprite(clan)), LoadAsset(app->GetClanTeethSprite(clan)));
}

}  // namespace NoctavisTools
