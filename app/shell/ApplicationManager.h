#pragma once
// The root service object: the one data store and the asset tables every part reaches.
// While one exists it is the Instance(); it loads nothing by itself.

#include <memory>

#include "app/data/FontAsset.h"
#include "app/data/FontKey.h"
#include "app/data/GameDataManager.h"
#include "app/data/SOGameAssetReferences.h"

namespace NoctavisTools {

class ApplicationManager {
public:
    // Becomes the instance unless one exists already (then it stays inert).
    explicit ApplicationManager(std::unique_ptr<SOGameAssetReferences> assets = nullptr);
    ~ApplicationManager();
    ApplicationManager(const ApplicationManager&) = delete;
    ApplicationManager& operator=(const ApplicationManager&) = delete;

    static ApplicationManager* Instance();  // null before one exists
    static bool existInstance() { return Instance() != nullptr; }

    // Creates the store, makes it reachable, then loads everything into it.
    void InitializeData();

    // The font of a key from the asset tables; none (with an error) without them.
    FontAsset GetTheme(FontKey key) const;

    std::unique_ptr<GameDataManager> gameDataManager;

private:
    static inline ApplicationManager* _instance = nullptr;
    std::unique_ptr<SOGameAssetReferences> _sOGameAssetReferences;
};

}  // namespace NoctavisTools
