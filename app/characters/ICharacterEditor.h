#pragma once
// What the character list needs of the character editor: to start it on a stored
// character, or on none for a new one. The list reaches the editor through this alone,
// so it never includes the editor's view.

#include <memory>

#include "app/data/CharacterData.h"

namespace NoctavisTools {

class ICharacterEditor {
public:
    // Edit mode on that very stored record; creation mode when it is null.
    virtual void Inititlize(std::shared_ptr<CharacterData> cd) = 0;

protected:
    ~ICharacterEditor() = default;
};

}  // namespace NoctavisTools
