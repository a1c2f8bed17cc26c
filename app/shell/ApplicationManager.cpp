#include "app/shell/ApplicationManager.h"

#include <utility>

#include "engine/services/Log.h"

namespace NoctavisTools {

ApplicationManager::ApplicationManager(std::unique_ptr<SOGameAssetReferences> assets)
    : _sOGameAssetReferences(std::move(assets)) {
    if (!_instance) _instance = this;
}

ApplicationManager::~ApplicationManager() {
    if (_instance == this) _instance = nullptr;
}

ApplicationManager* ApplicationManager::Instance() { return _instance; }

void ApplicationManager::InitializeData() {
    // Assigned before loading: the records' references read the store while it loads.
    gameDataManager = std::make_unique<GameDataManager>();
    gameDataManager->InitializeDataFromFile();
}

FontAsset ApplicationManager::GetTheme(FontKey key) const {
    if (!_sOGameAssetReferences) {
        Engine::Log::Error("No asset references to find the font of a theme");
        return {};
    }
    return _sOGameAssetReferences->GetFont(key);
}

}  // namespace NoctavisTools
