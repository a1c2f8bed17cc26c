#pragma once
// The symbol of each result class, and the process-wide library that holds them.

#include <string>
#include <vector>

#include "app/dice/DiceV5Results.h"
#include "engine/draw/Picture.h"
#include "vyrspace/tools/PersistentSingleton.h"

namespace NoctavisTools {

struct DiceV5ResultToSprite {
    DiceV5Results v5Results;
    Engine::Picture sprite;
};

class V5ResultsToSprites {
public:
    // The picture of the first pair with that class; none (logged) when there is none.
    Engine::Picture GetSprite(DiceV5Results result) const;

    // One symbol per class under pictures/dice/results/.
    static V5ResultsToSprites CreateDefault();

    std::vector<DiceV5ResultToSprite> _resultsSpritesAssociation;
};

struct SOV5Sprites {
    V5ResultsToSprites v5ResultsToSprites;
};

// The class's name as the log writes it ("SucessMessy").
std::string ToString(DiceV5Results result);

// Survives view changes; dice find their symbols through it.
class SingletonLibrary : public VyrSpace::PersistentSingleton<SingletonLibrary> {
public:
    SOV5Sprites sOV5Sprites{V5ResultsToSprites::CreateDefault()};
};

}  // namespace NoctavisTools
